// UIManager<T> is a registry of views found by their exact run-time type (a view of a derived type is
// not found under its base type). It maps its views once, when it starts.
#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "frame/Manager.hpp"
#include "frame/ui/BaseView.hpp"

namespace dunmere::frame::ui {

template <typename T>
class UIManager : public Manager<T> {
public:
    // The registry's views (scene data), mapped in list order when the registry starts.
    std::vector<engine::Ref<BaseView>> views;

    template <typename V> V* GetView() const {
        auto it = mapViews_.find(std::type_index(typeid(V)));
        return it == mapViews_.end() ? nullptr : static_cast<V*>(it->second.Get());
    }
    template <typename V> void ShowView() const {
        if (V* v = GetView<V>()) v->Show();
    }
    template <typename V> void HideView() const {
        if (V* v = GetView<V>(); v && v->IsActive()) v->Hide();
    }
    // Removes the registration of the view's type, whichever view holds it.
    void RemoveView(BaseView* view) {
        if (view) mapViews_.erase(std::type_index(typeid(*view)));
    }

protected:
    // Registers a view under its type unless that type is taken; only a registered view is initialised.
    void MapNewView(BaseView* view) {
        if (!view) return;
        const std::type_index type(typeid(*view));
        if (auto it = mapViews_.find(type); it != mapViews_.end() && it->second) return;
        view->Init();
        mapViews_[type] = engine::Ref<BaseView>(view);
    }
    // Runs after the views are mapped, once, when the registry starts.
    virtual void OnRegistryStarted() {}
    bool WantsUpdate() const override { return false; }

private:
    void OnManagerAwake() final {
        for (const auto& v : views) MapNewView(v.Get());
        OnRegistryStarted();
    }

    std::unordered_map<std::type_index, engine::Ref<BaseView>> mapViews_;
};

}  // namespace dunmere::frame::ui
