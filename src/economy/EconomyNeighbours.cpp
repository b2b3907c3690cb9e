/*
 * Gives the economy code one place from which to reach the board, town, store, tutorial, interface
 * and analytics. Many calls look up the current manager or view and, when it is missing, fall back
 * to an empty value, a log line or nothing. Where something would be lost by that, as with
 * materials, chest contents, the refresh of the reward stack or the follow-up of a connection
 * check, the fallback does the work itself.
 */
#include "economy/EconomyNeighbours.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "board/SpriteManager.hpp"
#include "board/materials/MaterialBalanceManager.hpp"
#include "board/ui/RewardStackView.hpp"
#include "board/BoardServices.hpp"
#include "board/ItemDataSOHandler.hpp"
#include "board/items/ItemKindServices.hpp"
#include "data/CategoryDataSO.hpp"
#include "economy/RewardKinds.hpp"
#include "economy/chests/ChestManager.hpp"
#include "economy/store/StoreNeighbours.hpp"
#include "economy/ui/VFXViewRevamp.hpp"
#include "frame/DataManager.hpp"
#include "frame/GameManager.hpp"
#include "frame/InternetManager.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/ui/ToastMessageView.hpp"
#include "liveops/BalloonRiseEventManager.hpp"
#include "liveops/ui/ShopView.hpp"
#include "services/AnalyticsEvents.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/PruxaEngineAnalytics.hpp"
#include "town/discovery/ui/DiscoveryView.hpp"
#include "tutorial/TutorialManager.hpp"
#include "tutorial/TutorialView.hpp"

namespace dunmere::economy {

std::string EconomyNeighbours::CurrencySprite(int currencyId) {
    // Looked up on each call and not kept, so while no manager is registered the result is an
    // empty name, which rewards use for having no picture.
    const auto* sprites = board::SpriteManager::Instance();
    return sprites ? sprites->GetCurrencySprite(currencyId) : std::string();
}

std::string EconomyNeighbours::ItemSprite(board::ItemId itemId) {
    const auto* sprites = board::SpriteManager::Instance();
    return sprites ? sprites->GetItemSprite(itemId) : std::string();
}

std::string EconomyNeighbours::MaterialSprite(int materialId) {
    const auto* sprites = board::SpriteManager::Instance();
    return sprites ? sprites->GetMaterialSprite(materialId) : std::string();
}

std::string EconomyNeighbours::ItemName(board::ItemId itemId) {
    const auto* items = board::ItemDataSOHandler::Instance();
    return items ? items->GetItemName(itemId) : std::string();
}

engine::Color EconomyNeighbours::ItemTileColour(board::ItemId itemId) {
    const auto* sprites = board::SpriteManager::Instance();
    // The colour follows only the item's tier; its other parts play no role.
    return sprites ? sprites->GetTierColour(itemId.tier) : engine::Color::White();
}

// A static call, so there is no instance to test, unlike in the sprite lookups above.
std::string EconomyNeighbours::ChestSprite(board::ChestId chestId) { return chests::ChestManager::GetChestSprite(chestId); }

// Without the manager the stock is held at 0 or above: 3 in stock with a quantity of -5 gives 0,
// not -2.
void EconomyNeighbours::AddMaterial(const MaterialRewardData& reward) {
    // The return matters: going on to the lines below as well would add the reward a second time.
    if (auto* balance = board::materials::MaterialBalanceManager::Instance()) return balance->AddMaterial(reward);
    // Without the material manager (a world without the board's managers) the stock is kept in the
    // inventory's saved shape, so the manager finds it there.
    frame::DataManager::SetMaterialValue(reward.materialId,
                                         std::max(frame::DataManager::GetMaterialValue(reward.materialId) + reward.quantity, 0));
    // The value above is set through a static call even without a DataManager instance; only the
    // save needs one.
    if (auto* data = frame::DataManager::Instance()) data->SavePlayerData();
}

// Without the manager the chest is opened once for each of the quantity, so 3 gives three separate
// openings and 0 or less gives none.
void EconomyNeighbours::GiveChestReward(board::ChestId chestId, int quantity) {
    if (auto* chests = chests::ChestManager::Instance()) {
        chests->GiveChestReward(chestId, quantity);
        return;
    }
    // Without the manager (a scene without the town) the contents are still given, without a popup.
    for (int i = 0; i < quantity; ++i) chests::ChestManager::OpenChest(chestId);
}

namespace {
// Null without the interface registry as well as without the view, so callers have one test to
// make.
ui::VFXViewRevamp* EffectsView() {
    auto* registry = frame::ui::MainUIManager::Instance();
    return registry ? registry->GetView<ui::VFXViewRevamp>() : nullptr;
}
}  // namespace

void EconomyNeighbours::PlayCurrencyAnimation(const CurrencyRewardData& reward, engine::Vec3 position, bool isUIAnimation) {
    // Without the effects view the animation is simply left out. No reward is lost by that, since
    // crediting is the task of GiveReward.
    if (auto* vfx = EffectsView()) vfx->PlayCurrencyAnimation(reward, position, isUIAnimation);
}

void EconomyNeighbours::PlayRewardStackAnimation(const ItemRewardData& reward, const engine::Transform* from) {
    if (auto* vfx = EffectsView()) {
        vfx->PlayRewardStackAnimation(reward, from);
        return;
    }
    // With no animation to wait for, the stack's view is refreshed at once, or the new reward
    // might not appear in it.
    OnRewardStackArrival();
}

void EconomyNeighbours::PlayRewardToastAnimation(const std::string& sprite, int quantity, engine::Vec3 position) {
    if (auto* vfx = EffectsView()) vfx->PlayRewardToastAnimation(sprite, quantity, position);
}

engine::Transform* EconomyNeighbours::RewardStackButtonToShake() {
    auto* view = board::ui::RewardStackView::Current();
    auto* button = view ? view->RewardStackButton.Get() : nullptr;
    // A missing view and a missing button both end in null, so the caller must test the result
    // before shaking it.
    return button ? &button->transform() : nullptr;
}

const engine::Transform* EconomyNeighbours::RewardStackImage() {
    auto* view = board::ui::RewardStackView::Current();
    if (!view) return nullptr;
    // The picture is the preferred target and the button stands in for it; null is still possible
    // when the view has neither.
    if (auto* image = view->RewardImage.Get()) return &image->transform();
    return RewardStackButtonToShake();
}

const engine::Transform* EconomyNeighbours::ShowRewardStackButton() {
    auto* view = board::ui::RewardStackView::Current();
    if (!view) return nullptr;
    // Enabled before the target is looked up, so the transform handed back is chosen from the view
    // as it stands afterwards.
    view->EnableGiftBox();
    return RewardStackImage();
}

void EconomyNeighbours::OnRewardStackArrival() { board::services::UpdateRewardStackView(); }

bool EconomyNeighbours::IsItemDiscovered(board::ItemId itemId) { return board::items::services::IsItemDiscovered(itemId); }

std::string EconomyNeighbours::CategoryName(int categoryId) {
    const auto* items = board::ItemDataSOHandler::Instance();
    // Either lookup can miss, the handler or the category, and both misses give an empty name.
    const auto* category = items ? items->GetCategoryDataSO(categoryId) : nullptr;
    return category ? category->categoryName : std::string();
}

// The live events' popups are not in the game yet: the collection screen is the one such view.
bool EconomyNeighbours::IsRewardChestOverlayOpen() {
    const auto* collection = town::discovery::ui::DiscoveryView::Instance();
    const auto* balloonRise = liveops::BalloonRiseEventManager::Instance();
    // One of the two is enough, and a missing one counts as closed. For the balloon event it is
    // the manager's readiness to show its chest view that counts, not a view on the screen.
    return (collection && collection->IsActive()) || (balloonRise && balloonRise->CanShowRewardChestView());
}

// Popups over a running tutorial take their own taps: the blocker steps aside while they are shown.
void EconomyNeighbours::SetTutorialInputBlocker(bool on) {
    const auto* tutorials = tutorial::TutorialManager::Instance();
    auto* layer = tutorial::TutorialView::Current();
    // Outside a running tutorial the blocker is left as it is in both directions, so a closing
    // popup cannot switch it on with no tutorial there to need it.
    if (!tutorials || !tutorials->IsTutorialRunning() || !layer) return;
    if (on)
        layer->EnableInputBlocker();
    else
        layer->DisableInputBlocker();
}

void EconomyNeighbours::ShowShop(int section) {
    auto* shop = liveops::ui::ShopView::Current();
    if (!shop) return spdlog::error("shop: section {} asked for, but the shop is not in the scene", section);
    // Callers pass a plain number; here it becomes the shop's own section type.
    shop->Show(liveops::ShopSectionFromInt(section));
}

void EconomyNeighbours::ResourceSourceEvent(const CurrencyRewardData& reward, const std::string& itemType,
                                            const std::string& itemId) {
    services::ResourceAnalytics::ResourceEvent_Source(reward, itemType, itemId);
}

void EconomyNeighbours::LevelUpCollectEvent(const RewardList& rewards, int level) {
    // Without a publisher the event is dropped, not kept for later.
    if (auto* publisher = services::AnalyticsManager::PruxaEngineAnalytics()) publisher->RecordLevelUpCollectEvent(rewards, level);
}

bool EconomyNeighbours::IsGameplayRunning() {
    const auto* game = frame::GameManager::Instance();
    // No game manager counts as not running.
    return game && game->IsGameplayRunning();
}

// A caller pairs this with HideInGameLoading, as AdPurchaseButton's WaitAndShow does before it
// goes on to either outcome.
void EconomyNeighbours::ShowInGameLoading(const std::string& text) { store::StoreNeighbours::ShowInGameLoading(text); }

void EconomyNeighbours::HideInGameLoading() { store::StoreNeighbours::HideInGameLoading(); }

void EconomyNeighbours::CheckNetConnection(std::function<void()> followUp) {
    if (auto* internet = frame::InternetManager::Instance()) {
        // The follow-up is moved into the manager, which from here on decides whether and when it
        // runs.
        internet->CheckNetConnection(std::move(followUp));
        return;
    }
    // With no manager to ask, the connection is taken as present: the follow-up runs before this
    // call returns, and an empty one is skipped.
    if (followUp) followUp();
}

void EconomyNeighbours::IAPAttempt(const std::string& productId) { services::IAPAnalytics::IAPAttempt(productId); }
void EconomyNeighbours::IAPSuccess(const std::string& productId) { services::IAPAnalytics::IAPSuccess(productId); }
void EconomyNeighbours::IAPFail(const std::string& productId) { services::IAPAnalytics::IAPFail(productId); }

void EconomyNeighbours::ShowToast(const std::string& message, engine::Vec3 position, float duration) {
    auto* registry = frame::ui::MainUIManager::Instance();
    auto* toasts = registry ? registry->GetView<frame::ui::ToastMessageView>() : nullptr;
    if (!toasts) {
        // The text still reaches the log when no view can show it; position and duration are then
        // unused.
        spdlog::info("toast: {}", message);
        return;
    }
    toasts->ShowUIToast(message, frame::ui::StyleType::Default, position, duration);
}

}  // namespace dunmere::economy
