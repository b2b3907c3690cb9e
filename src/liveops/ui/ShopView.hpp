// ShopView is the shop: one scrolling popup of the town registry whose sections (the hot-sale stall, the gem
// packs, the energy card and the energy chest) stack in its scroll content, each behind an anchor it can be
// opened at. Features outside the shop add their stall with AddSection when the scene is built.
//
//   ShopView::Current()->Show(ShopSection::Gems);
//   auto& stall = shop.AddSection(ShopSection::HotSale, 700, [] { /* refill on every opening */ });
#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/ui/RectTransform.hpp"
#include "frame/ui/BaseView.hpp"
#include "frame/ui/ScrollRectEnsureVisible.hpp"
#include "liveops/ShopSection.hpp"

namespace dunmere::liveops::ui {

class CurrencyPurchaseIAPCard;
class ShopEnergyCard;
class ShopEnergyChestCard;

class ShopView : public frame::ui::BaseView {
public:
    static constexpr float SCROLL_SECONDS = 0.5f;

    // The shop of the town registry; none before the town scene is built.
    static ShopView* Current();

    // --- Scene data ---
    engine::Ref<frame::ui::ScrollRectEnsureVisible> scrollRect;
    // Where the sections stack, top to bottom, in the order of SectionOrder.
    engine::Ref<engine::GameObject> scrollContent;
    engine::Ref<ShopEnergyCard> shopEnergyPurchaseView;
    engine::Ref<ShopEnergyChestCard> energyChestCard;
    std::vector<engine::Ref<CurrencyPurchaseIAPCard>> gemsPurchaseCards;
    // Each section's anchor in the scroll content; a section without one opens the shop at the top.
    std::map<ShopSection, engine::Ref<engine::ui::RectTransform>> sectionIndexMap;

    // Fills the cards, opens the shop and centres the section's anchor over SCROLL_SECONDS.
    void Show(ShopSection section);
    // Opening without a section opens at the top.
    void Show(std::function<void()> callback = {}) override;
    // Centres the section's anchor (the top when it has none) over the given time; at once when it is 0.
    void ScrollTo(ShopSection section, float duration);

    // Adds a section panel of the given height at its section's place in the scroll content and maps it as
    // that section's anchor (a later call for the same section replaces the anchor). onShopShow runs at
    // every opening, after the shop's own cards are filled and before the scroll.
    engine::GameObject& AddSection(ShopSection section, float height, std::function<void()> onShopShow = {});

    // The order the sections stack in (a section not listed goes last).
    static int SectionOrder(ShopSection section);

protected:
    void OnViewAwake() override;

private:
    void FillCards();
    std::vector<std::function<void()>> sectionShowActions_;
    std::vector<std::pair<int, engine::Ref<engine::GameObject>>> stack_;  // the section panels, in stacking order
};

}  // namespace dunmere::liveops::ui
