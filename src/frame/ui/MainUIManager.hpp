// MainUIManager is the registry of the town's views and of the views shared by town and board (home,
// top bar, toasts, shop, popups). It lives in the town scene, which stays loaded.
#pragma once

#include "frame/ui/UIManager.hpp"

namespace dunmere::frame::ui {

class MainUIManager : public UIManager<MainUIManager> {
public:
    // Where views made at run time are placed.
    engine::Ref<engine::GameObject> viewParent;

    // Registers a view made at run time (unless its type is taken) and places it under viewParent.
    void AddNewView(BaseView* view);
    // Only places the view under viewParent (views that are not looked up by type).
    void AddInChild(BaseView* view);
    // Shows the top bar, then the home view.
    void ShowViews();

protected:
    // The town registry starts the shared lists afresh: views that entered them before it no longer count.
    void OnRegistryStarted() override { BaseView::ResetViewLists(); }
};

}  // namespace dunmere::frame::ui
