/*
 * Plays four kinds of popup animation through real frames and checks how long they take, what they
 * leave on screen and when they report completion. ViewAnimationWorld builds one closed view with
 * a panel, and the Add functions attach an animation to it, with or without the target or data it
 * needs. The parameterised test goes through the view's Show and Hide, while the later tests call
 * ShowAnimation directly and so activate the view's object themselves. Time moves only when the
 * harness steps, so durations are counted in whole frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Transform.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/SoundManager.hpp"
#include "frame/ui/BaseView.hpp"
#include "frame/ui/PopUpAlphaAnimation.hpp"
#include "frame/ui/PopUpAnimation.hpp"
#include "frame/ui/PopUpAnimatorAnimation.hpp"
#include "frame/ui/PopUpInOutAnimation.hpp"
#include "frame/util/EventSystemHelper.hpp"
#include "support/GameHarness.hpp"

using namespace dunmere;
using frame::ui::BaseView;

namespace {

class PlainView : public BaseView {};

// A closed popup (backdrop on the view, a panel with three parts) in a world that records its sounds.
class ViewAnimationWorld {
public:
    ViewAnimationWorld() {
        auto* soundObject = game.world().PersistentScene().CreateGameObject("SoundManager");
        // The object stays off while the manager is added and its list filled, so the popup event
        // is already there when the object first becomes active with the manager on it.
        soundObject->SetActive(false);
        auto& sound = soundObject->AddComponent<frame::SoundManager>();
        frame::FmodSoundEvent popup;
        popup.eventName = "event:/SFX/Popup";
        popup.sfxType = frame::SFXType::PopupInOut;
        sound.listFmodSoundEvents = {popup};
        soundObject->SetActive(true);

        root = engine::ui::CreateUIObject(game.world().PersistentScene(), "Canvas");
        engine::GameObject* viewObject = engine::ui::CreateUIObject(root, "View");
        backdrop = &viewObject->AddComponent<engine::ui::Image>();
        group = &viewObject->AddComponent<engine::ui::CanvasGroup>();
        panel = engine::ui::CreateUIObject(viewObject, "Panel");
        panel->transform().localPosition = {0, 40, 0};
        // AddInOut later collects these children as its staggered parts.
        for (const char* name : {"Title", "Body", "Button"}) engine::ui::CreateUIObject(panel, name);
        // Switched off before the view component goes on, so the popup starts closed and Show is
        // what opens it.
        viewObject->SetActive(false);
        view = &viewObject->AddComponent<PlainView>();
        view->Init();
    }

    int Popups() {
        int n = 0;
        // A match adds 1, the bool turned into an int. The harness's list is never cleared here,
        // so one show and one hide give 2.
        for (const auto& p : game.audio().played) n += p.eventName == "event:/SFX/Popup";
        return n;
    }
    // Seconds of frames until `done` holds (0 when it already does).
    double SecondsUntil(const std::function<bool()>& done, int maxFrames = 240) {
        // The condition is tested before the first step, so something that completed inside the
        // call gives exactly 0. A condition that never holds stops at maxFrames, and the return
        // value alone does not tell that apart; callers check the condition again afterwards.
        int frames = 0;
        while (!done() && frames < maxFrames) {
            game.Step();
            ++frames;
        }
        return frames * support::GameHarness::FrameSeconds;
    }

    // Owns the world that the pointers below refer to; they are borrowed and valid only as long as
    // it lives.
    support::GameHarness game{support::GameHarness::Options{{}, false}};
    engine::GameObject* root = nullptr;
    engine::GameObject* panel = nullptr;
    engine::ui::Image* backdrop = nullptr;
    engine::ui::CanvasGroup* group = nullptr;
    PlainView* view = nullptr;
};

// Returned as the common base so that KindCase can hold it. With target false only ViewObject
// stays unset; the canvas group is given either way.
frame::ui::BaseUiAnimation& AddAlpha(ViewAnimationWorld& w, bool target) {
    auto& a = w.view->gameObject().AddComponent<frame::ui::PopUpAlphaAnimation>();
    if (target) a.ViewObject = w.panel;
    a.cg = w.group;
    return a;
}

frame::ui::BaseUiAnimation& AddSlide(ViewAnimationWorld& w, bool target) {
    auto& a = w.view->gameObject().AddComponent<frame::ui::PopUpAnimation>();
    if (target) a.ViewObject = w.panel;
    a.cg = w.group;
    return a;
}

frame::ui::BaseUiAnimation& AddAnimator(ViewAnimationWorld& w, bool target) {
    auto& a = w.view->gameObject().AddComponent<frame::ui::PopUpAnimatorAnimation>();
    auto& animator = w.view->gameObject().AddComponent<engine::motion::Animator>();
    animator.AddState({.name = "Idle", .length = 1, .loop = true});
    // These two lengths are the times the Kinds table expects of this kind: 0.3 s to show and 0.2
    // s to hide.
    animator.AddState({.name = "InAnimation", .length = 0.3f});
    animator.AddState({.name = "OutAnimation", .length = 0.2f});
    if (target) a.PopUpAnimator = &animator;
    return a;
}

// Returns its own type rather than the base, because the stagger test reads _objects and
// _popUpCanvasGroup.
frame::ui::PopUpInOutAnimation& AddInOut(ViewAnimationWorld& w, bool target) {
    auto& a = w.view->gameObject().AddComponent<frame::ui::PopUpInOutAnimation>();
    // Only the data is left out in the other case; backdrop, group and parts are still set. The
    // first of each pair serves the opening and the second the closing, so parts follow each other
    // 0.1 s apart coming in and 0.05 s going out.
    if (target) {
        auto d = std::make_shared<frame::data::PopUpAnimationDataSO>();
        d->interval = {0.1f, 0.05f};
        d->speed = {0.2f, 0.1f};
        a._popUpAnimationDataSO = d;
    }
    a._blackBG = w.backdrop;
    a._popUpCanvasGroup = w.group;
    for (const auto& part : w.panel->children()) a._objects.emplace_back(engine::ui::RectTransform::Of(*part));
    return a;
}

struct KindCase {
    const char* name;
    std::function<frame::ui::BaseUiAnimation&(ViewAnimationWorld&, bool)> add;
    double showSeconds, hideSeconds;  // with its target
    int waits = 0;                    // real-time waits in a run: each may end up to a frame late
};

class ViewAnimationKinds : public ::testing::TestWithParam<std::tuple<KindCase, bool>> {};

// Each kind opens and closes the view in its own time and plays its sound once a call; without its target
// or data it completes at once, so the view is never left half open with input off.
TEST_P(ViewAnimationKinds, CompleteInTheirTimeOrAtOnceWithoutTarget) {
    const auto& [kind, withTarget] = GetParam();
    ViewAnimationWorld w;
    w.view->viewAnimation = &kind.add(w, withTarget);
    const double frame = support::GameHarness::FrameSeconds;

    w.view->Show();
    EXPECT_TRUE(w.view->IsActive());
    // canHide turning true marks the end of the opening. Without a target it has to be true before
    // a single frame has run.
    const double shown = w.SecondsUntil([&] { return w.view->canHide; });
    EXPECT_TRUE(w.view->canHide);
    EXPECT_TRUE(frame::EventSystemHelper::IsTouchEnabled());
    if (withTarget) {
        // The lower bound forgives rounding only, so finishing a frame early fails. The upper one
        // allows 2.5 frames plus one for each wait: Alpha has to show within 0.4 to about 0.442 s,
        // and InOut may be 5.5 frames late.
        EXPECT_GE(shown, kind.showSeconds - 1e-6);
        EXPECT_LE(shown, kind.showSeconds + (2.5 + kind.waits) * frame);
    } else {
        EXPECT_EQ(shown, 0);
    }

    w.view->Hide();
    const double hidden = w.SecondsUntil([&] { return !w.view->IsActive(); });
    EXPECT_FALSE(w.view->IsActive());
    EXPECT_TRUE(w.view->canShow);
    EXPECT_TRUE(frame::EventSystemHelper::IsTouchEnabled());
    if (withTarget) {
        EXPECT_GE(hidden, kind.hideSeconds - 1e-6);
        EXPECT_LE(hidden, kind.hideSeconds + (2.5 + kind.waits) * frame);
    } else {
        EXPECT_EQ(hidden, 0);
    }
    // One sound for Show and one for Hide, also when there was nothing to animate.
    EXPECT_EQ(w.Popups(), 2);
}

// Combine crosses the four kinds with both values of the flag, which gives eight runs. The flag is
// false in those whose name ends in Missing, such as AlphaMissing.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ViewAnimationKinds,
    ::testing::Combine(::testing::Values(KindCase{"Alpha", AddAlpha, 0.4, 0.15}, KindCase{"Slide", AddSlide, 0.4, 0.15},
                                         KindCase{"Animator", AddAnimator, 0.3, 0.2},
                                         // parts at 0, 0.1, 0.2 s, a frame after 0.3 s; out: 0.05 + 0.05 + 0.15 s
                                         KindCase{"InOut",
                                                  [](ViewAnimationWorld& w, bool target) -> frame::ui::BaseUiAnimation& {
                                                      return AddInOut(w, target);
                                                  },
                                                  0.3 + 1.0 / 60, 0.25 + 1.0 / 60, 3}),
                       ::testing::Bool()),
    [](const auto& c) { return std::string(std::get<0>(c.param).name) + (std::get<1>(c.param) ? "" : "Missing"); });

// The callback fires inside ShowAnimation, before any frame, and the fade runs on by itself. After
// 10 frames (0.167 s) the group is still below full alpha; after 40 (0.667 s) the 0.4 s fade is
// over.
TEST(ViewAnimation, CompleteImmediatelyShowsTheViewWhileTheFadeRuns) {
    ViewAnimationWorld w;
    auto& fade = static_cast<frame::ui::PopUpAlphaAnimation&>(AddAlpha(w, true));
    fade.completeImmediately = true;
    w.view->gameObject().SetActive(true);
    int completions = 0;
    fade.ShowAnimation([&] { ++completions; });
    EXPECT_EQ(completions, 1);
    w.game.Step(10);
    EXPECT_LT(w.group->alpha, 1.f);
    w.game.Step(30);
    EXPECT_EQ(w.group->alpha, 1.f);
    EXPECT_EQ(completions, 1) << "the routine's end calls nothing";
}

// The second show comes 12 frames in, halfway through the 0.4 s slide. The first callback has to
// be dropped, not called late, and 60 more frames are ample for the second run to finish.
TEST(ViewAnimation, ASecondShowRestartsAndOnlyItCompletes) {
    ViewAnimationWorld w;
    auto& slide = static_cast<frame::ui::PopUpAnimation&>(AddSlide(w, true));
    w.view->gameObject().SetActive(true);
    std::vector<int> completed;
    slide.ShowAnimation([&] { completed.push_back(1); });
    w.game.Step(12);
    slide.ShowAnimation([&] { completed.push_back(2); });
    w.game.Step(60);
    EXPECT_EQ(completed, std::vector<int>{2});
    EXPECT_EQ(w.panel->transform().localPosition, slide.endPos);
}

TEST(ViewAnimation, SlideIsOpaqueBeforeItArrives) {
    ViewAnimationWorld w;
    auto& slide = static_cast<frame::ui::PopUpAnimation&>(AddSlide(w, true));
    w.view->gameObject().SetActive(true);
    slide.ShowAnimation({});
    // The slide lasts 24 frames. Frame 20 lies between the moment alpha is full, about 0.77 of the
    // way, and the arrival, so both expectations can hold together.
    w.game.Step(20);  // t = 20/60/0.4 = 0.83: past 1/1.3
    EXPECT_EQ(w.group->alpha, 1.f);
    EXPECT_LT(w.panel->transform().localPosition.y, slide.endPos.y);
}

// A clip name the animator has no state for must not keep the view waiting forever. Completion
// comes one frame later rather than inside the call, unlike a missing animator, which completes at
// once.
TEST(ViewAnimation, AnimatorWithoutAMatchingClipCompletesNextFrame) {
    ViewAnimationWorld w;
    auto& clip = static_cast<frame::ui::PopUpAnimatorAnimation&>(AddAnimator(w, true));
    clip.inAnimation = "NoSuchClip";
    w.view->gameObject().SetActive(true);
    bool done = false;
    clip.ShowAnimation([&] { done = true; });
    EXPECT_FALSE(done);
    w.game.Step();
    EXPECT_TRUE(done);
}

TEST(ViewAnimation, StaggeredPartsStartOneIntervalApart) {
    ViewAnimationWorld w;
    auto& pop = AddInOut(w, true);
    w.view->gameObject().SetActive(true);
    pop.ShowAnimation({});
    auto scale = [&](size_t part) { return pop._objects[part]->localScale.x; };
    // The last part has to be at zero as soon as the call returns, or it would be seen at full
    // size until its turn came.
    EXPECT_EQ(scale(2), 0.f);
    w.game.Step(5);  // 0.083 s
    EXPECT_GT(scale(0), 0.f);
    EXPECT_EQ(scale(1), 0.f);
    // Frame 12 in total. The second part started at 0.1 s and has grown by now, while the group
    // must not take input until the parts are done.
    w.game.Step(7);  // 0.2 s
    EXPECT_GT(scale(1), 0.f);
    EXPECT_FALSE(pop._popUpCanvasGroup->interactable);
    w.game.Step(20);
    EXPECT_EQ(scale(2), 1.f);
    EXPECT_TRUE(pop._popUpCanvasGroup->interactable);
}

}  // namespace
