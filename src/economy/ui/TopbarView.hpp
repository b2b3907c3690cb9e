// TopbarView is the strip over the town and the board that shows energy with its refill countdown, coins,
// gems, the player level and the XP bar, with the buttons to the shop and the player-level popup.
//
// Earnings are shown when their flight reaches the counter (the first icon's landing rolls the number up
// in 0.65 s, never past the stored value, and the last landing fixes it there); spendings and the energy
// refill are shown at once from the currency listeners. A rise of the player level is kept as a pending level-up that the
// town turns into the level-up popup (CheckLevelUp); the level's rewards themselves were granted when the
// XP was stored. Each counter also keeps a stack of drawing layers that popups push and pop so the counters
// they need stay visible and clickable above them.
#pragma once

#include <vector>

#include "engine/Routine.hpp"
#include "frame/ui/BaseView.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::engine {
class GameObject;
class RectTransform;
}
namespace dunmere::engine::ui {
class Canvas;
class Image;
class Text;
}

namespace dunmere::economy::ui {

class VFXViewRevamp;

class TopbarView : public frame::ui::BaseView {
public:
    static constexpr double ROLL_SECONDS = 0.65;

    TopbarView() {
        canAddInOpenView = false;
        enableBackButton = false;
        isUseEventSystem = false;
    }

    struct LayerClickMap {
        int sortingOrder = 0;
        bool canClick = false;
        bool operator==(const LayerClickMap&) const = default;
    };

    // --- Scene data ---
    engine::Ref<engine::GameObject> vinietRect;  // shown only in the town
    engine::Ref<engine::ui::Text> energyCountText, timerText, coinCountText, gemsText, levelText;
    engine::Ref<engine::GameObject> timerObject;
    engine::Ref<engine::ui::Image> xPFillImage;
    // The XP on the bar as "xp/threshold" (while a level-up fills the bar: the threshold on both sides).
    engine::Ref<engine::ui::Text> xpText;
    engine::Ref<engine::ui::Canvas> energyCanvas, coinsCanvas, gemsCanvas;
    engine::Ref<engine::GameObject> freeDealNotifyIcon;
    // Where the flights come from (the effects view of the town registry when none is set).
    engine::Ref<VFXViewRevamp> vfxView;

    // --- State ---
    std::vector<LayerClickMap> energyLayerClickMaps, coinsLayerClickMaps, gemsLayerClickMaps;
    engine::RoutineHandle energyAnimationCo, coinAnimationCo, gemsAnimationCo, xpAnimationCo;
    int coins = 0, gems = 0, level = 1, energy = 0, xp = 0, xpTargetValue = 0;
    bool canEnergyClick = true, canGemsClick = true;
    bool isLevelUp = false;
    int pendingEnergy = 0, pendingCoins = 0, pendingGems = 0;

    // --- Layer stacks (popups raise the counters to their own order + 1 and put them back) ---
    void SetEnergyViewLayer(int orderLayer, bool canClick);
    void SetCoinsViewLayer(int orderLayer);
    void SetGemsViewLayer(int orderLayer, bool canClick);
    // A pop on an empty stack leaves the counter as it is.
    void EnergyRestorePreviousLayer();
    void CoinsRestorePreviousLayer();
    void GemsRestorePreviousLayer();
    // The bar itself only records where its counters stand, for stacks of at most one entry.
    void SetTopBarLayers() override;
    int EnergyLayer() const;
    int CoinsLayer() const;
    int GemsLayer() const;

    // A pending level-up opens the level-up popup with the stored level; the town calls it.
    void CheckLevelUp();

    // --- Buttons ---
    void OnPlayerLevelClick();
    void OnEnergyAddButton();
    void AddGems();
    void OnShopButton();
    void OpenDailyDealInShop();
    void SetShopFreeDealNotify() {}

    // --- Currency listeners ---
    void OnEnergyTimeUpdate(platform::TimeSpan timeSpan);
    void OnEnergyTimerStart(bool isStart, bool needToUpdate);
    void OnEnergyUpdateByTimer(int value);
    void SetDeductedEnergyValue(int value);
    void SetDeductedCoinValue(int value);
    void SetDeductedGemsValue(int value);
    void CheckLevelChange(int value);

    // --- Flight callbacks ---
    void OnEnergyAnimationStart(int amount);
    void OnEnergyAnimationEnd();
    void OnCoinAnimationStart(int amount);
    void OnCoinAnimationEnd();
    void OnGemsAnimationStart(int amount);
    void OnGemsAnimationEnd();
    void OnXpAnimationStart(int amount);

protected:
    void OnViewAwake() override;
    void Start() override;
    void OnShowStart() override;
    // The vignette is on exactly while the game is not on the board.
    void ShowVignetteForPlace();
    void OnViewDestroy() override;

private:
    enum class Counter { Energy, Coins, Gems };
    struct CounterRefs {
        int& base;
        int& pending;
        engine::Ref<engine::ui::Text>& text;
        engine::RoutineHandle& kept;
    };
    CounterRefs RefsOf(Counter counter);
    static int StoredOf(Counter counter);
    // What a roll heads for: the shown value with what has landed, never past the stored value.
    int ShownTarget(Counter counter);
    static engine::Routine ChangeAnimation(engine::Ref<TopbarView> self, Counter counter, double time);
    static engine::Routine XpbarFillAnimation(engine::Ref<TopbarView> self, double time, float endValue, bool levelUpEnd);
    engine::RoutineHandle StartRoll(Counter counter);
    void EarnStart(Counter counter, int amount);
    void EarnEnd(Counter counter, int stored);
    void StartXpFill(float endValue, bool levelUpEnd);
    void OnFillbarAnimationComplete();
    void RegisterCurrencyEvent();
    void DeregisterCurrencyEvent();
    void RegisterAnimationEvents();
    // Shows every counter and the bar at the stored values (when no flight of theirs is in the air).
    void SyncWithStored();
    void SetXpValue(int value);
    void SetXpText(int shown);
    static void SetText(engine::Ref<engine::ui::Text>& text, int value);
    static void Push(engine::ui::Canvas* canvas, std::vector<LayerClickMap>& stack, bool current, int order);
    static bool Pop(engine::ui::Canvas* canvas, std::vector<LayerClickMap>& stack, bool& flag);
};

}  // namespace dunmere::economy::ui
