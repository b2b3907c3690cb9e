#include "liveops/ui/ShopView.hpp"

#include <algorithm>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "liveops/ui/CurrencyPurchaseIAPCard.hpp"
#include "liveops/ui/ShopEnergyCard.hpp"
#include "liveops/ui/ShopEnergyChestCard.hpp"

namespace dunmere::liveops::ui {

namespace {
// The stacking order of the sections, top first; the hot-sale stall is the daily deal.
constexpr ShopSection STACK[] = {ShopSection::HotSale, ShopSection::DailyDeal, ShopSection::Gems, ShopSection::Energy};
}  // namespace

ShopView* ShopView::Current() {
    const auto* registry = frame::ui::MainUIManager::Instance();
    return registry ? registry->GetView<ShopView>() : nullptr;
}

int ShopView::SectionOrder(ShopSection section) {
    const auto* at = std::find(std::begin(STACK), std::end(STACK), section);
    return int(at - std::begin(STACK));
}

void ShopView::OnViewAwake() {
    blockRayCast = true;
    manageQueue = false;
    showTopbar = true;
    showEnergy = showCoins = showGems = true;
}

void ShopView::Show(std::function<void()> callback) {
    if (callback) callback();
    Show(ShopSection::None);
}

void ShopView::Show(ShopSection section) {
    FillCards();
    BaseView::Show();
    // The stalls may have changed size; the anchors are measured on the rebuilt stack.
    if (auto* content = scrollContent.Get())
        if (auto* rect = engine::ui::RectTransform::Of(*content)) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    ScrollTo(section, SCROLL_SECONDS);
}

void ShopView::FillCards() {
    for (const auto& card : gemsPurchaseCards)
        if (auto* c = card.Get()) c->Fill();
    engine::Ref<ShopView> self(this);
    if (auto* energy = shopEnergyPurchaseView.Get()) {
        energy->Show(
            [self] {
                if (auto* shop = self.Get(); shop && shop->energyChestCard) shop->energyChestCard->Refresh();
            },
            [self] {
                if (auto* shop = self.Get()) shop->ScrollTo(ShopSection::Gems, SCROLL_SECONDS);
            });
    }
    if (auto* chest = energyChestCard.Get()) chest->Refresh();
    // A stall's refill may show or hide its panel, so it runs before the scroll measures the content.
    for (const auto& action : sectionShowActions_) action();
}

void ShopView::ScrollTo(ShopSection section, float duration) {
    auto* scroll = scrollRect.Get();
    if (!scroll) return;
    const auto found = sectionIndexMap.find(section);
    engine::ui::RectTransform* anchor = found == sectionIndexMap.end() ? nullptr : found->second.Get();
    // A section the shop has no anchor for (or an anchor whose panel is hidden) opens the shop at the top.
    if (!anchor || !anchor->gameObject().activeInHierarchy()) return scroll->ScrollToTop(duration);
    scroll->CenterOnItem(*anchor, duration);
}

engine::GameObject& ShopView::AddSection(ShopSection section, float height, std::function<void()> onShopShow) {
    engine::GameObject* content = scrollContent.Get();
    if (!content) content = &gameObject();
    engine::GameObject* panel = engine::ui::CreateUIObject(content, "Section" + std::to_string(int(section)));
    auto& element = panel->AddComponent<engine::ui::LayoutElement>();
    element.preferredHeight = height;
    element.minHeight = height;
    sectionIndexMap[section] = engine::ui::RectTransform::Of(*panel);
    // Keep the stack in section order whatever order the features add their sections in.
    const int order = SectionOrder(section);
    const auto at = std::upper_bound(stack_.begin(), stack_.end(), order, [](int o, const auto& entry) { return o < entry.first; });
    stack_.insert(at, {order, engine::Ref<engine::GameObject>(panel)});
    int index = 0;
    for (const auto& entry : stack_)
        if (auto* g = entry.second.Get()) g->SetSiblingIndex(index++);
    if (onShopShow) sectionShowActions_.push_back(std::move(onShopShow));
    return *panel;
}

}  // namespace dunmere::liveops::ui
