// An advertising network for the ad service's tests: it records loads and shows, reports units ready when the
// test says so, and lets the test deliver any event, in any order, as often as it likes.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ads/AdNetwork.hpp"

namespace dunmere::support {

class FakeAdNetwork : public platform::ads::AdNetwork {
public:
    using AdFormat = platform::ads::AdFormat;
    using AdInfo = platform::ads::AdInfo;

    void Initialize(std::function<void()> onInitialized) override { initialize = std::move(onInitialized); }
    bool IsInitialized() const override { return true; }
    void SetHasUserConsent(bool) override {}
    bool HasUserConsent() const override { return true; }
    void ShowConsentFlow(std::function<void(std::optional<platform::ads::AdError>)> done) override {
        consentDone = std::move(done);
    }
    void Load(std::string_view id, AdFormat) override { loads.emplace_back(id); }
    bool IsReady(std::string_view id) const override { return ready.count(std::string(id)) > 0; }
    void Show(std::string_view id, std::string_view placement) override {
        shows.push_back(std::string(id) + "@" + std::string(placement));
        ready.erase(std::string(id));
    }
    void CreateBanner(std::string_view, platform::ads::BannerPosition) override {}
    void LoadBanner(std::string_view) override {}
    void ShowBanner(std::string_view) override {}
    void HideBanner(std::string_view) override {}
    void DestroyBanner(std::string_view) override {}
    void SetBannerPosition(std::string_view, platform::ads::BannerPosition) override {}
    void SetBannerBackgroundColor(std::string_view, uint32_t) override {}
    void StartBannerAutoRefresh(std::string_view) override {}
    void StopBannerAutoRefresh(std::string_view) override {}
    void ShowTestSuite() override {}
    void Update(double) override {}

    static AdInfo Info(const std::string& id, AdFormat format, double revenue = 0) {
        return AdInfo{id, format, "Fake Network", {}, revenue};
    }
    // The unit has an ad promising this revenue.
    void Fill(const std::string& id, AdFormat format, double revenue) {
        ready.insert(id);
        Events(format).loaded.Emit(Info(id, format, revenue));
    }

    std::function<void()> initialize;
    std::function<void(std::optional<platform::ads::AdError>)> consentDone;
    std::vector<std::string> loads;
    std::vector<std::string> shows;
    std::set<std::string> ready;
};

}  // namespace dunmere::support
