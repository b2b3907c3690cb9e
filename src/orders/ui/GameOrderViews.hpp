// GameOrderViews is the order strip of the board screen: the cards of the open orders in a horizontal
// scroll view, kept sorted by order state (ready orders first), with every serve button switched on or
// off together, and the placeholder shown while no card is left.
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace dunmere::engine {
class Transform;
}
namespace dunmere::engine::ui {
class RectTransform;
class ScrollRect;
class LayoutGroup;
}
namespace dunmere::frame::ui {
class ScrollRectEnsureVisible;
}

namespace dunmere::orders::ui {

class BaseOrderView;

class GameOrderViews : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::GameObject> eventIconParent;
    engine::Ref<engine::ui::RectTransform> orderViewParentTransform;  // the cards' parent
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<frame::ui::ScrollRectEnsureVisible> scrollRectEnsureVisible;
    engine::Ref<engine::GameObject> orderEmptyView;

    const std::vector<engine::Ref<BaseOrderView>>& OrderViews() const { return orderViews; }
    bool IsOrderViewEmpty() const;
    // Appends the card (it takes its place at the next sort).
    void AddOrderView(BaseOrderView& view);
    // Takes the card off the strip and destroys it; an empty strip shows the placeholder.
    void RemoveOrderView(BaseOrderView& view);
    // Sorts the cards by their order's state, highest first, cards of one state in the order they were
    // first shown (their strip rank), and lays them out in that order; with isScrollToFirst the strip
    // scrolls to its start over 0.5 s.
    void ArrangeOrders(bool isScrollToFirst);
    void SetServeButtonStatus(bool status);
    void ShowEmptyView();
    void HideEmptyView();
    // A live event's icon joins the holder beside the strip, keeping its local placement; the holder is laid
    // out at once.
    void AddEventIcon(engine::Transform& eventIconTransform);
    // After an icon left the holder: the holder is laid out at once.
    void RemoveEventIcon();
    // Scrolls until the card is centred over the duration, then runs the end action.
    void SnapToTansform(engine::ui::RectTransform& targetTransform, float duration, std::function<void()> endAction);

protected:
    bool WantsUpdate() const override { return false; }

private:
    std::vector<engine::Ref<BaseOrderView>> orderViews;
};

}  // namespace dunmere::orders::ui
