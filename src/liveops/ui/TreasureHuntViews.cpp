/*
 * Builds the hunt's object trees in code and wires the references that the view components work
 * with. Both popups start from PopupView, which makes the veil, the panel and the close button;
 * BuildChain then adds anchors, cards and arrows, in that order, because later children are drawn
 * over earlier ones. PLACES drives the whole layout: anchors and cards use its entries directly
 * and arrows sit halfway between neighbours. Button callbacks look their target up when pressed
 * instead of holding a raw pointer.
 */
#include "liveops/ui/TreasureHuntViews.hpp"

#include <array>
#include <string>

#include "data/PurchaseButtonFaces.hpp"
#include "economy/BasePurchaseButton.hpp"
#include "economy/ui/PurchaseButtonViews.hpp"
#include "economy/ui/RewardWidgets.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "liveops/ui/TreasureHuntButton.hpp"
#include "liveops/ui/TreasureHuntCardView.hpp"
#include "liveops/ui/TreasureHuntEndView.hpp"
#include "liveops/ui/TreasureHuntView.hpp"
#include "liveops/ui/TownEventButton.hpp"
#include "liveops/ui/TreasurePurchaseButton.hpp"
#include "liveops/TreasureHuntManager.hpp"
#include "scenes/UiBuilding.hpp"

namespace dunmere::liveops::ui {

namespace {
using namespace scenes;
using namespace scenes::town_palette;
using engine::Vec2;

// Neighbouring places lie 456 apart across and 440 down, so cards of this size leave gaps of 56
// and 50. A larger card needs wider PLACES.
constexpr Vec2 CARD_SIZE{400, 390};
constexpr int REWARDS_PER_CARD = 3;
// The winding path of the six places, from the panel's centre: left to right, down, right to left, down, left to right.
constexpr std::array<Vec2, 6> PLACES{{{-228, 430}, {228, 430}, {228, -10}, {-228, -10}, {-228, -450}, {228, -450}}};
// Entry k points from place k to place k + 1, so it must change together with PLACES and stay one
// entry shorter: BuildChain reads PLACES[k + 1].
constexpr std::array<const char*, 5> ARROWS{"emoji:➡️", "emoji:⬇️", "emoji:⬅️", "emoji:⬇️", "emoji:➡️"};

// Returns its argument, so an object can be switched off inside the expression that creates it.
engine::GameObject* Inactive(engine::GameObject* g) {
    g->SetActive(false);
    return g;
}

// A view under the registry that fills the screen, with a dim veil and a framed paper panel at its centre.
template <typename V>
V& PopupView(frame::ui::MainUIManager& registry, const frame::ui::HomeView& home, const char* name, Vec2 panelSize,
             engine::GameObject*& panel) {
    engine::GameObject* g = engine::ui::CreateUIObject(&registry.gameObject(), name);
    engine::ui::RectTransform::Of(*g)->Stretch();
    g->SetActive(false);
    V& view = g->AddComponent<V>();
    view.blockRayCast = true;
    view.manageQueue = true;
    view.sortingOrder = home.sortingOrder;
    AddImage(*FullScreen(*g, "Veil"), "#0000008C");
    panel = UiChild(*g, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, panelSize);
    AddImage(*panel, "#8A5A2B", "panel.png").raycastTarget = true;
    // The paper is 28 smaller than the panel in each direction, which leaves a border of 14 of the
    // panel's own colour on each side.
    AddImage(*UiChild(*panel, "Paper", {0, 0}, {1, 1}, {0, 0}, {-28, -28}), PAPER, "panel.png").raycastTarget = false;
    // The callback holds a Ref and tests it on each press, so it does nothing once the view is
    // gone or already inactive.
    engine::Ref<V> self(&view);
    AddButton(*panel, "Close", "X", {1, 1}, {-70, -70}, {100, 100}, "#D9634C", [self] {
        if (auto* v = self.Get(); v && v->IsActive()) v->Hide();
    });
    return view;
}

// Each background has its own CanvasGroup, so the opacity of one can change without touching the
// other or the card's content.
engine::ui::CanvasGroup& Background(engine::GameObject& card, const char* name, const std::string& colour) {
    engine::GameObject* g = FullScreen(card, name);
    AddImage(*g, colour, "panel.png").raycastTarget = false;
    return g->AddComponent<engine::ui::CanvasGroup>();
}

// The backgrounds are made first so that the rewards and the purchase buttons lie on top of them.
// The card stays inactive until the popup's Show gives it data.
TreasureHuntCardView& BuildCard(engine::GameObject& panel, TreasureHuntView& popup, int place,
                                const data::PurchaseButtonFaces& faces) {
    engine::GameObject* g = Inactive(UiChild(panel, "Card" + std::to_string(place), {0.5f, 0.5f}, {0.5f, 0.5f},
                                             PLACES[place], CARD_SIZE));
    auto& card = g->AddComponent<TreasureHuntCardView>();
    card.popup = &popup;
    card.regularCard = &Background(*g, "RegularCard", "#E8D3A8");
    card.currentCard = &Background(*g, "CurrentCard", "#FFD45C");
    card.glowParticleGO = Inactive(&AddPicture(*g, {0.5f, 1}, {0, -40}, {120, 120}, "#FFFFFF", "emoji:✨").gameObject());
    for (int i = 0; i < REWARDS_PER_CARD; ++i) {
        // The offsets are -130, 0 and 130; with slots 120 wide that leaves 10 between them.
        engine::GameObject* slot = Inactive(UiChild(*g, "Reward" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f},
                                                    {(i - 1) * 130.f, 60}, {120, 170}));
        auto& reward = slot->AddComponent<economy::ui::RewardView>();
        reward._rewardImage = &AddPicture(*slot, {0.5f, 1}, {0, -55}, {100, 100}, "#FFFFFF");
        auto& amount = AddLine(*slot, {0.5f, 0}, {0, 30}, {130, 56}, 40, INK);
        amount.bold = true;
        reward._rewardText = &amount;
        card.rewardViews.emplace_back(&reward);
    }
    auto& buttons = economy::ui::PurchaseButtonViews::Build(*g, faces, {0, -120});
    card.buttonController = &buttons;
    for (auto& [kind, button] : buttons._buttons) {
        auto* purchase = button.Get();
        if (!purchase) continue;
        engine::GameObject& plate = purchase->gameObject();
        // No animator is assigned here, so the lock works without motion and an unlock takes
        // effect at once.
        auto& lock = plate.AddComponent<TreasurePurchaseButton>();
        lock.button = plate.GetComponent<engine::ui::Button>();
        engine::GameObject* veil = FullScreen(plate, "Lock");
        // The veil lets presses through; what stops them on a locked card is the button's
        // interactable flag, not this image.
        AddImage(*veil, "#5A4A3A8C").raycastTarget = false;
        // In the plate's corner, so the price stays readable on a waiting card.
        AddPicture(*veil, {1, 1}, {-6, -6}, {faces.height * 0.5f, faces.height * 0.5f}, "#FFFFFF", "emoji:🔒");
        lock._lockGO = veil;
    }
    return card;
}

TreasureHuntView& BuildChain(frame::ui::MainUIManager& registry, const frame::ui::HomeView& home) {
    engine::GameObject* panel = nullptr;
    auto& view = PopupView<TreasureHuntView>(registry, home, "TreasureHuntView", {1000, 1560}, panel);
    AddLine(*panel, {0.5f, 1}, {0, -90}, {700, 90}, 64, INK).SetText("TREASURE HUNT");
    AddPicture(*panel, {0.5f, 1}, {-200, -170}, {56, 56}, "#FFFFFF", "emoji:⏰");
    view.timerText = &AddLine(*panel, {0.5f, 1}, {30, -170}, {380, 60}, 44, SOFT_INK);
    // Centred 90 below the panel's middle, the path reaches from 560 down to -740, which leaves
    // 220 at the top of the 1560 high panel for the title and the countdown.
    engine::GameObject* path = UiChild(*panel, "Path", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -90}, {1000, 1300});
    // Loaded once and shared by all the cards.
    const data::PurchaseButtonFaces faces = data::PurchaseButtonFaces::Load(data::PurchaseButtonFaces::FILE_NAME);
    for (int place = 0; place < static_cast<int>(PLACES.size()); ++place) {
        // Anchors are separate objects because the cards move: cardViews is reordered after a
        // purchase, while cardPositions keeps the fixed targets in path order.
        engine::GameObject* anchor = UiChild(*path, "Place" + std::to_string(place), {0.5f, 0.5f}, {0.5f, 0.5f}, PLACES[place], {10, 10});
        view.cardPositions.emplace_back(engine::ui::RectTransform::Of(*anchor));
    }
    for (int place = 0; place < static_cast<int>(PLACES.size()); ++place) view.cardViews.emplace_back(&BuildCard(*path, view, place, faces));
    // Over the cards, so the way from one to the next stays in sight.
    for (size_t k = 0; k < ARROWS.size(); ++k) {
        // Places 0 and 1 give (0, 430), the middle of the gap between the two cards. The arrow is
        // 72 wide and the gap only 56, so it overlaps both card edges and has to be created after
        // them.
        const Vec2 middle = (PLACES[k] + PLACES[k + 1]) * 0.5f;
        engine::GameObject* arrow = Inactive(UiChild(*path, "Arrow" + std::to_string(k), {0.5f, 0.5f}, {0.5f, 0.5f}, middle, {72, 72}));
        AddImage(*arrow, "#FFFFFF", ARROWS[k]).raycastTarget = false;
        view.arrowGOList.emplace_back(&arrow->AddComponent<engine::ui::CanvasGroup>());
    }
    return view;
}

TreasureHuntEndView& BuildEnd(frame::ui::MainUIManager& registry, const frame::ui::HomeView& home) {
    engine::GameObject* panel = nullptr;
    auto& view = PopupView<TreasureHuntEndView>(registry, home, "TreasureHuntEndView", {900, 760}, panel);
    AddLine(*panel, {0.5f, 1}, {0, -110}, {700, 90}, 64, INK).SetText("ALL FOUND!");
    AddPicture(*panel, {0.5f, 0.5f}, {0, 40}, {260, 260}, "#FFFFFF", "emoji:🏆");
    AddLine(*panel, {0.5f, 0}, {0, 200}, {780, 120}, 40, SOFT_INK)
        .SetText("Every treasure of today is yours. A new hunt comes on its next day.");
    // Continue does the same as the panel's close button; the IsActive test makes a press on an
    // already hidden popup do nothing.
    engine::Ref<TreasureHuntEndView> self(&view);
    AddButton(*panel, "Continue", "CONTINUE", {0.5f, 0}, {0, 90}, {380, 120}, "#5DBB4A", [self] {
        if (auto* v = self.Get(); v && v->IsActive()) v->Hide();
    });
    return view;
}

TreasureHuntButton& BuildButton(frame::ui::MainUIManager& registry) {
    // The component is the button's target, so it is found through the object once it is added.
    auto face = TownEventButton::Build(registry.gameObject(), "TreasureHuntButton", "#FFD45C", "emoji:🗺️", [] {
        if (auto* button = TreasureHuntManager::TreasureHuntButton()) button->OnButtonClick();
    });
    engine::GameObject* g = face.object;
    auto& button = g->AddComponent<TreasureHuntButton>();
    button.timerText = face.timerText;
    // The dot takes no raycasts, so a tap on that corner still reaches the button beneath.
    engine::GameObject* dot = UiChild(*g, "Notify", {1, 1}, {1, 1}, {-18, -18}, {36, 36});
    AddImage(*dot, "#E53935", "circle.png").raycastTarget = false;
    button.notifyIcon = dot;
    return button;
}

}  // namespace

// Each call creates a new set of objects under the registry; nothing is looked up or reused.
TreasureHuntViews TreasureHuntViews::Build(frame::ui::MainUIManager& registry, const frame::ui::HomeView& home) {
    TreasureHuntViews views;
    views.button = &BuildButton(registry);
    views.view = &BuildChain(registry, home);
    views.endView = &BuildEnd(registry, home);
    return views;
}

}  // namespace dunmere::liveops::ui
