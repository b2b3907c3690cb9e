// HotSaleView is the hot sale's section of the shop: the six deal slots, the time the deals have left, and
// the buttons that renew them early for currency or for an advertisement. It registers itself with the hot
// sale manager, which gives it the deals.
#pragma once

#include <memory>
#include <vector>

#include "economy/CurrencyPurchaseButton.hpp"
#include "engine/Component.hpp"
#include "engine/ui/Text.hpp"
#include "liveops/hotsale/HotSalePlayerData.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::liveops::hotsale {

class HotSaleSlotView;

class HotSaleView : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::ui::Text> remainingTimerText;
    engine::Ref<economy::CurrencyPurchaseButton> refreshByCurrency;
    engine::Ref<engine::GameObject> refreshByAd;
    std::vector<engine::Ref<HotSaleSlotView>> hotSaleSlotViews;

    std::vector<HotSaleSlotData> dealPlayerData;

    // Slot k shows deal k; slots without a deal are hidden.
    void SetView(const std::vector<HotSaleSlotData>& deals, const economy::CurrencyRewardData& price);
    void SetTimer(platform::TimeSpan remaining);
    // The advertisement renewal button's press.
    void OnRefreshByAdClick();

protected:
    void Awake() override;
    void OnEnable() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnRefreshByCurrency(bool paid);
    static bool CanRefreshByAd();
    long long SecondsLeft() const;
};

}  // namespace dunmere::liveops::hotsale
