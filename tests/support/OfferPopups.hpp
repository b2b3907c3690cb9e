// The popups of the timed store offers open by themselves once a launch, on the first visit to the town or
// the board from the player level that unlocks them. Tests of other screens at such levels close them, as
// the player's close button does.
#pragma once

#include <vector>

#include "frame/ui/BaseView.hpp"
#include "liveops/offers/DynamicIAPOfferView.hpp"

namespace dunmere::support {

// Closes every open offer popup; true when there was one.
inline bool CloseOfferPopups() {
    std::vector<liveops::offers::DynamicIAPOfferView*> open;
    for (const auto& view : frame::ui::BaseView::openView())
        if (auto* offer = dynamic_cast<liveops::offers::DynamicIAPOfferView*>(view.Get())) open.push_back(offer);
    for (auto* offer : open) offer->Hide();
    return !open.empty();
}

}  // namespace dunmere::support
