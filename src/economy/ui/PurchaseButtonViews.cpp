/*
 * Builds a purchase button group: one root with a controller, and under it a plate each for free,
 * currency, store and ad purchases. Every plate starts inactive, is given its look from the faces
 * data and its own button component, and is then registered with the controller under its purchase
 * type. The components are wired by plain pointers to objects in this same tree, so they rely on
 * the tree staying together.
 */
#include "economy/ui/PurchaseButtonViews.hpp"

#include "economy/AdPurchaseButton.hpp"
#include "economy/CurrencyPurchaseButton.hpp"
#include "economy/FreePurchaseButton.hpp"
#include "economy/IapPurchaseButton.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "scenes/UiBuilding.hpp"

namespace dunmere::economy::ui {
namespace {

using engine::Vec2;

// An inactive plate with a Button; the button component is added last, once its fields are set.
engine::GameObject& Plate(engine::GameObject& parent, const char* name, const data::PurchaseButtonFaces& faces,
                          const std::string& colour, Vec2 position) {
    engine::GameObject* g = scenes::UiChild(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {faces.width, faces.height});
    // Switched off before any component is added, so the plate stays hidden while Build is still
    // filling in the button's fields.
    g->SetActive(false);
    scenes::AddImage(*g, colour);
    g->AddComponent<engine::ui::Button>();
    return *g;
}

engine::ui::Text& Label(engine::GameObject& plate, const data::PurchaseButtonFaces& faces, const std::string& text) {
    return scenes::AddPlateLabel(plate, text, faces.fontSize, faces.textColour);
}

// An icon on the plate's left third and a label on the rest.
engine::ui::Image& Icon(engine::GameObject& plate, const data::PurchaseButtonFaces& faces, const std::string& sprite) {
    // Sizes follow the plate's height, not its width: a plate 100 high gets a 70 by 70 icon placed
    // 60 in from the left edge.
    const float side = faces.height * 0.7f;
    engine::GameObject* g = scenes::UiChild(plate, "Icon", {0, 0.5f}, {0, 0.5f}, {faces.height * 0.6f, 0}, {side, side});
    auto& image = scenes::AddImage(*g, "#FFFFFF", sprite);
    // The icon lets pointer hits through, so a tap on it reaches the plate's Button.
    image.raycastTarget = false;
    return image;
}

}  // namespace

PurchaseButtonController& PurchaseButtonViews::Build(engine::GameObject& parent, const data::PurchaseButtonFaces& faces,
                                                     Vec2 position, bool canForceShow) {
    engine::GameObject* root = scenes::UiChild(parent, "PurchaseButtons", {0.5f, 0.5f}, {0.5f, 0.5f}, position,
                                               {faces.width, faces.height});
    auto& controller = root->AddComponent<PurchaseButtonController>();

    // All four plates have the root's size and no offset from its centre, so whichever one is
    // switched on appears in the same spot.
    engine::GameObject& free = Plate(*root, "FreePurchaseButton", faces, faces.freeColour, {});
    Label(free, faces, faces.freeLabel);
    auto& freeButton = free.AddComponent<FreePurchaseButton>();

    engine::GameObject& currency = Plate(*root, "CurrencyPurchaseButton", faces, faces.currencyColour, {});
    auto& currencyButton = currency.AddComponent<CurrencyPurchaseButton>();
    // The currency button keeps pointers to its icon and label, so it can change them after the
    // build; the free and ad plates get fixed faces instead.
    currencyButton._currencyImage = &Icon(currency, faces, "");
    currencyButton._text = &Label(currency, faces, "");

    engine::GameObject& iap = Plate(*root, "IapPurchaseButton", faces, faces.iapColour, {});
    auto& iapButton = iap.AddComponent<IapPurchaseButton>();
    iapButton.iapPriceText = &Label(iap, faces, "");

    engine::GameObject& ad = Plate(*root, "AdPurchaseButton", faces, faces.adColour, {});
    Icon(ad, faces, faces.adSprite);
    Label(ad, faces, faces.adLabel);
    auto& adButton = ad.AddComponent<AdPurchaseButton>();
    adButton.canForceShow = canForceShow;
    // The ad button refers to the currency button as its alternative, so the currency plate has to
    // be built before this point.
    adButton.alternatePurchaseButton = &currencyButton;

    // One entry for each type built here; a further purchase type needs both a plate above and an
    // entry in this table.
    controller._buttons[PurchaseType::Free] = &freeButton;
    controller._buttons[PurchaseType::Currency] = &currencyButton;
    controller._buttons[PurchaseType::IAP] = &iapButton;
    controller._buttons[PurchaseType::Ad] = &adButton;
    // The controller belongs to the root object, so the returned reference is good only while that
    // object exists.
    return controller;
}

}  // namespace dunmere::economy::ui
