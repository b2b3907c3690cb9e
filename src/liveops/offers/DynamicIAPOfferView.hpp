// DynamicIAPOfferView is the popup of one timed offer: the bundle's rewards, its store price, the time left
// in the window and "Available {0}/{1}". Its purchase button answers the offer manager, never the popup, so
// a purchase that finishes after the popup has gone is still granted; the manager then tells the popup, when
// it still exists, to close.
#pragma once

#include <vector>

#include "economy/IapPurchaseButton.hpp"
#include "economy/ui/RewardWidgets.hpp"
#include "engine/ui/Text.hpp"
#include "frame/ui/BaseView.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::liveops::offers {

class DynamicIAPOfferView : public frame::ui::BaseView {
public:
    static constexpr const char* AVAILABLE_FORMAT = "Available {0}/{1}";

    // --- Scene data ---
    int offerId = 0;
    engine::Ref<engine::ui::Text> timerText;
    engine::Ref<engine::ui::Text> availableText;
    engine::Ref<economy::IapPurchaseButton> purchaseButton;
    std::vector<engine::Ref<economy::ui::RewardView>> rewardViews;
    std::vector<engine::Ref<engine::GameObject>> fxObjectList;

    platform::DateTime endTime;
    // Set by a purchase made while the popup was open; the popup's close then lets the manager decide whether
    // the offer is sold out.
    bool isPurchased = false;

    // Fills the popup and opens it; the action is not used.
    void Show(std::function<void()> action = {}) override;
    // The manager's word that a purchase of this offer went through: closes the popup and refreshes the text.
    void OnOfferPurchased();
    void RefreshAvailableText();
    // The countdown at a time: the colon form while more than a second is left, else "Offer Ended" and closed.
    void OnTimerTick(platform::DateTime time);

    // "Available {0}/{1}" with what is left and the cap.
    static std::string AvailableText(int left, int max);

protected:
    void OnViewShowDone() override;
    void OnHideStart() override;
    void OnViewHideDone() override;
    void OnViewDestroy() override;

private:
    void OnTimerPause(bool paused, platform::TimeSpan span);
    void Unsubscribe();
    void SetEffects(bool on);
};

}  // namespace dunmere::liveops::offers
