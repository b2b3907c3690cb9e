/*
 * Assembles offer popups and countdown buttons in code and returns each one inactive, with its
 * texts, pictures and buttons already connected to the component that drives it. The bundle's
 * offerId is copied into both the popup and the button, and that shared id is what ties them to
 * one offer. The time left, the price and the amount still available start as empty labels;
 * nothing here writes them. The two button makers differ only in the look they pass to MakeButton,
 * so a change there reaches the home screen and the board alike.
 */
#include "scenes/main/OfferViews.hpp"

#include "board/ui/BoardIconPanel.hpp"
#include "economy/IapPurchaseButton.hpp"
#include "economy/ui/RewardWidgets.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/ui/anim/ButtonClickAnimation.hpp"
#include "liveops/offers/DynamicIAPOfferButton.hpp"
#include "liveops/offers/DynamicIAPOfferView.hpp"
#include "liveops/offers/IAPOfferRewardData.hpp"
#include "scenes/MainScene.hpp"
#include "scenes/UiBuilding.hpp"
#include "scenes/global/PopupLayout.hpp"
#include "scenes/global/ViewAnimations.hpp"

namespace dunmere::scenes::main {

namespace {
using engine::ui::RectTransform;
using liveops::offers::DynamicIAPOfferButton;
using liveops::offers::DynamicIAPOfferView;
using liveops::offers::IAPOfferRewardData;

constexpr const char* BUY_GREEN = "#3C8C45";
constexpr const char* RIBBON = "#D8443A";
constexpr float REWARD_SIDE = 200, REWARD_SPACING = 24;

// Gives the view an image and a text to fill but no content, and leaves it inactive, so a widget
// without a reward does not show. In the 250 high tile the picture is 144 wide and raised 22 above
// the middle, which keeps it clear of the text along the bottom edge.
economy::ui::RewardView& AddRewardWidget(engine::GameObject& row, const std::string& name) {
    engine::GameObject* g = engine::ui::CreateUIObject(&row, name);
    RectTransform::Of(*g)->SetSizeDelta({REWARD_SIDE, REWARD_SIDE + 50});
    AddImage(*g, "#FFFFFF80", "panel.png").raycastTarget = false;
    auto& view = g->AddComponent<economy::ui::RewardView>();
    view._rewardImage = &AddPicture(*g, {0.5f, 0.5f}, {0, 22}, {REWARD_SIDE * 0.72f, REWARD_SIDE * 0.72f}, "#FFFFFF");
    view._rewardText = &AddLine(*g, {0.5f, 0}, {0, 34}, {REWARD_SIDE, 60}, 44, global::POPUP_INK);
    g->SetActive(false);
    return view;
}
}  // namespace

DynamicIAPOfferView* MakeOfferView(engine::GameObject& parent, const IAPOfferRewardData& bundle) {
    engine::GameObject* object = engine::ui::CreateUIObject(&parent, "DynamicIAPOfferView " + bundle.title);
    RectTransform::Of(*object)->Stretch();
    auto& view = object->AddComponent<DynamicIAPOfferView>();
    view.offerId = bundle.offerId;
    view.blockRayCast = true;
    view.sortingOrder = MAIN_CANVAS_ORDER;
    view.showTopbar = view.showGems = view.showCoins = view.showEnergy = true;

    engine::GameObject& panel = global::Popup(view, bundle.title, "", {920, 1180});
    AddButton(panel, "Close", "X", {1, 1}, {-70, -70}, {100, 100}, "#B3362E", [self = engine::Ref<DynamicIAPOfferView>(&view)] {
        if (auto* v = self.Get()) v->Hide();
    });
    AddPicture(panel, {0.5f, 1}, {0, -290}, {260, 260}, "#FFFFFF", bundle.icon).raycastTarget = false;

    engine::GameObject* ribbon = UiChild(panel, "Timer", {0.5f, 1}, {0.5f, 1}, {0, -470}, {420, 84});
    AddImage(*ribbon, RIBBON).raycastTarget = false;
    view.timerText = &AddLabel(*ribbon, "", 48);
    view.timerText->bold = true;

    // A bundle without rewards still gets one hidden widget, so rewardViews has at least one
    // entry. The count also sets the row's width: three rewards make (200 + 24) * 3 = 672.
    const size_t widgets = std::max<size_t>(bundle.rewards.size(), 1);
    engine::GameObject* row = UiChild(panel, "Rewards", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60},
                                      {(REWARD_SIDE + REWARD_SPACING) * float(widgets), REWARD_SIDE + 50});
    auto& layout = row->AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.spacing = REWARD_SPACING;
    layout.childAlignment = engine::ui::TextAnchor::MiddleCenter;
    // The group only places the widgets; with control and expansion off they keep the size
    // AddRewardWidget gave them.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    for (size_t i = 0; i < widgets; ++i) view.rewardViews.emplace_back(&AddRewardWidget(*row, "Reward" + std::to_string(i)));

    view.availableText = &AddLine(panel, {0.5f, 0}, {0, 330}, {700, 70}, 48, global::POPUP_INK);

    // The press is the purchase button's own (bound when it wakes).
    auto& buy = AddButton(panel, "Buy", "", {0.5f, 0}, {0, 170}, {460, 150}, BUY_GREEN, [] {});
    buy.gameObject().AddComponent<frame::ui::anim::ButtonClickAnimation>();
    auto& purchase = buy.gameObject().AddComponent<economy::IapPurchaseButton>();
    // The button was made with an empty caption, and its text child becomes the place for the
    // store price.
    purchase.iapPriceText = buy.gameObject().GetComponentInChildren<engine::ui::Text>(true);
    view.purchaseButton = &purchase;

    global::AttachViewAnimation(view, "DynamicIAPOfferView");
    // Hidden last, once the view, its purchase button and its animation are all attached.
    object->SetActive(false);
    return &view;
}

namespace {

// The countdown button's look at one size: the bundle's picture over the ribbon with the time left.
struct OfferButtonLook {
    engine::Vec2 size;
    // pictureFromTop runs from the tile's top edge down to the picture's centre, not to its upper
    // edge; ribbon is the plate's height.
    float picture, pictureFromTop, ribbon, font;
};
// In the 170 high tile the picture covers 7 to 117 from the top and the ribbon starts at 125, so
// picture, pictureFromTop and ribbon have to change together.
constexpr OfferButtonLook HOME_BUTTON{{150, 170}, 110, 62, 46, 30};
// One tile of the board's icon panel.
constexpr OfferButtonLook BOARD_BUTTON{board::ui::BoardIconPanel::TILE_SIZE, 52, 28, 28, 24};

DynamicIAPOfferButton* MakeButton(engine::GameObject& parent, const IAPOfferRewardData& bundle, const OfferButtonLook& look) {
    engine::GameObject* g = UiChild(parent, "Meta " + bundle.title, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, look.size);
    AddImage(*g, "#FFF4DC", "panel.png");
    auto& offer = g->AddComponent<DynamicIAPOfferButton>();
    offer.offerId = bundle.offerId;
    auto& button = g->AddComponent<engine::ui::Button>();
    // The handler holds a Ref and asks it at each click, so a click that finds the component gone
    // does nothing.
    button.onClick.Register(g, "click", [self = engine::Ref<DynamicIAPOfferButton>(&offer)] {
        if (auto* b = self.Get()) b->OnButtonClick();
    });
    g->AddComponent<frame::ui::anim::ButtonClickAnimation>();
    // Picture, ribbon and time all give up their raycasts, so a press anywhere on the tile lands
    // on the background image that carries the button.
    AddPicture(*g, {0.5f, 1}, {0, -look.pictureFromTop}, {look.picture, look.picture}, "#FFFFFF", bundle.icon).raycastTarget = false;
    // Half the ribbon's height less 1 puts its lower edge one unit below the tile's: 46 / 2 - 1 =
    // 22 on the home screen.
    engine::GameObject* plate = UiChild(*g, "TimerPlate", {0.5f, 0}, {0.5f, 0}, {0, look.ribbon / 2 - 1}, {look.size.x, look.ribbon});
    AddImage(*plate, RIBBON).raycastTarget = false;
    offer.timerText = &AddLabel(*plate, "", look.font);
    offer.timerText->bold = true;
    offer.timerText->shrinkToFit = true;
    offer.timerText->raycastTarget = false;
    g->SetActive(false);
    return &offer;
}

}  // namespace

DynamicIAPOfferButton* MakeOfferButton(engine::GameObject& parent, const IAPOfferRewardData& bundle) {
    return MakeButton(parent, bundle, HOME_BUTTON);
}

DynamicIAPOfferButton* MakeBoardOfferButton(engine::GameObject& parent, const IAPOfferRewardData& bundle) {
    return MakeButton(parent, bundle, BOARD_BUTTON);
}

}  // namespace dunmere::scenes::main
