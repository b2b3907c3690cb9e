#include "scenes/GlobalViews.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "frame/ui/FadeViewAnimation.hpp"
#include "frame/ui/GameQuitView.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/LoadingView.hpp"
#include "frame/ui/NoInternetView.hpp"
#include "frame/ui/TransitionView.hpp"
#include "scenes/SceneBuilding.hpp"
#include "scenes/global/LoadingScreen.hpp"
#include "scenes/global/ViewAnimations.hpp"
#include "scenes/UiBuilding.hpp"

namespace dunmere::scenes {

namespace {
// A dimmed backdrop with a panel in the middle; returns the panel.
engine::GameObject& Popup(frame::ui::BaseView& view, const std::string& title, const std::string& body) {
    AddImage(view.gameObject(), "#000000A0");
    engine::GameObject* panel = UiChild(view.gameObject(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {860, 640});
    AddImage(*panel, "#F4E9D0");
    AddLabel(*UiChild(*panel, "Title", {0.5f, 1}, {0.5f, 1}, {0, -90}, {780, 110}), title, 64, "#4A3520").bold = true;
    AddLabel(*UiChild(*panel, "Body", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {760, 220}), body, 44, "#4A3520");
    return *panel;
}

void BuildTransition(frame::ui::TransitionView& view) {
    AddImage(view.gameObject(), "#1E2A22");
    auto& group = view.gameObject().AddComponent<engine::ui::CanvasGroup>();
    auto& fade = view.gameObject().AddComponent<frame::ui::FadeViewAnimation>();
    fade.canvasGroup = &group;
    view.viewAnimation = &fade;
}

void BuildNoInternet(frame::ui::NoInternetView& view) {
    engine::GameObject& panel = Popup(view, "No Internet", "Dunmere needs a connection.\nCheck it and try again.");
    engine::Ref<frame::ui::NoInternetView> self(&view);
    AddButton(panel, "Retry", "Retry", {0.5f, 0}, {0, 110}, {420, 130}, "#3C8C45", [self] {
        if (auto* v = self.Get()) v->OnRetryButtonClick();
    });
}

void BuildQuit(frame::ui::GameQuitView& view) {
    engine::GameObject& panel = Popup(view, "Leave Dunmere?", "Your town will wait for you.");
    engine::Ref<frame::ui::GameQuitView> self(&view);
    AddButton(panel, "Quit", "Quit", {0.5f, 0}, {-200, 110}, {340, 130}, "#B3362E", [self] {
        if (auto* v = self.Get()) v->OnQuitButtonClick();
    });
    AddButton(panel, "Stay", "Stay", {0.5f, 0}, {200, 110}, {340, 130}, "#3C8C45", [self] {
        if (auto* v = self.Get()) v->OnCancelButtonClick();
    });
}
}  // namespace

void BuildGlobalViews(engine::GameObject& g) {
    MakeCanvas(g, GLOBAL_CANVAS_ORDER);
    auto& registry = g.AddComponent<frame::ui::GlobalUIManager>();
    global::BuildLoadingScreen(AddView<frame::ui::LoadingView>(g, registry, "LoadingView", true));
    BuildTransition(AddView<frame::ui::TransitionView>(g, registry, "TransitionView", false));
    BuildNoInternet(AddView<frame::ui::NoInternetView>(g, registry, "NoInternetView", false));
    BuildQuit(AddView<frame::ui::GameQuitView>(g, registry, "GameQuitView", false));
    for (auto& view : registry.views) {
        view->sortingOrder = GLOBAL_CANVAS_ORDER;
        global::AttachViewAnimation(*view, view->gameObject().name());
    }
}

}  // namespace dunmere::scenes
