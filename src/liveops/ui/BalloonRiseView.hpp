// BalloonRiseView is the balloon rise's popup: a ladder of rungs, top rung first, in a scroll view. When it
// opens, the pending tokens climb the ladder: each rung's bar fills in turn with the score label riding on
// it, every rung passed plays its claim effect, and the rewards of all of them are paid together in one
// rewards popup. In end mode (the cycle over with rungs left) the dialog says how the climb ended.
//
// Input is locked while the tokens climb and released on every way out: the climb's end, a climb with
// nothing to count, and the popup closing mid-way.
#pragma once

#include <vector>

#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"
#include "engine/motion/Sequence.hpp"
#include "frame/ui/BaseView.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::engine {
class GameObject;
class Transform;
}  // namespace dunmere::engine
namespace dunmere::engine::ui {
class Image;
class Text;
}  // namespace dunmere::engine::ui
namespace dunmere::frame::ui {
class ScrollRectEnsureVisible;
}

namespace dunmere::liveops::ui {

class MileStoneView;

class BalloonRiseView : public frame::ui::BaseView {
public:
    static constexpr const char* DIALOG_TEXT = "Use Energy to get tokens!";
    static constexpr const char* TOP_TEXT = "Yay! We made it to top!";
    static constexpr const char* TRY_HARDER_TEXT = "We will try harder next time!";

    // --- Scene data ---
    engine::Ref<engine::ui::Text> dialogText, scoreText, timerText;
    engine::Ref<engine::GameObject> dialogParent;
    engine::Ref<engine::GameObject> scoreTextParent;
    engine::Ref<engine::GameObject> animalObjectParent;
    engine::Ref<engine::GameObject> infoButton;
    engine::Ref<frame::ui::ScrollRectEnsureVisible> scrollRectEnsureVisible;
    engine::motion::AnimationCurve animationCurve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);
    std::vector<engine::Ref<MileStoneView>> mileStoneViews;  // top rung first
    bool isEndViewSet = false;
    platform::DateTime endTime;

    // Binds the rungs to the ladder, once, when the event makes the popup.
    void SetView();
    using BaseView::Show;
    // Opens the popup; end mode when the cycle is over and rungs are left.
    void Show(bool isEventEnded);
    void OnCloseClick();
    void OnInfoClick();
    // The view of rung `level`; none outside the ladder.
    MileStoneView* ViewOfRung(int level) const;
    bool IsClimbing() const { return inputLocked_; }

protected:
    void OnShowStart() override;
    void OnViewShowDone() override;
    void OnViewHideDone() override;
    void OnDisable() override;

private:
    engine::Routine CenterOnNextRung();
    engine::Routine RewardAnimation();
    engine::Routine DoFillAnimation(MileStoneView& rung, float endFillValue, int scoreValue, int lastProgressPoint,
                                    int targetScore);
    void PutScoreOn(MileStoneView& rung);
    void GiveReward();
    void SetDialog();
    void StartToolTipSequence();
    void StopInfoPopUpAnimation();
    void OnTimerTick(platform::DateTime now);
    void Unsubscribe();
    void ReleaseInput();

    engine::motion::Sequence sequence_;
    bool inputLocked_ = false;
};

}  // namespace dunmere::liveops::ui
