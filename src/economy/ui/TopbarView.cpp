/*
 * Keeps the numbers of the bar in step with the stored currencies while coins, gems, energy and XP
 * fly towards it. Each counter has a base (the settled number) and a pending amount (landed but
 * not settled); a roll moves only the text towards their sum, and the end of the flight sets the
 * base to the stored value and clears the pending amount. Spend and timer listeners change the
 * base directly, so a roll reads its target afresh on each frame. The XP bar runs its own fill,
 * which on a level-up goes to the full width and then starts again for the new level. Rolls and
 * fills run on the shared coroutine runner and hold the bar by Ref, so they end by themselves once
 * it is gone.
 */
#include "economy/ui/TopbarView.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "economy/EconomyNeighbours.hpp"
#include "economy/ui/CurrencyAnimationRevamp.hpp"
#include "economy/ui/EconomyPopups.hpp"
#include "economy/ui/VFXViewRevamp.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "frame/DataManager.hpp"
#include "frame/GameManager.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/util/CoroutineRunner.hpp"
#include "frame/util/Extension.hpp"

namespace dunmere::economy::ui {

namespace {
// The shop's sections the bar opens.
constexpr int SHOP_GEMS = 1, SHOP_ENERGY = 2, SHOP_DAILY_DEAL = 3;

// A currency that does not exist counts as 0, so the callers need no check of their own.
int StoredOf(Currency* currency) { return currency ? currency->Value() : 0; }
int StoredCoins() { return StoredOf(frame::DataManager::Coin()); }
int StoredGems() { return StoredOf(frame::DataManager::Gems()); }
int StoredEnergy() { return StoredOf(frame::DataManager::Energy()); }
int StoredXp() { return StoredOf(frame::DataManager::XP()); }
int StoredLevel() { return StoredOf(frame::DataManager::Level()); }
int TargetXp() {
    const auto* xp = frame::DataManager::XP();
    return xp ? xp->TergetXp() : 0;
}
// Without a threshold (0 or less) the bar is empty instead of dividing by zero; 30 of 120 gives
// 0.25.
float Fraction(int value, int target) { return target > 0 ? float(value) / float(target) : 0.f; }
}  // namespace

// --- Layer stacks -----------------------------------------------------------------------------------

void TopbarView::Push(engine::ui::Canvas* canvas, std::vector<LayerClickMap>& stack, bool current, int order) {
    // The old order must be saved before the new one is written. With the canvas at 5, a push of
    // 21 stores 5 and draws at 21, and the matching pop brings 5 back. Without a canvas an entry
    // is still stored, so pushes and pops stay paired.
    stack.push_back({canvas ? canvas->sortingOrder : 0, current});
    if (canvas) canvas->sortingOrder = order;
}

// Takes back the latest push, so nested popups must restore in the reverse order of their pushes.
// On an empty stack neither the canvas nor the flag is touched, and the result is false.
bool TopbarView::Pop(engine::ui::Canvas* canvas, std::vector<LayerClickMap>& stack, bool& flag) {
    if (stack.empty()) return false;
    const LayerClickMap last = stack.back();
    stack.pop_back();
    if (canvas) canvas->sortingOrder = last.sortingOrder;
    flag = last.canClick;
    return true;
}

void TopbarView::SetEnergyViewLayer(int orderLayer, bool canClick) {
    // Push stores the click flag as it stands now, so the new one may be assigned only afterwards;
    // the other way round the pop would bring back the popup's flag instead of the earlier one.
    Push(energyCanvas.Get(), energyLayerClickMaps, canEnergyClick, orderLayer);
    canEnergyClick = canClick;
}

// The coins have no click flag on the bar, so a constant false fills the entry and the matching
// restore throws it away.
void TopbarView::SetCoinsViewLayer(int orderLayer) { Push(coinsCanvas.Get(), coinsLayerClickMaps, false, orderLayer); }

void TopbarView::SetGemsViewLayer(int orderLayer, bool canClick) {
    Push(gemsCanvas.Get(), gemsLayerClickMaps, canGemsClick, orderLayer);
    canGemsClick = canClick;
}

void TopbarView::EnergyRestorePreviousLayer() { Pop(energyCanvas.Get(), energyLayerClickMaps, canEnergyClick); }

void TopbarView::CoinsRestorePreviousLayer() {
    bool unused = false;
    Pop(coinsCanvas.Get(), coinsLayerClickMaps, unused);
}

void TopbarView::GemsRestorePreviousLayer() { Pop(gemsCanvas.Get(), gemsLayerClickMaps, canGemsClick); }

// Unlike Push this leaves the drawing order alone. A stack with no entry or one entry gets
// another; from two entries on, repeated calls add nothing, so the stacks do not grow with them.
void TopbarView::SetTopBarLayers() {
    auto record = [](engine::ui::Canvas* canvas, std::vector<LayerClickMap>& stack, bool flag) {
        if (stack.size() <= 1) stack.push_back({canvas ? canvas->sortingOrder : 0, flag});
    };
    record(energyCanvas.Get(), energyLayerClickMaps, canEnergyClick);
    record(coinsCanvas.Get(), coinsLayerClickMaps, false);
    record(gemsCanvas.Get(), gemsLayerClickMaps, canGemsClick);
}

int TopbarView::EnergyLayer() const { return energyCanvas ? energyCanvas->sortingOrder : 0; }
int TopbarView::CoinsLayer() const { return coinsCanvas ? coinsCanvas->sortingOrder : 0; }
int TopbarView::GemsLayer() const { return gemsCanvas ? gemsCanvas->sortingOrder : 0; }

// --- Level-up and buttons -----------------------------------------------------------------------------

void TopbarView::CheckLevelUp() {
    if (!isLevelUp) return;
    // Cleared before the popup is shown, so one pending level-up opens it at most once, however
    // often this is called.
    isLevelUp = false;
    auto* registry = frame::ui::MainUIManager::Instance();
    // The popup gets the stored level as it is, whereas the bar itself shows the stored level plus
    // one.
    if (auto* popup = registry ? registry->GetView<LevelUpView>() : nullptr) popup->Show(StoredLevel());
}

void TopbarView::OnPlayerLevelClick() {
    if (auto* registry = frame::ui::MainUIManager::Instance()) registry->ShowView<PlayerLevelView>();
}

void TopbarView::OnEnergyAddButton() {
    // The flag is the one the layer stack saves and restores, so a popup that raised the counter
    // with canClick false also blocks this button until it restores the layer.
    if (canEnergyClick) EconomyNeighbours::ShowShop(SHOP_ENERGY);
}

void TopbarView::AddGems() {
    if (canGemsClick) EconomyNeighbours::ShowShop(SHOP_GEMS);
}

// Opens the same section as the energy button but does not depend on canEnergyClick.
void TopbarView::OnShopButton() { EconomyNeighbours::ShowShop(SHOP_ENERGY); }

void TopbarView::OpenDailyDealInShop() { EconomyNeighbours::ShowShop(SHOP_DAILY_DEAL); }

// --- Currency listeners ---------------------------------------------------------------------------------

void TopbarView::OnEnergyTimeUpdate(platform::TimeSpan timeSpan) {
    // A tick also brings up the countdown, so it appears even when no start event came before the
    // first tick.
    if (auto* holder = timerObject.Get(); holder && !holder->activeInHierarchy()) holder->SetActive(true);
    if (auto* text = timerText.Get()) text->SetText(frame::Extension::FormatString(timeSpan));
}

void TopbarView::OnEnergyTimerStart(bool isStart, bool /*needToUpdate*/) {
    if (auto* holder = timerObject.Get()) holder->SetActive(isStart);
}

void TopbarView::OnEnergyUpdateByTimer(int value) {
    // The refill moves the base itself, not the pending amount, so a roll in progress includes it
    // on its next frame.
    energy += value;
    SetText(energyCountText, energy);
}

void TopbarView::SetDeductedEnergyValue(int /*value*/) {
    const auto* vfx = vfxView.Get();
    // While energy icons are flying the number is left to them: OnEnergyAnimationEnd writes the
    // stored value, which already contains this spend.
    if (const auto* flight = vfx ? vfx->EnergyAnimation() : nullptr; flight && flight->IsAnimationInProgress()) return;
    energy = StoredEnergy();
    SetText(energyCountText, energy);
}

void TopbarView::SetDeductedCoinValue(int /*value*/) {
    // The base is set to the stored value first, so the roll starts where it ends and the lower
    // number is on the counter from its first frame. Pending coins cannot lift it again, since
    // ShownTarget stops at the stored value.
    coins = StoredCoins();
    StartRoll(Counter::Coins);
}

void TopbarView::SetDeductedGemsValue(int /*value*/) {
    gems = StoredGems();
    StartRoll(Counter::Gems);
}

// Moves the bar's own level at once but opens nothing: the flag makes the next XP landing fill the
// bar to the end, and CheckLevelUp shows the popup later.
void TopbarView::CheckLevelChange(int value) {
    isLevelUp = true;
    level += value;
}

// --- Counter rolls --------------------------------------------------------------------------------------

TopbarView::CounterRefs TopbarView::RefsOf(Counter counter) {
    // Gives references into the bar, so one set of roll code serves the three counters. They are
    // valid only while the bar lives, which is why a routine must fetch them again after each
    // wait.
    switch (counter) {
        case Counter::Energy: return {energy, pendingEnergy, energyCountText, energyAnimationCo};
        case Counter::Coins: return {coins, pendingCoins, coinCountText, coinAnimationCo};
        case Counter::Gems: break;
    }
    return {gems, pendingGems, gemsText, gemsAnimationCo};
}

void TopbarView::SetText(engine::Ref<engine::ui::Text>& text, int value) {
    if (auto* t = text.Get()) t->SetText(std::to_string(value));
}

int TopbarView::StoredOf(Counter counter) {
    switch (counter) {
        case Counter::Energy: return StoredEnergy();
        case Counter::Coins: return StoredCoins();
        case Counter::Gems: break;
    }
    return StoredGems();
}

int TopbarView::ShownTarget(Counter counter) {
    // A gain may reach the counter by another way before its icons land (the bar shown again and a spend
    // both set it to the stored value), so a landing adds only what is not shown yet. Read every frame, so
    // a credit made after the first landing still rolls in.
    CounterRefs refs = RefsOf(counter);
    // With base 100, pending 50 and 150 stored, the target is 150. If 30 are then spent, the base
    // becomes 120 and the sum 170, but the stored 120 is the limit and the counter shows 120.
    return std::min(refs.base + refs.pending, StoredOf(counter));
}

// Static, with the bar passed as a Ref, because the routine runs on the shared runner and may
// outlive the bar; the Ref is checked again after each wait. The roll writes the text but leaves
// the base alone, which EarnEnd settles.
engine::Routine TopbarView::ChangeAnimation(engine::Ref<TopbarView> self, Counter counter, double time) {
    TopbarView* bar = self.Get();
    if (!bar) co_return;
    double current = bar->RefsOf(counter).base;
    // A duration of zero or less gives a huge rate, so the roll is over after the first frame with
    // a non-zero time step.
    const double rate = time > 0 ? 1.0 / time : 1e9;
    double i = 0;
    int target = 0;
    while (i < 1) {
        if (!(bar = self.Get())) co_return;
        CounterRefs refs = bar->RefsOf(counter);
        target = bar->ShownTarget(counter);
        i += engine::Time::deltaTime * rate;
        // Each frame covers the share i of the distance still left, not of the whole distance, and
        // drops the fraction. From 100 to 112 with i growing by 0.1 per frame, the text shows 101,
        // 103, 105 and so on; at i = 1 it reaches the target exactly, even if the target moved on
        // the way.
        current = double(int(current + (target - current) * std::clamp(i, 0.0, 1.0)));
        SetText(refs.text, int(current));
        co_await engine::NextFrame{};
    }
    if (!(bar = self.Get())) co_return;
    CounterRefs refs = bar->RefsOf(counter);
    SetText(refs.text, target);
    // An empty handle tells EarnStart that there is no roll left to stop.
    refs.kept = {};
}

engine::RoutineHandle TopbarView::StartRoll(Counter counter) {
    auto* runner = frame::CoroutineRunner::Instance();
    // Without a runner the number jumps to its target, and the empty handle says that nothing is
    // running.
    if (!runner) {
        SetText(RefsOf(counter).text, ShownTarget(counter));
        return {};
    }
    return runner->CoroutineStart(ChangeAnimation(engine::Ref<TopbarView>(this), counter, ROLL_SECONDS));
}

void TopbarView::EarnStart(Counter counter, int amount) {
    CounterRefs refs = RefsOf(counter);
    // Added before the roll starts, because StartRoll may read the target at once when there is no
    // runner.
    refs.pending += amount;
    if (refs.kept) {
        // Two rolls on one counter would write different numbers into the same text in turn, so
        // the earlier one is stopped first.
        if (auto* runner = frame::CoroutineRunner::Existing()) runner->CoroutineStop(refs.kept);
        refs.kept = {};
    }
    refs.kept = StartRoll(counter);
}

void TopbarView::EarnEnd(Counter counter, int stored) {
    // The stored value, not base + pending: a spend while the icons flew must not leave the number high.
    CounterRefs refs = RefsOf(counter);
    refs.base = stored;
    // With nothing pending, ShownTarget equals the stored value, so a roll that is still running
    // goes on to the same number that is written here.
    refs.pending = 0;
    SetText(refs.text, refs.base);
}

void TopbarView::OnEnergyAnimationStart(int amount) { EarnStart(Counter::Energy, amount); }
void TopbarView::OnEnergyAnimationEnd() { EarnEnd(Counter::Energy, StoredOf(Counter::Energy)); }
void TopbarView::OnCoinAnimationStart(int amount) { EarnStart(Counter::Coins, amount); }
void TopbarView::OnCoinAnimationEnd() { EarnEnd(Counter::Coins, StoredOf(Counter::Coins)); }
void TopbarView::OnGemsAnimationStart(int amount) { EarnStart(Counter::Gems, amount); }
void TopbarView::OnGemsAnimationEnd() { EarnEnd(Counter::Gems, StoredOf(Counter::Gems)); }

// --- XP bar ---------------------------------------------------------------------------------------------

void TopbarView::SetXpValue(int value) {
    // Uses the threshold and level already on the bar, so both must be up to date before the call,
    // as in OnViewAwake and SyncWithStored.
    if (auto* fill = xPFillImage.Get()) fill->SetFillAmount(Fraction(value, xpTargetValue));
    SetText(levelText, level);
    SetXpText(value);
}

void TopbarView::SetXpText(int shown) {
    if (auto* text = xpText.Get()) text->SetText(fmt::format("{}/{}", shown, xpTargetValue));
}

void TopbarView::OnXpAnimationStart(int /*amount*/) {
    // Below the threshold the number takes the stored XP at once and the fill follows it; once the
    // threshold is reached, the number is held there.
    xp = xp < xpTargetValue ? StoredXp() : xpTargetValue;
    if (isLevelUp) {
        // After a level-up the stored XP may already belong to the new level, where it would be a
        // small fraction, so the bar goes to its full width first.
        StartXpFill(1.f, true);
    } else {
        StartXpFill(Fraction(xp, xpTargetValue), false);
    }
}

void TopbarView::StartXpFill(float endValue, bool levelUpEnd) {
    auto* runner = frame::CoroutineRunner::Instance();
    // A new fill replaces the one in progress and starts from the width the bar has then, so the
    // edge does not jump.
    if (xpAnimationCo && runner) runner->CoroutineStop(xpAnimationCo);
    xpAnimationCo = {};
    // Without a runner the end state is applied at once. For a level-up this calls
    // OnFillbarAnimationComplete, which comes back here once with levelUpEnd false and so stops
    // there.
    if (!runner) {
        if (auto* fill = xPFillImage.Get()) fill->SetFillAmount(endValue);
        SetXpText(levelUpEnd ? xpTargetValue : xp);
        if (levelUpEnd) OnFillbarAnimationComplete();
        return;
    }
    xpAnimationCo = runner->CoroutineStart(XpbarFillAnimation(engine::Ref<TopbarView>(this), ROLL_SECONDS, endValue, levelUpEnd));
}

engine::Routine TopbarView::XpbarFillAnimation(engine::Ref<TopbarView> self, double time, float endValue, bool levelUpEnd) {
    TopbarView* bar = self.Get();
    if (!bar) co_return;
    // Read once at the start, unlike the target of a counter roll: XP stored during the fill is
    // shown by a later fill or by SyncWithStored.
    const int targetValue = StoredXp();
    const float fill0 = bar->xPFillImage ? bar->xPFillImage->fillAmount() : 0.f;
    const double rate = time > 0 ? 1.0 / time : 1e9;
    double i = 0;
    while (i < 1) {
        if (!(bar = self.Get())) co_return;
        i += engine::Time::deltaTime * rate;
        const float c = float(std::clamp(i, 0.0, 1.0));
        bar->xp = int(bar->xp + (targetValue - bar->xp) * c);
        // The width runs evenly from where it was to endValue: from 0.2 to 0.6, half the time
        // gives 0.4. At c = 1 it is exactly endValue.
        if (auto* fill = bar->xPFillImage.Get()) fill->SetFillAmount(fill0 + (endValue - fill0) * c);
        // A bar filling to a level-up stands for the whole threshold, whatever the new level holds already.
        bar->SetXpText(levelUpEnd ? bar->xpTargetValue : bar->xp);
        co_await engine::NextFrame{};
    }
    if (!(bar = self.Get())) co_return;
    // Cleared before the completion step, because that step starts the next fill through
    // StartXpFill, which would otherwise stop the very routine that is still running here.
    bar->xpAnimationCo = {};
    if (levelUpEnd) bar->OnFillbarAnimationComplete();
}

void TopbarView::OnFillbarAnimationComplete() {
    // The level's rewards were granted when the XP was stored; the bar only catches up.
    level = StoredLevel() + 1;
    SetText(levelText, level);
    xp = StoredXp();
    xpTargetValue = TargetXp();
    // Emptied first so that the second fill grows from zero: with 30 XP stored and a threshold of
    // 120, it runs from 0 to 0.25.
    if (auto* fill = xPFillImage.Get()) fill->SetFillAmount(0);
    SetXpText(xp);
    StartXpFill(Fraction(xp, xpTargetValue), false);
}

// --- Life cycle -----------------------------------------------------------------------------------------

void TopbarView::SyncWithStored() {
    const auto* vfx = vfxView.Get();
    // An animation that does not exist counts as idle; otherwise its counter would wait for a
    // landing that cannot come.
    auto idle = [](const CurrencyAnimationRevamp* a) { return !a || !a->IsAnimationInProgress(); };
    // EarnEnd also drops the pending amount, which is why a counter with icons in the air is
    // skipped: its own landing callbacks settle it.
    if (!vfx || idle(vfx->CoinAnimation())) EarnEnd(Counter::Coins, StoredCoins());
    if (!vfx || idle(vfx->GemsAnimation())) EarnEnd(Counter::Gems, StoredGems());
    if (!vfx || idle(vfx->EnergyAnimation())) EarnEnd(Counter::Energy, StoredEnergy());
    // The fill goes on after the XP icons have landed, so its handle is checked as well; writing
    // the values now would cut into a level-up that is still filling.
    if ((!vfx || idle(vfx->XpAnimation())) && !xpAnimationCo) {
        level = StoredLevel() + 1;
        xp = StoredXp();
        xpTargetValue = TargetXp();
        SetXpValue(xp);
    }
}

// Puts the stored values on the bar without any roll and only then registers the currency
// listeners, which change these same fields.
void TopbarView::OnViewAwake() {
    coins = StoredCoins();
    gems = StoredGems();
    xp = StoredXp();
    energy = StoredEnergy();
    level = StoredLevel() + 1;
    xpTargetValue = TargetXp();
    SetXpValue(xp);
    SetText(energyCountText, energy);
    SetText(coinCountText, coins);
    SetText(gemsText, gems);
    if (auto* holder = timerObject.Get()) {
        const auto* refill = frame::DataManager::Energy();
        // The listeners report only later changes, so a countdown that is already running has to
        // be asked for here.
        holder->SetActive(refill && refill->IsCountingDown());
    }
    RegisterCurrencyEvent();
}

void TopbarView::Start() {
    RegisterAnimationEvents();
    // The bar stays up across the switches between the board and the town, so the vignette is set
    // again for the place each one lands in: it belongs to the town.
    auto* game = frame::GameManager::Instance();
    if (!game) return;
    // The callbacks hold a Ref and not the bar itself, so one that runs after the bar is gone does
    // nothing.
    engine::Ref<TopbarView> self(this);
    const auto refresh = [self] {
        if (auto* bar = self.Get()) bar->ShowVignetteForPlace();
    };
    game->RegisterOnPostGameplayLoad(this, "topbar", refresh);
    game->RegisterOnPostMetaLoad(this, "topbar", refresh);
}

void TopbarView::OnShowStart() {
    ShowVignetteForPlace();
    SyncWithStored();
}

void TopbarView::ShowVignetteForPlace() {
    const auto* game = frame::GameManager::Instance();
    // Without a game manager the place counts as the town and the vignette is shown.
    if (auto* vignette = vinietRect.Get()) vignette->SetActive(!(game && game->IsGameplayRunning()));
}

void TopbarView::RegisterAnimationEvents() {
    // A view set in the scene wins over the one in the registry. The view found is kept, since the
    // energy spend listener and SyncWithStored ask it which flights are in the air.
    if (!vfxView) {
        auto* registry = frame::ui::MainUIManager::Instance();
        vfxView = registry ? registry->GetView<VFXViewRevamp>() : nullptr;
    }
    VFXViewRevamp* vfx = vfxView.Get();
    if (!vfx) return;
    engine::Ref<TopbarView> self(this);
    // The two helpers wrap a method so that it runs only while the bar exists, one for callbacks
    // without an argument and one for those with an amount. They copy the Ref and the method
    // pointer, as the callbacks outlive this function.
    auto on = [self](void (TopbarView::*method)()) {
        return [self, method] {
            if (auto* bar = self.Get()) (bar->*method)();
        };
    };
    auto onAmount = [self](void (TopbarView::*method)(int)) {
        return [self, method](int amount) {
            if (auto* bar = self.Get()) (bar->*method)(amount);
        };
    };
    if (auto* a = vfx->EnergyAnimation())
        a->RegisterAnimationEvents(onAmount(&TopbarView::OnEnergyAnimationStart), on(&TopbarView::OnEnergyAnimationEnd));
    if (auto* a = vfx->CoinAnimation())
        a->RegisterAnimationEvents(onAmount(&TopbarView::OnCoinAnimationStart), on(&TopbarView::OnCoinAnimationEnd));
    if (auto* a = vfx->GemsAnimation())
        a->RegisterAnimationEvents(onAmount(&TopbarView::OnGemsAnimationStart), on(&TopbarView::OnGemsAnimationEnd));
    // XP needs no end callback: the fill started by the landing reads the stored XP and finishes
    // on its own.
    if (auto* a = vfx->XpAnimation()) a->RegisterAnimationEvents(onAmount(&TopbarView::OnXpAnimationStart), {});
}

// There is no listener for XP, and earned coins, gems and energy are not heard here either; they
// reach the bar through the flight callbacks or SyncWithStored.
void TopbarView::RegisterCurrencyEvent() {
    if (auto* refill = frame::DataManager::Energy()) {
        refill->RegisterOnCurrencySpendEvent(this, &TopbarView::SetDeductedEnergyValue);
        refill->RegisterTimerTick(this, &TopbarView::OnEnergyTimeUpdate);
        refill->RegisterTimerStartOrStop(this, &TopbarView::OnEnergyTimerStart);
        refill->RegisterOnCurrencyUpdateByTimer(this, &TopbarView::OnEnergyUpdateByTimer);
    }
    if (auto* c = frame::DataManager::Coin()) c->RegisterOnCurrencySpendEvent(this, &TopbarView::SetDeductedCoinValue);
    if (auto* g = frame::DataManager::Gems()) g->RegisterOnCurrencySpendEvent(this, &TopbarView::SetDeductedGemsValue);
    if (auto* l = frame::DataManager::Level()) l->RegisterOnCurrencyEarnedEvent(this, &TopbarView::CheckLevelChange);
}

// Mirrors RegisterCurrencyEvent pair by pair. A listener added there must be removed here too, or
// the currency would keep calling a destroyed bar.
void TopbarView::DeregisterCurrencyEvent() {
    if (auto* refill = frame::DataManager::Energy()) {
        refill->RemoveOnCurrencySpendEvent(this, &TopbarView::SetDeductedEnergyValue);
        refill->RemoveTimerTick(this, &TopbarView::OnEnergyTimeUpdate);
        refill->RemoveTimerStartOrStop(this, &TopbarView::OnEnergyTimerStart);
        refill->RemoveOnCurrencyUpdateByTimer(this, &TopbarView::OnEnergyUpdateByTimer);
    }
    if (auto* c = frame::DataManager::Coin()) c->RemoveOnCurrencySpendEvent(this, &TopbarView::SetDeductedCoinValue);
    if (auto* g = frame::DataManager::Gems()) g->RemoveOnCurrencySpendEvent(this, &TopbarView::SetDeductedGemsValue);
    if (auto* l = frame::DataManager::Level()) l->RemoveOnCurrencyEarnedEvent(this, &TopbarView::CheckLevelChange);
}

void TopbarView::OnViewDestroy() { DeregisterCurrencyEvent(); }

}  // namespace dunmere::economy::ui
