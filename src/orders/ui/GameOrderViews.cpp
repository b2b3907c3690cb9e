#include "orders/ui/GameOrderViews.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/ui/ScrollRectEnsureVisible.hpp"
#include "orders/OrderServices.hpp"
#include "orders/ui/BaseOrderView.hpp"

namespace dunmere::orders::ui {

namespace {
constexpr float SCROLL_TO_FIRST_SECONDS = 0.5f;

// What the strip is sorted by, read once per card rather than at every comparison.
struct Placed {
    BaseOrderView* card;
    int state;
    int stripOrder;
};

Placed PlacedOf(BaseOrderView* card) {
    const auto& order = card->Order();
    return {card, order ? int(order->OrderState()) : -1, order ? order->stripOrder : 0};
}

// Higher states first; within a state the order shown first, so a restart, which shows the saved orders
// generator by generator, puts the cards back where they stood.
bool StandsBefore(const Placed& a, const Placed& b) {
    if (a.state != b.state) return a.state > b.state;
    return a.stripOrder < b.stripOrder;
}

// The card at `index` among its siblings, without searching them.
bool IsAtSiblingIndex(const engine::GameObject& card, size_t index) {
    const engine::GameObject* parent = card.parent();
    if (!parent) return card.GetSiblingIndex() == int(index);
    const auto& siblings = parent->children();
    return index < siblings.size() && siblings[index].get() == &card;
}
}  // namespace

bool GameOrderViews::IsOrderViewEmpty() const {
    return std::none_of(orderViews.begin(), orderViews.end(), [](const auto& v) { return v.Get() != nullptr; });
}

void GameOrderViews::AddOrderView(BaseOrderView& view) {
    orderViews.emplace_back(&view);
    HideEmptyView();
}

void GameOrderViews::RemoveOrderView(BaseOrderView& view) {
    std::erase_if(orderViews, [&](const auto& v) { return v.Get() == &view || !v.Get(); });
    view.gameObject().Destroy();
    if (IsOrderViewEmpty()) ShowEmptyView();
}

void GameOrderViews::ArrangeOrders(bool isScrollToFirst) {
    std::vector<Placed> placed;
    placed.reserve(orderViews.size());
    for (const auto& view : orderViews)
        if (auto* card = view.Get()) placed.push_back(PlacedOf(card));
    // Stable: cards of equal state and rank keep their order.
    std::stable_sort(placed.begin(), placed.end(), StandsBefore);
    orderViews.assign(placed.size(), {});
    bool moved = false;
    for (size_t i = 0; i < placed.size(); ++i) {
        orderViews[i] = placed[i].card;
        engine::GameObject& card = placed[i].card->gameObject();
        if (IsAtSiblingIndex(card, i)) continue;
        card.SetSiblingIndex(int(i));
        moved = true;
    }
    // Every change of a board count sorts the strip; the row is laid out again, before the next draw, only
    // when a card changed places.
    if (auto* parent = orderViewParentTransform.Get(); parent && moved) engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*parent);
    if (!isScrollToFirst || orderViews.empty()) return;
    if (auto* scroll = scrollRectEnsureVisible.Get()) scroll->ScrollToFirst(SCROLL_TO_FIRST_SECONDS);
}

void GameOrderViews::SetServeButtonStatus(bool status) {
    for (const auto& view : orderViews)
        if (auto* card = view.Get()) card->SetServeButtonStatus(status);
}

void GameOrderViews::ShowEmptyView() {
    if (auto* empty = orderEmptyView.Get()) empty->SetActive(true);
}

void GameOrderViews::HideEmptyView() {
    if (auto* empty = orderEmptyView.Get()) empty->SetActive(false);
}

void GameOrderViews::AddEventIcon(engine::Transform& eventIconTransform) {
    services::AddRightSideIcon(eventIconTransform);
    RemoveEventIcon();
}

void GameOrderViews::RemoveEventIcon() {
    auto* holder = eventIconParent.Get();
    if (auto* rect = holder ? engine::ui::RectTransform::Of(*holder) : nullptr) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void GameOrderViews::SnapToTansform(engine::ui::RectTransform& targetTransform, float duration, std::function<void()> endAction) {
    if (auto* scroll = scrollRectEnsureVisible.Get()) return scroll->CenterOnItem(targetTransform, duration, std::move(endAction));
    if (endAction) endAction();
}

}  // namespace dunmere::orders::ui
