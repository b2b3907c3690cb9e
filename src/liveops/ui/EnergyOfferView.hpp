// EnergyOfferView is the energy offer's popup: a countdown to the end of the offer's day, how many of the
// day's purchases are left, and the offer's bundles sold through the store. The purchases themselves are
// made by the energy purchase handler, so a purchase finishing after the popup has gone is still granted.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Text.hpp"
#include "frame/ui/BaseView.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::liveops::ui {

class EnergyOfferView : public frame::ui::BaseView {
public:
    // One bundle of the popup: its store product, its price text and what it shows of its contents.
    struct Panel {
        std::string productId;
        engine::Ref<engine::ui::Text> priceText;
        engine::Ref<engine::ui::Text> contentsText;
    };

    // --- Scene data ---
    engine::Ref<engine::ui::Text> timerText;
    engine::Ref<engine::ui::Text> availableText;
    std::vector<Panel> iAPOfferViews;
    std::vector<engine::Ref<engine::GameObject>> fxObjectList;
    platform::DateTime endTime;

    void Show(std::function<void()> callback = {}) override;
    void OnBuy(size_t panel);
    void OnTimerTick(platform::DateTime time);
    // "Available {left}/{cap}".
    static std::string AvailableText(int cap, int purchases);

protected:
    void OnHideStart() override;
    void OnViewHideDone() override;
    void OnViewDestroy() override;

private:
    void StopCountdown();
    void OnTimerPause(bool paused, platform::TimeSpan);
    std::function<void()> onHideComplete;
};

}  // namespace dunmere::liveops::ui
