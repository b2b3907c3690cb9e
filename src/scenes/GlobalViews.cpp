/*
 * Puts a canvas and a GlobalUIManager on the given object and hangs the global views below it.
 * AddView creates each view and the small builders here, or those in scenes/global, fill it with
 * widgets. A last pass over the registry then gives the views their common sorting order and their
 * animations.
 */
#include "scenes/GlobalViews.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "frame/ui/FadeViewAnimation.hpp"
#include "frame/ui/GameQuitView.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/LoadingView.hpp"
#include "frame/ui/NoInternetView.hpp"
#include "frame/ui/TransitionView.hpp"
#include "scenes/SceneBuilding.hpp"
#include "scenes/global/DeveloperPanel.hpp"
#include "scenes/global/LoadingScreen.hpp"
#include "scenes/global/PopupLayout.hpp"
#include "scenes/global/StartupGateViews.hpp"
#include "scenes/global/ViewAnimations.hpp"
#include "scenes/UiBuilding.hpp"

namespace dunmere::scenes {

namespace {
// The fade works on a CanvasGroup, so the group is added first and linked to it; the view in turn
// is given the fade as its animation.
void BuildTransition(frame::ui::TransitionView& view) {
    AddImage(view.gameObject(), "#1E2A22");
    auto& group = view.gameObject().AddComponent<engine::ui::CanvasGroup>();
    auto& fade = view.gameObject().AddComponent<frame::ui::FadeViewAnimation>();
    fade.canvasGroup = &group;
    view.viewAnimation = &fade;
}

void BuildNoInternet(frame::ui::NoInternetView& view) {
    engine::GameObject& panel = global::Popup(view, "No Internet", "Dunmere needs a connection.\nCheck it and try again.");
    // The button keeps this Ref and not the view itself: once the view is gone, Get() gives null
    // and a click does nothing, where a captured reference would dangle.
    engine::Ref<frame::ui::NoInternetView> self(&view);
    AddButton(panel, "Retry", "Retry", {0.5f, 0}, {0, 110}, {420, 130}, "#3C8C45", [self] {
        if (auto* v = self.Get()) v->OnRetryButtonClick();
    });
}

void BuildQuit(frame::ui::GameQuitView& view) {
    engine::GameObject& panel = global::Popup(view, "Leave Dunmere?", "Your town will wait for you.");
    // Each label goes with the handler after it: "Quit" runs OnQuitClick and "Stay" runs
    // OnNotNowClick.
    global::AddChoices(panel, view, "Quit", &frame::ui::GameQuitView::OnQuitClick, "Stay",
                       &frame::ui::GameQuitView::OnNotNowClick);
}
}  // namespace

void BuildGlobalViews(engine::GameObject& g) {
    // Unlike the town's canvas, this one is given no camera, so it does not depend on the main
    // scene's cameras.
    MakeCanvas(g, GLOBAL_CANVAS_ORDER);
    auto& registry = g.AddComponent<frame::ui::GlobalUIManager>();
    global::BuildCheckPointView(g, registry);
    global::BuildLoadingScreen(AddView<frame::ui::LoadingView>(g, registry, "LoadingView", true));
    BuildTransition(AddView<frame::ui::TransitionView>(g, registry, "TransitionView", false));
    BuildNoInternet(AddView<frame::ui::NoInternetView>(g, registry, "NoInternetView", false));
    BuildQuit(AddView<frame::ui::GameQuitView>(g, registry, "GameQuitView", false));
    global::BuildInGameLoading(AddView<frame::ui::InGameLoadingView>(g, registry, "InGameLoadingView", false));
    global::BuildStartupGateViews(g, registry);
    // Has to stay last, as it reaches only the views registered by now. AttachViewAnimation
    // receives the object's name, so renaming a view above changes what it is given.
    for (auto& view : registry.views) {
        view->sortingOrder = GLOBAL_CANVAS_ORDER;
        global::AttachViewAnimation(*view, view->gameObject().name());
    }
}

}  // namespace dunmere::scenes
