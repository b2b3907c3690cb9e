#include "frame/ui/MainUIManager.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "frame/ui/HomeNeighbours.hpp"
#include "frame/ui/HomeView.hpp"

namespace dunmere::frame::ui {

void MainUIManager::AddNewView(BaseView* view) {
    if (!view) return;
    MapNewView(view);
    AddInChild(view);
}

void MainUIManager::AddInChild(BaseView* view) {
    if (!view || !viewParent) return;
    // Placed without keeping its world position: its layout is relative to the new parent.
    const engine::Vec3 local = view->transform().localPosition;
    view->gameObject().SetParent(viewParent.Get());
    view->transform().localPosition = local;
}

void MainUIManager::ShowViews() {
    HomeNeighbours::ShowTopbar();
    ShowView<HomeView>();
}

}  // namespace dunmere::frame::ui
