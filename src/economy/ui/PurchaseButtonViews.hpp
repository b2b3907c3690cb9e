// PurchaseButtonViews builds the purchase buttons of a view: one plate per kind (free, currency, store,
// advertisement) on the same spot under a PurchaseButtonController, all hidden until a purchase is set.
// The advertisement button takes its currency price through the currency button.
#pragma once

#include "data/PurchaseButtonFaces.hpp"
#include "economy/PurchaseButtonController.hpp"
#include "engine/Math.hpp"

namespace dunmere::economy::ui {

struct PurchaseButtonViews {
    // Under `parent` (a UI object), centred at `position` from the parent's centre.
    static PurchaseButtonController& Build(engine::GameObject& parent, const data::PurchaseButtonFaces& faces,
                                           engine::Vec2 position = {}, bool canForceShow = false);
};

}  // namespace dunmere::economy::ui
