// InfoViews is the info panel of the board screen: it keeps one view per family of item kinds, shows
// exactly one of them at a time, and picks the one that fits the selected item's kind.
#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include <spdlog/spdlog.h>

#include "board/BaseItem.hpp"
#include "board/ui/InfoPanelViews.hpp"
#include "frame/Manager.hpp"

namespace dunmere::board::ui {

class InfoViews : public frame::Manager<InfoViews> {
public:
    // --- Scene data: the panel's views; the first of each kind is the one used ---
    std::vector<engine::Ref<BaseInfoView>> views;

    // The view shown now, or none.
    BaseInfoView* currentActiveInfoView() const { return currentActiveInfoView_.Get(); }

    template <typename T> T* GetView() const {
        auto it = mapInfoViews.find(std::type_index(typeid(T)));
        return it == mapInfoViews.end() ? nullptr : static_cast<T*>(it->second.Get());
    }
    // Hides the current view when it is another one, and makes T's current; false (logged) when no view
    // of the kind is registered.
    template <typename T> bool SetCurrentView() { return SetCurrentView(GetView<T>(), T::KIND); }
    // T's view, current and filled for the item; a kind never registered shows nothing (logged).
    template <typename T> void ShowView(BaseItem* item, bool isLevelTextRequired = true) {
        if (SetCurrentView<T>()) ShowCurrentView(item, isLevelTextRequired);
    }
    // T's view when it is the one shown and shows this item; none otherwise.
    template <typename T> T* ViewShowing(const BaseItem& item) const {
        T* view = GetView<T>();
        if (!view || currentActiveInfoView_.Get() != view || view->baseItem() != &item) return nullptr;
        return view;
    }
    void HideView();
    // The selection was cleared: the default hint.
    void SetActiveViewToDefaultInfo();
    // The view of the item's kind, filled for it.
    void ShowItemInfo(BaseItem& item);

protected:
    // Maps the views by kind when the panel is created, and shows the default hint.
    void OnManagerAwake() override;
    bool WantsUpdate() const override { return false; }

private:
    bool SetCurrentView(BaseInfoView* view, const char* kind);
    // Fills the current view for the item and switches it on.
    void ShowCurrentView(BaseItem* item, bool isLevelTextRequired);

    std::unordered_map<std::type_index, engine::Ref<BaseInfoView>> mapInfoViews;
    engine::Ref<BaseInfoView> currentActiveInfoView_;
};

}  // namespace dunmere::board::ui
