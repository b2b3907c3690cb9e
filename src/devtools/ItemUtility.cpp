/*
 * Runs the developer panel, whose buttons grant items, currency, materials and heroes, fill and
 * serve orders, change the game speed and drive the autoplay bot. LoadContent supplies the lists,
 * OnManagerAwake hooks up the log and the spend counters, and the first opening fills the
 * drop-downs through Init. Button handlers read the drop-downs afresh and stop when the
 * placeholder is chosen. Item grants go through BoardGrants and are saved once after the batch.
 * The two automatic runs share autoRoutine_, and starting either first stops all routines of this
 * component.
 */
#include "devtools/ItemUtility.hpp"

#include <algorithm>
#include <charconv>

#include <spdlog/spdlog.h>

#include "board/BaseItem.hpp"
#include "board/BoardItemHandler.hpp"
#include "board/BoardManager.hpp"
#include "board/BoardServices.hpp"
#include "board/ItemDataSOHandler.hpp"
#include "board/materials/MaterialBalanceManager.hpp"
#include "board/ui/GamePlayView.hpp"
#include "board/ui/GameplayUIManager.hpp"
#include "data/CategoryDataSO.hpp"
#include "data/ContentReader.hpp"
#include "devtools/AutoActions.hpp"
#include "devtools/BoardGrants.hpp"
#include "devtools/CheckPointView.hpp"
#include "devtools/DeveloperNames.hpp"
#include "economy/AdManager.hpp"
#include "economy/RewardKinds.hpp"
#include "economy/currency/Currency.hpp"
#include "economy/currency/CurrencyTimeBaseEnergy.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "frame/DataManager.hpp"
#include "frame/GameManager.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "orders/BaseOrder.hpp"
#include "orders/ui/BaseOrderView.hpp"
#include "town/discovery/DiscoveryHeroManager.hpp"

namespace dunmere::devtools {

namespace {

// An unset or destroyed object is passed over, so a view missing from the scene does not stop the
// others.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* g = object.Get()) g->SetActive(shown);
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

// The chosen option's text; empty for the placeholder or no drop-down.
std::string Chosen(const engine::Ref<engine::ui::Dropdown>& ref) {
    auto* dropdown = ref.Get();
    if (!dropdown || dropdown->value() <= 0 || dropdown->value() >= int(dropdown->options.size())) return {};
    return dropdown->options[dropdown->value()].text;
}

void Fill(const engine::Ref<engine::ui::Dropdown>& ref, const std::vector<std::string>& options) {
    auto* dropdown = ref.Get();
    if (!dropdown) return;
    dropdown->ClearOptions();
    dropdown->AddOptions(options);
    // The choice returns to option 0 without running the change handlers. Callers that need the
    // follow-up do it themselves, as FillItemLevelData does by calling FillItemType.
    dropdown->SetValueWithoutNotify(0);
    dropdown->RefreshShownValue();
}

// The first entry of a name wins; 0 stands for a name that is not in the list.
int IdOf(const std::vector<std::pair<std::string, int>>& map, const std::string& name) {
    for (const auto& [n, id] : map)
        if (n == name) return id;
    return 0;
}

// The stored value is the only copy of a counter: it is read, raised and written back here, and
// ShowCounters reads it again.
void AddCounter(const char* key, int amount) {
    frame::PlayerPrefsHelper::SetInt(key, frame::PlayerPrefsHelper::GetInt(key) + amount);
}

std::vector<std::pair<std::string, int>> ReadNamedIds(const data::ContentValue& list) {
    std::vector<std::pair<std::string, int>> out;
    for (const data::ContentValue& e : list.Elements()) {
        std::string name;
        int id = 0;
        if (e.ReadMember("name", name) && e.ReadMember("id", id)) out.emplace_back(std::move(name), id);
        else e.Error("an entry needs a name and an id; it is left out");
    }
    return out;
}

// An entry lacking either number is left out and the others are kept; ChestTapAction gets the ids
// in list order.
std::vector<board::ItemId> ReadItemIds(const data::ContentValue& list) {
    std::vector<board::ItemId> out;
    for (const data::ContentValue& e : list.Elements()) {
        board::ItemId id;
        if (e.ReadMember("categoryId", id.categoryId) && e.ReadMember("tier", id.tier)) out.push_back(id);
    }
    return out;
}

template <typename A>
std::unique_ptr<A> WithDelays(const data::ContentValue& e) {
    // The action is built first, so its delays hold the two-second defaults before the content is
    // read over them.
    auto action = std::make_unique<A>();
    e.ReadMember("startDelay", action->startDelay);
    e.ReadMember("endDelay", action->endDelay);
    return action;
}

// The kind texts in the content are the action class names. A new action needs a branch here
// before the content can list it.
std::unique_ptr<BaseAutoAction> ReadAction(const data::ContentValue& e) {
    std::string kind;
    e.ReadMember("kind", kind);
    if (kind == "ChestTapAction") {
        auto action = WithDelays<ChestTapAction>(e);
        action->itemIds = ReadItemIds(e["itemIds"]);
        return action;
    }
    if (kind == "CollectableItemCollectAction") return WithDelays<CollectableItemCollectAction>(e);
    if (kind == "CollectRewardStackItemAction") return WithDelays<CollectRewardStackItemAction>(e);
    if (kind == "MaterialItemCollectAction") return WithDelays<MaterialItemCollectAction>(e);
    if (kind == "MergeItemsAction") {
        auto action = WithDelays<MergeItemsAction>(e);
        for (const data::ContentValue& m : e["itemFindMaps"].Elements()) {
            int first = 0, second = 0;
            m.ReadMember("firstItemType", first);
            m.ReadMember("secondItemType", second);
            action->itemFindMaps.push_back({board::ItemType(first), board::ItemType(second)});
        }
        return action;
    }
    if (kind == "OrderServeAction") return WithDelays<OrderServeAction>(e);
    if (kind == "SpawnOrderItemsAction") return WithDelays<SpawnOrderItemsAction>(e);
    e.Error("the unknown bot action \"" + kind + "\" is left out");
    // LoadContent drops a null answer, so the bot can use each entry of autoActions without a
    // test.
    return nullptr;
}

}  // namespace

// --- Set-up ------------------------------------------------------------------------------------------

void ItemUtility::LoadContent() {
    // The id table comes from a file of its own and is loaded first, so the categories do not
    // depend on the panel's lists.
    centralIDSO = CentralItemIdsSO::Load();
    const data::ContentReader file = data::ContentReader::Open(PANEL_FILE, "the developer panel has no lists");
    // The early return leaves the currency, material and action lists as they were.
    if (!file.Ok()) return;
    const data::ContentValue root = file.Root();
    currencyMap = ReadNamedIds(root["currencyMap"]);
    materialMap = ReadNamedIds(root["materialMap"]);
    // A second load replaces the actions instead of adding to them. It destroys the old ones, so
    // it must not happen during a bot run, which holds a reference to an action over its waits.
    autoActions.clear();
    for (const data::ContentValue& e : root["autoActions"].Elements())
        if (auto action = ReadAction(e)) autoActions.push_back(std::move(action));
}

void ItemUtility::OnManagerAwake() {
    // Keeps the last LOG_LINES log messages for ShowReporter. The logger shares ownership of the
    // sink, and the kept pointer is what OnManagerDestroy uses to find it again.
    logLines_ = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(LOG_LINES);
    // The pattern applies to this sink only; the logger's other sinks keep theirs.
    logLines_->set_pattern("[%H:%M:%S] [%l] %v");
    spdlog::default_logger()->sinks().push_back(logLines_);
    if (auto* energy = frame::DataManager::Energy()) energy->RegisterOnCurrencySpendEvent(this, &ItemUtility::OnEnergySpend);
    if (auto* gems = frame::DataManager::Gems()) gems->RegisterOnCurrencySpendEvent(this, &ItemUtility::OnGemsSpend);
    // A hero list that is already filled is kept; the manager's heroes serve only when there is
    // none.
    if (discoveryHeroDatas.empty())
        if (auto* heroes = town::discovery::DiscoveryHeroManager::Instance())
            for (const auto& hero : heroes->heroDataSO) discoveryHeroDatas.push_back(hero.characterId);
    // The session is counted before the texts are written, so the number shown includes this one.
    AddCounter(TOTAL_SESSION_COUNT, 1);
    ShowCounters();
    CloseUtility();
    ShowTimeScale();
}

void ItemUtility::OnManagerDestroy() {
    auto& sinks = spdlog::default_logger()->sinks();
    // Without this the logger would go on feeding the sink after the panel is gone, and each new
    // panel would add another.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), logLines_), sinks.end());
    if (auto* energy = frame::DataManager::Energy()) energy->RemoveOnCurrencySpendEvent(this, &ItemUtility::OnEnergySpend);
    if (auto* gems = frame::DataManager::Gems()) gems->RemoveOnCurrencySpendEvent(this, &ItemUtility::OnGemsSpend);
}

void ItemUtility::OnDisable() { autoRoutine_ = {}; }

void ItemUtility::Init() {
    // The lists are filled once, so they show the catalogue and the hero list as they stood at the
    // first opening.
    filled_ = true;
    std::vector<std::string> categories{NONE};
    if (auto* catalogue = board::ItemDataSOHandler::Instance()) {
        for (const auto& container : catalogue->itemDataContainerSOs) {
            for (const auto& [id, category] : container->categoryDataDict) {
                // The drop-down carries names only, and SelectedCategoryId turns the chosen one
                // back into an id: 16 is offered as "Bakery" and found again by that name. Names
                // therefore have to be unique over all groups, and a category without one cannot
                // be offered.
                std::string name = centralIDSO.GetNameFromId(id);
                if (name.empty()) {
                    spdlog::error("developer panel: the id table names no category {}; it is not offered", id);
                    continue;
                }
                categories.push_back(std::move(name));
            }
        }
    }
    Fill(_categoryDropDown, categories);
    std::vector<std::string> heroes{NONE};
    for (int hero : discoveryHeroDatas) heroes.push_back(CharacterIdName(hero));
    Fill(heroInviteDropdown, heroes);
    std::vector<std::string> currencies{NONE}, materials{NONE};
    for (const auto& [name, id] : currencyMap) currencies.push_back(name);
    for (const auto& [name, id] : materialMap) materials.push_back(name);
    Fill(currencyDropdown, currencies);
    Fill(materialDropdown, materials);
    Fill(_itemLevelDropDown, {NONE});
    // The forms start empty; FillItemType sees a count other than three and fills them in.
    Fill(_itemTypeDropDown, {});
    // Each of these buttons stays hidden until the handler of its drop-down finds a choice.
    SetShown(_generateButton, false);
    SetShown(_generateAllButton, false);
    for (auto* button : {&inviteHero, &unlockHero, &addCurrency, &addMaterial}) SetShown(*button, false);
}

// --- Counters ----------------------------------------------------------------------------------------

int ItemUtility::TotalSessionCount() { return frame::PlayerPrefsHelper::GetInt(TOTAL_SESSION_COUNT); }
int ItemUtility::TotalEnergySpend() { return frame::PlayerPrefsHelper::GetInt(TOTAL_ENERGY_SPEND); }
int ItemUtility::TotalGemsSpend() { return frame::PlayerPrefsHelper::GetInt(TOTAL_GEMS_SPEND); }

void ItemUtility::OnEnergySpend(int amount) {
    AddCounter(TOTAL_ENERGY_SPEND, amount);
    ShowCounters();
}

void ItemUtility::OnGemsSpend(int amount) {
    AddCounter(TOTAL_GEMS_SPEND, amount);
    ShowCounters();
}

void ItemUtility::ShowCounters() {
    SetText(energySpendText, "Energy spent " + std::to_string(TotalEnergySpend()));
    SetText(gemsSpendText, "Gems spent " + std::to_string(TotalGemsSpend()));
    SetText(sessionCountText, "Sessions " + std::to_string(TotalSessionCount()));
}

// The fraction is cut off, so a scale of 1.5 shows as "Speed x1".
void ItemUtility::ShowTimeScale() { SetText(tilescaleText, "Speed x" + std::to_string(int(engine::Time::timeScale))); }

void ItemUtility::SetStatus(const std::string& message) {
    // An empty message clears the text on the panel and leaves no log line.
    if (!message.empty()) spdlog::info("developer panel: {}", message);
    SetText(statusText, message);
}

// --- Views -------------------------------------------------------------------------------------------

void ItemUtility::OnItemUtilityClick() {
    // The drop-downs are filled only now, but the counters and the status are refreshed at each
    // opening.
    if (!filled_) Init();
    ShowCounters();
    SetStatus("");
    SetShown(mainView, true);
}

// The hero view opens without hiding the others, unlike the currency and material views.
void ItemUtility::OnOpenHeroInviteUtility() { SetShown(heroView, true); }

void ItemUtility::OnOpenAddCurrencyClick() {
    SetShown(mainView, false);
    SetShown(heroView, false);
    SetShown(materialView, false);
    SetShown(currencyView, true);
}

void ItemUtility::OnOpenAddMaterialClick() {
    SetShown(mainView, false);
    SetShown(heroView, false);
    SetShown(currencyView, false);
    SetShown(materialView, true);
}

void ItemUtility::OnCloseClick() {
    // The list holds pointers to the members, so the references are not copied. The root is not
    // among them and stays active.
    for (auto* view : {&mainView, &heroView, &currencyView, &materialView, &logView}) SetShown(*view, false);
}

void ItemUtility::CloseUtility() {
    // Closing the whole panel ends a running bot as well; OnCloseClick alone hides the views and
    // lets it play on.
    StopAutoRoutines();
    OnCloseClick();
    SetShown(utilityRoot, false);
}

// --- Drop-downs --------------------------------------------------------------------------------------

int ItemUtility::SelectedCategoryId() const {
    // The option's position is no id, because categories come from several containers and unnamed
    // ones are skipped. The way back goes through the name.
    const std::string name = Chosen(_categoryDropDown);
    return name.empty() ? -1 : centralIDSO.GetIdFromName(name);
}

void ItemUtility::OnCategoryValueChange(int) { FillItemLevelData(); }

void ItemUtility::FillItemLevelData() {
    const int id = SelectedCategoryId();
    if (id < 0) return;  // back on the placeholder: the tiers stay as they were
    auto* catalogue = board::ItemDataSOHandler::Instance();
    const data::CategoryDataSO* category = catalogue ? catalogue->GetCategoryDataSO(id) : nullptr;
    std::vector<std::string> tiers{NONE};
    // An unknown category counts as having no tiers, which leaves the placeholder alone in the
    // list.
    const int count = category ? int(category->itemDatas.size()) : 0;
    // Tiers count from 1 and follow the placeholder, so an option's position equals its tier: four
    // items give options 1 to 4. OnGenerateButtonClick relies on this when it passes the position
    // as the tier.
    for (int tier = 1; tier <= count; ++tier) tiers.push_back(std::to_string(tier));
    Fill(_itemLevelDropDown, tiers);
    // Generating all tiers needs a category only, so this button shows before a tier is picked.
    SetShown(_generateAllButton, true);
    // The refill above put the tier back on the placeholder without notice, so the generate button
    // has to be hidden again from here.
    FillItemType();
}

void ItemUtility::OnItemLevelChange(int) { FillItemType(); }

void ItemUtility::FillItemType() {
    auto* tiers = _itemLevelDropDown.Get();
    const bool ready = SelectedCategoryId() >= 0 && tiers && tiers->value() > 0;
    SetShown(_generateButton, ready);
    auto* forms = _itemTypeDropDown.Get();
    // Filling only when the count differs keeps the chosen form while the tier changes. The 3 must
    // match the number of forms listed below, or each call would reset the choice.
    if (forms && forms->options.size() != 3) {
        Fill(_itemTypeDropDown, {SIMPLE, BUBBLE, WRAPPED});
    }
}

int ItemUtility::SelectedHero() const {
    const std::string name = Chosen(heroInviteDropdown);
    // 0 covers both no choice and a text that names no character, so callers need one test.
    return name.empty() ? 0 : CharacterIdFromName(name);
}

void ItemUtility::OnHeroInviteDropdownChange(int) {
    const bool chosen = SelectedHero() != 0;
    SetShown(inviteHero, chosen);
    SetShown(unlockHero, chosen);
}

void ItemUtility::OnCurrencyDropdownChange(int) { SetShown(addCurrency, !Chosen(currencyDropdown).empty()); }
void ItemUtility::OnMaterialDropdownChange(int) { SetShown(addMaterial, !Chosen(materialDropdown).empty()); }

// --- Grants ------------------------------------------------------------------------------------------

bool ItemUtility::Spawn(int categoryId, int tier, const std::string& form) {
    const engine::Transform* from = SpawnOrigin();
    if (!from) {
        SetStatus("Items are spawned on the board only");
        return false;
    }
    const board::ItemId id{categoryId, tier};
    // Any form other than the first two is spawned as wrapped. Nothing is saved here; the calling
    // button does that.
    const bool spawned = form == SIMPLE ? SpawnItem(id, *from)
                         : form == BUBBLE ? SpawnItemAs(id, board::ItemType::Bubble, *from)
                                          : SpawnItemAs(id, board::ItemType::Wrapped, *from);
    if (!spawned) SetStatus("No item spawned: the board is full or the item is unknown");
    return spawned;
}

void ItemUtility::OnGenerateButtonClick() {
    const int id = SelectedCategoryId();
    auto* tiers = _itemLevelDropDown.Get();
    if (id < 0 || !tiers || tiers->value() <= 0) {
        SetStatus("Choose a category and a tier first");
        return;
    }
    std::string form = Chosen(_itemTypeDropDown);
    // Chosen treats option 0 as a placeholder and answers an empty text, but in this list option 0
    // is a real form. It is therefore read directly, or the plain form could not be picked.
    if (auto* forms = _itemTypeDropDown.Get(); forms && forms->value() == 0 && !forms->options.empty())
        form = forms->options[0].text;
    if (Spawn(id, tiers->value(), form)) board::services::SavePlayerData();
}

void ItemUtility::OnGenerateAllButtonClick() {
    const int id = SelectedCategoryId();
    auto* tiers = _itemLevelDropDown.Get();
    if (id < 0 || !tiers) {
        SetStatus("Choose a category first");
        return;
    }
    bool any = false;
    // Position 0 is the placeholder, so five options stand for tiers 1 to 4.
    for (int tier = 1; tier < int(tiers->options.size()); ++tier) {
        // The first miss ends the run, as a full board would refuse the rest too. With two empty
        // cells, tiers 1 and 2 appear, tier 3 fails and its message stays on the panel.
        if (!Spawn(id, tier, SIMPLE)) break;
        any = true;
    }
    // One save covers the batch, and a run that spawned nothing writes nothing.
    if (any) board::services::SavePlayerData();
}

std::optional<int> ItemUtility::ReadAmount(const std::string& text) {
    // The digit test comes first because std::from_chars would accept a minus sign. Spaces, signs
    // and decimal points are all refused, while leading zeros pass: "007" is 7.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // The wide type lets an amount beyond int be read and then refused by the range test, before
    // it is narrowed. Text too long even for 64 bits fails with an error code.
    int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || value < 1 || value > economy::Currency::HIGHEST_VALUE) return std::nullopt;
    return int(value);
}

std::optional<int> ItemUtility::TypedAmount(const engine::Ref<engine::ui::Dropdown>& dropdown,
                                            const engine::Ref<engine::ui::InputField>& field) {
    // With nothing chosen or typed the button does nothing and gives no message; only an amount
    // that does not read is reported.
    if (Chosen(dropdown).empty() || !field || field->text().empty()) return std::nullopt;
    const std::optional<int> amount = ReadAmount(field->text());
    if (!amount) SetStatus("The amount must be a whole number from 1 to " + std::to_string(economy::Currency::HIGHEST_VALUE));
    return amount;
}

void ItemUtility::OnAddCurrencyClick() {
    const std::optional<int> amount = TypedAmount(currencyDropdown, currencyInputField);
    if (!amount) return;
    const std::string name = Chosen(currencyDropdown);
    const economy::CurrencyRewardData reward(IdOf(currencyMap, name), *amount);
    auto* data = frame::DataManager::Instance();
    // The id is looked up before the grant, so a listed currency that the data manager does not
    // know gives a message and no further steps.
    if (!data || !data->CurrencyById(reward.currencyId)) {
        SetStatus(name + " cannot be added");
        return;
    }
    data->AddCurrency(reward);
    auto* registry = frame::ui::MainUIManager::Instance();
    // The animation gets the main UI's transform, or the panel's own when no main UI is up.
    reward.PlayAnimation(registry ? &registry->transform() : &transform(), true);
    SetStatus("Added " + std::to_string(*amount) + " " + name);
}

void ItemUtility::OnAddMaterialClick() {
    const std::optional<int> amount = TypedAmount(materialDropdown, materialInputField);
    if (!amount) return;
    const std::string name = Chosen(materialDropdown);
    auto* materials = board::materials::MaterialBalanceManager::Instance();
    // Without a material manager the button does nothing and the status stays as it was.
    if (!materials) return;
    materials->AddMaterial(economy::MaterialRewardData(IdOf(materialMap, name), *amount));
    SetStatus("Added " + std::to_string(*amount) + " " + name);
}

void ItemUtility::UnlockHeroClick() {
    const int hero = SelectedHero();
    // This is only the first of the two steps that InviteHeroClick takes.
    if (auto* heroes = town::discovery::DiscoveryHeroManager::Instance(); heroes && hero != 0) heroes->OnHeroChestDiscover(hero);
}

void ItemUtility::InviteHeroClick() {
    const int hero = SelectedHero();
    auto* heroes = town::discovery::DiscoveryHeroManager::Instance();
    if (!heroes || hero == 0) return;
    // The chest discovery goes first, as in UnlockHeroClick, and the hero's own discovery follows
    // it.
    heroes->OnHeroChestDiscover(hero);
    heroes->OnNewHeroDiscover(hero);
    OnCloseClick();
}

// --- Orders ------------------------------------------------------------------------------------------

void ItemUtility::SpawnOrderItemsOf(bool onlyFirstUnready) {
    const engine::Transform* from = SpawnOrigin();
    if (!from) return;
    for (orders::ui::BaseOrderView* card : OrderCards()) {
        // In the one-order mode ready orders are passed over and the first unready one ends the
        // loop. Otherwise every listed card gets its items, ready or not.
        if (onlyFirstUnready && card->Order()->IsReadyToServe()) continue;
        // The order's full list is spawned, including items the board already holds, so a partly
        // filled order takes more cells than it still needs.
        SpawnOrderItems(*card->Order(), *from);
        if (onlyFirstUnready) break;
    }
    // The save comes once, after all cards, and also when no item found a cell.
    board::services::SavePlayerData();
}

void ItemUtility::CompleteOneOrder() { SpawnOrderItemsOf(true); }
void ItemUtility::CompleteAllOrder() { SpawnOrderItemsOf(false); }

void ItemUtility::ServeReadyOrders() {
    for (orders::ui::BaseOrderView* card : OrderCards()) {
        if (!card->Order()->IsReadyToServe()) continue;
        card->OnServeButtonClick();
        // One order is served per call. The card pointers were gathered before the press, and
        // serving may change the strip they came from, so the next call gathers them anew.
        return;
    }
}

void ItemUtility::CompleteAndServeOrder() {
    CompleteOneOrder();
    // The serve is left to a routine because the items just spawned are still flying to their
    // cells.
    StartRoutine(ServeLater());
}

engine::Routine ItemUtility::ServeLater() {
    co_await engine::WaitSeconds{SERVE_AFTER_FILL_SECONDS};
    // The cards are looked up again after the wait, so none is held across it. The first ready
    // card in strip order is served, which need not be the one just filled.
    ServeReadyOrders();
}

void ItemUtility::AutoOrderServe() {
    // A second press would otherwise leave two loops filling and serving side by side.
    StopAutoRoutines();
    autoRoutine_ = StartRoutine(AutoServeOrders());
}

engine::Routine ItemUtility::AutoServeOrders() {
    while (true) {
        // Each round starts a serve routine of its own, which runs while this loop waits.
        CompleteAndServeOrder();
        co_await engine::WaitSeconds{AUTO_SERVE_SECONDS};
        auto* views = board::ui::GameplayUIManager::Instance();
        auto* screen = views ? views->GetView<board::ui::GamePlayView>() : nullptr;
        auto* empty = screen ? screen->orderEmptyView.Get() : nullptr;
        // The test follows the work, so at least one round runs. The loop ends when the gameplay
        // screen is gone or its no-orders view is visible; without such a view it goes on as long
        // as the screen is there.
        if (!screen || (empty && empty->activeInHierarchy())) break;
    }
    autoRoutine_ = {};
}

void ItemUtility::CleanBoard() {
    auto* registry = board::BoardItemHandler::Instance();
    if (!registry) return;
    for (board::BaseItem* item : registry->GetBoardItems()) item->SelfDestroy();
    // Saved after the loop, so one write stores the emptied board.
    board::services::SavePlayerData();
}

// --- Bot -----------------------------------------------------------------------------------------------

void ItemUtility::StopAutoRoutines() {
    // This also stops a serve still waiting in ServeLater, so an order filled before the stop is
    // not served after it.
    StopAllRoutines();
    autoRoutine_ = {};
}

void ItemUtility::StartAutoAction() {
    StopAutoRoutines();
    SetStatus("The bot plays");
    autoRoutine_ = StartRoutine(AutoPlay());
}

BaseAutoAction* ItemUtility::CanPerformAnyAutoAction() {
    // List order is priority: the first action that finds a target wins and the later ones are not
    // asked. The target stays remembered in that action, and the pointer belongs to autoActions.
    for (auto& action : autoActions)
        if (action->CanExecute()) return action.get();
    return nullptr;
}

engine::Routine ItemUtility::AutoPlay() {
    co_await engine::WaitSeconds{5};
    // The board the bot plays on; when that board unloads, the bot stops rather than act on its dead items.
    engine::Ref<board::BoardManager> boardOfRun;
    bool onBoard = false;
    // The reference is empty both before a board was seen and after it was destroyed. onBoard
    // tells the two apart, so the bot waits for its first board but stops when that one goes.
    auto boardGone = [&] { return onBoard && !boardOfRun; };
    while (!boardGone()) {
        auto* game = frame::GameManager::Instance();
        // Checked every two seconds while the game is not on a running board, which covers a start
        // from another screen and a break in play.
        if (!game || !game->IsGameplayRunning() || !board::BoardManager::Instance()) {
            co_await engine::WaitSeconds{2};
            continue;
        }
        if (!onBoard) {
            // The board is bound once per run; a board loaded later does not take its place.
            boardOfRun = engine::Ref<board::BoardManager>(board::BoardManager::Instance());
            onBoard = true;
        }
        bool acted = false;
        // A pass ends with the first action that finds a target, and the next begins at the top
        // again. If the second of three acts, the first is tried next and not the third.
        for (std::size_t i = 0; i < autoActions.size() && !acted && !boardGone(); ++i) {
            BaseAutoAction& action = *autoActions[i];
            co_await engine::WaitSeconds{action.startDelay};
            // The board may unload during any wait, so this is asked again before the action looks
            // at it.
            if (boardGone()) break;
            if (action.CanExecute()) {
                co_await engine::WaitSeconds{2};
                if (!boardGone()) action.Execute();
                // What Execute answers is not looked at: a target lost during the wait ends the
                // pass too, and the search starts over with the first action.
                acted = true;
                // Skips the pause for a miss; the loop condition then sees that something acted.
                continue;
            }
            co_await engine::WaitSeconds{action.endDelay};
            // After the last miss comes one more pause. Three actions with the default delays that
            // all find nothing take 3 x (2 + 2) + 2 = 14 game seconds a pass.
            if (i + 1 == autoActions.size()) co_await engine::WaitSeconds{2};
        }
        // With no actions the pass above waits nowhere, and without this pause the loop would spin
        // without handing control back to the game.
        if (autoActions.empty()) co_await engine::WaitSeconds{2};
    }
    autoRoutine_ = {};
    // Reached only when the board went away. A run stopped through StopAutoRoutines ends at one of
    // its waits and leaves the status alone.
    SetStatus("The bot stopped: the board closed");
}

// --- Speed, popups -----------------------------------------------------------------------------------------

void ItemUtility::IncreaseTimeScale() {
    // Steps to the next whole number: 1 becomes 2, and so does 1.5. No upper limit is set here.
    engine::Time::timeScale = double(int(engine::Time::timeScale) + 1);
    ShowTimeScale();
}

void ItemUtility::DecreaseTimeScale() {
    // A fraction is cut off before the step down, and the result is held at MIN_TIME_SCALE or
    // above.
    engine::Time::timeScale = double(std::max(MIN_TIME_SCALE, int(engine::Time::timeScale) - 1));
    ShowTimeScale();
}

void ItemUtility::OpenCheckPointView() {
    // The popup lies under the panel's canvas.
    OnCloseClick();
    if (auto* global = frame::ui::GlobalUIManager::Instance()) global->ShowView<CheckPointView>();
}

void ItemUtility::ShowReporter() {
    // This hides the log view as well, so showing it has to come last.
    OnCloseClick();
    std::string text;
    // The sink's lines already carry their line ends, so they are joined without a separator. The
    // text is a copy from this moment and does not grow while the view is open.
    if (logLines_)
        for (const std::string& line : logLines_->last_formatted()) text += line;
    SetText(logText, text);
    SetShown(logView, true);
}

void ItemUtility::OpenTestSuite() {
    if (auto* ads = economy::AdManager::Instance()) ads->ShowTestSuite();
}

}  // namespace dunmere::devtools
