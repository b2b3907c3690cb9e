// TreasureHuntView is the treasure hunt's popup: the visible chain of at most six cards joined by arrows,
// with the time left in the hunt's day. Only the head card can be bought; after a purchase the bought card
// shrinks away, the others slide one place forward, and the next waiting card of the set enters at the end.
#pragma once

#include <vector>

#include "engine/Routine.hpp"
#include "frame/ui/BaseView.hpp"
#include "liveops/TreasureHuntData.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::engine::ui {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace dunmere::engine::ui

namespace dunmere::liveops::ui {

class TreasureHuntCardView;

class TreasureHuntView : public frame::ui::BaseView {
public:
    static constexpr float ARROW_FADE_SECONDS = 0.4f;
    static constexpr double CARD_STEP_SECONDS = 0.02;

    // --- Scene data: six card views, six anchors, five arrows ---
    engine::Ref<engine::ui::Text> timerText;
    float newCardInAnimationDelay = 0.25f;
    std::vector<engine::Ref<TreasureHuntCardView>> cardViews;  // reordered as cards are bought
    std::vector<engine::Ref<engine::ui::RectTransform>> cardPositions;
    std::vector<engine::Ref<engine::ui::CanvasGroup>> arrowGOList;  // arrow k joins place k and k + 1

    std::vector<TreasureHuntCardPlayerData> cardDatas;
    platform::DateTime endTime;

    // Fills the chain from the hunt's remaining cards and opens; the callback is not used.
    void Show(std::function<void()> callback = {}) override;
    void UpdateArrows(bool canFade);
    // Called by the bought card once it has shrunk away.
    void OnCardPurchaseSuccess();
    void UpdateViewOnCollectReward();

protected:
    void OnViewHideDone() override;

private:
    engine::Routine UpdateCards();
    void OnTimerTick(platform::DateTime now);
    void OnTimerPause(bool isPause, platform::TimeSpan pausedFor);
    void Unsubscribe();
};

}  // namespace dunmere::liveops::ui
