/*
 * Shows a product sheet over a dimmed full-screen box and passes the player's answer to the linked
 * local store. The buttons only report the answer; the store then closes the screen through the
 * presenter call. The objects are built once in Awake, and later only the texts and the active
 * state change.
 */
#include "platform/screens/StoreConfirmScreen.hpp"

#include "engine/GameObject.hpp"
#include "platform/screens/ScreenParts.hpp"

namespace dunmere::platform::screens {

using engine::TextAlign;

void StoreConfirmScreen::Awake() {
    screen_ = Box(gameObject(), "StoreConfirmation", {0, 0}, {1, 1}, {0, 0}, {0, 0}, "#000000B0");
    engine::GameObject* sheet = Box(*screen_, "Sheet", {0, 0}, {1, 0}, {0, 450}, {0, 900}, "#FFFFFF");
    Label(*Box(*sheet, "StoreName", {0, 1}, {1, 1}, {0, -70}, {0, 100}), "Local Store", 40, TextAlign::MiddleLeft, "#6B6B6B");
    title_ = &Label(*Box(*sheet, "ProductTitle", {0, 1}, {1, 1}, {0, -190}, {0, 120}), "", 60, TextAlign::MiddleLeft, "#1F1F1F");
    title_->bold = true;
    description_ = &Label(*Box(*sheet, "ProductDescription", {0, 1}, {1, 1}, {0, -310}, {0, 110}), "", 44, TextAlign::MiddleLeft, "#4A4A4A");
    price_ = &Label(*Box(*sheet, "ProductPrice", {0, 1}, {1, 1}, {0, -430}, {0, 120}), "", 64, TextAlign::MiddleLeft, "#1F1F1F");
    auto answer = [this](bool buy) {
        // Without a linked store nobody would call CloseConfirmation, so the button hides the
        // screen itself.
        if (auto* store = Store()) store->AnswerConfirmation(buy);
        else screen_->SetActive(false);
    };
    PlainButton(*sheet, "BuyButton", "Buy", {0.5f, 0}, {0, 330}, {900, 150}, "#1A73E8", [answer] { answer(true); });
    PlainButton(*sheet, "CancelButton", "Cancel", {0.5f, 0}, {0, 140}, {900, 150}, "#9E9E9E", [answer] { answer(false); });
    screen_->SetActive(false);
    // Has to follow the building, because finding a store hides screen_, which must exist by then.
    FollowInstalledStore();
}

void StoreConfirmScreen::OpenConfirmation(const store::Product& product) {
    title_->SetText(product.metadata.localizedTitle.empty() ? product.definition.id : product.metadata.localizedTitle);
    description_->SetText(product.metadata.localizedDescription);
    price_->SetText(product.metadata.localizedPriceString);
    screen_->SetActive(true);
}

void StoreConfirmScreen::CloseConfirmation() { screen_->SetActive(false); }

void StoreConfirmScreen::FollowInstalledStore() {
    // A sheet opened by the replaced store must not stay up, as its answer would go to the new
    // one.
    if (store_.Follow(store::Store::Shared(), this)) screen_->SetActive(false);
}

// The store may outlive this screen and must not keep a pointer to it.
void StoreConfirmScreen::OnDestroy() { store_.Release(); }

}  // namespace dunmere::platform::screens
