/*
 * Turns a JSON section into an AdSettings, all or nothing. FromJson hands the section to Parse,
 * which starts from a default-built struct and overwrites the members it finds. A bad value
 * throws, from the helpers here or from the JSON library on a wrong type, and the half-filled
 * struct is lost on the way to FromJson's catch.
 */
#include "platform/ads/AdSettings.hpp"

#include <spdlog/spdlog.h>

#include "platform/Json.hpp"
#include <stdexcept>

namespace dunmere::platform::ads {

namespace {

void ReadNonNegative(const nlohmann::json& j, const char* key, double& out) {
    if (!j.contains(key)) return;
    out = j.at(key).get<double>();
    // Negated so that NaN, which fails every comparison, is refused too; out < 0 would let it
    // pass. Zero is accepted.
    if (!(out >= 0)) throw std::invalid_argument(std::string(key) + " must not be negative");
}

template <typename E>
void ReadChoice(const nlohmann::json& j, const char* key, E& out, std::initializer_list<std::pair<const char*, E>> names) {
    if (!j.contains(key)) return;
    const auto text = j.at(key).get<std::string>();
    for (const auto& [name, value] : names)
        if (text == name) {
            out = value;
            return;
        }
    // The match is exact, case included: "accept" is found, "Accept" ends here.
    throw std::invalid_argument(std::string(key) + " has no answer named \"" + text + "\"");
}

AdSettings Parse(const nlohmann::json& j) {
    if (!j.is_object()) throw std::invalid_argument("not an object");
    AdSettings s;
    if (j.contains("networkName")) s.networkName = j.at("networkName").get<std::string>();
    ReadNonNegative(j, "loadDelaySeconds", s.loadDelaySeconds);
    if (j.contains("fillRate")) {
        s.fillRate = j.at("fillRate").get<double>();
        // Both ends are allowed. With 1.2 this throws, and a networkName already read above is
        // dropped with the rest.
        if (!(s.fillRate >= 0 && s.fillRate <= 1)) throw std::invalid_argument("fillRate must lie in 0..1");
    }
    if (j.contains("seed")) s.seed = j.at("seed").get<uint32_t>();
    ReadNonNegative(j, "rewardedSeconds", s.rewardedSeconds);
    ReadNonNegative(j, "interstitialSeconds", s.interstitialSeconds);
    ReadNonNegative(j, "bannerRefreshSeconds", s.bannerRefreshSeconds);
    ReadNonNegative(j, "rewardedRevenue", s.rewardedRevenue);
    ReadNonNegative(j, "interstitialRevenue", s.interstitialRevenue);
    ReadNonNegative(j, "bannerRevenue", s.bannerRevenue);
    ReadChoice(j, "answerWithoutScreen", s.answerWithoutScreen,
               {{"none", AutoAnswer::None}, {"watchToEnd", AutoAnswer::WatchToEnd}, {"closeEarly", AutoAnswer::CloseEarly}});
    ReadChoice(j, "consentWithoutScreen", s.consentWithoutScreen,
               {{"none", AutoConsent::None}, {"accept", AutoConsent::Accept}, {"decline", AutoConsent::Decline}});
    return s;
}

}  // namespace

AdSettings AdSettings::FromJson(const nlohmann::json& section) {
    // A null section gives the defaults quietly; in Parse it would fail the object test and log a
    // warning.
    if (section.is_null()) return {};
    try {
        return Parse(section);
    } catch (const std::exception& e) {
        spdlog::warn("Ads settings are malformed ({}); using the defaults", e.what());
        return {};
    }
}

}  // namespace dunmere::platform::ads
