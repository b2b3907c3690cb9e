// BalloonItem is the token of the balloon-rise event: a tap on the selected balloon hides it, switches
// board input off and flies its tokens to the event; when the flight ends the event gets them, the
// balloon leaves its cell and input comes back. The board going away mid-flight ends the flight at once:
// the event gets the tokens, the saved cell forgets the balloon and input comes back, so the balloon is
// neither lost nor collected twice. A tier-2 balloon starts the balloon tutorial.
#pragma once

#include "board/items/MaxTierShine.hpp"
#include "board/items/PlainItemKind.hpp"
#include "economy/ui/EventTokenBurst.hpp"

namespace dunmere::board::items {

class BalloonItemDataSO;

class BalloonItem : public PlainItemKind<ItemType::Balloon> {
public:
    MaxTierShine shine;

    // The tap on the selected balloon: gives its tokens.
    void OnPointerSecondClick() override;
    int Quantity() const;
    bool IsFlying() const { return tokenFlightPending_; }

protected:
    void AfterInit() override;
    void AfterLoad() override { shine.PlayMaxTierAnimation(*this); }
    void ResetItemState() override;

private:
    void OnTokensArrived();
    bool tokenFlightPending_ = false;
    int flightQuantity_ = 0;
    CellId flightCell_;
    economy::ui::EventTokenBurst tokenFlight_;
};

}  // namespace dunmere::board::items
