// TopbarView shows the energy, coin and gem counters and the level bar. Until the top bar is built it
// keeps only its widgets' layer stacks, so popups can raise the counters above themselves and put them
// back.
#pragma once

#include <utility>
#include <vector>

#include "frame/ui/BaseView.hpp"

namespace dunmere::economy::ui {

class TopbarView : public frame::ui::BaseView {
public:
    TopbarView() {
        canAddInOpenView = false;
        enableBackButton = false;
        isUseEventSystem = false;
    }

    struct Layer {
        int sortingOrder = 0;
        bool clickable = true;
        bool operator==(const Layer&) const = default;
    };
    Layer energy, coins, gems;

    void SetEnergyViewLayer(int order, bool clickable) { Push(energy, energyStack_, order, clickable); }
    void SetCoinsViewLayer(int order) { Push(coins, coinsStack_, order, true); }
    void SetGemsViewLayer(int order, bool clickable) { Push(gems, gemsStack_, order, clickable); }
    void EnergyRestorePreviousLayer() { Pop(energy, energyStack_); }
    void CoinsRestorePreviousLayer() { Pop(coins, coinsStack_); }
    void GemsRestorePreviousLayer() { Pop(gems, gemsStack_); }
    // A level-up popup is due only once levels are built.
    void CheckLevelUp() {}

private:
    static void Push(Layer& widget, std::vector<Layer>& stack, int order, bool clickable) {
        stack.push_back(widget);
        widget = {order, clickable};
    }
    static void Pop(Layer& widget, std::vector<Layer>& stack) {
        if (stack.empty()) return;
        widget = stack.back();
        stack.pop_back();
    }
    std::vector<Layer> energyStack_, coinsStack_, gemsStack_;
};

}  // namespace dunmere::economy::ui
