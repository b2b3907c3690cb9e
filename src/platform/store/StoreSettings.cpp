/*
 * Turns a JSON section into StoreSettings. The helpers throw at the first bad value and FromJson
 * catches, so a half-filled struct never gets out.
 */
#include "platform/store/StoreSettings.hpp"

#include <spdlog/spdlog.h>

#include "platform/Json.hpp"
#include <stdexcept>

namespace dunmere::platform::store {

namespace {

PurchaseAnswer AnswerNamed(const std::string& text) {
    if (text == "none") return PurchaseAnswer::None;
    if (text == "approve") return PurchaseAnswer::Approve;
    if (text == "cancel") return PurchaseAnswer::Cancel;
    if (text == "decline") return PurchaseAnswer::Decline;
    throw std::invalid_argument("answerWithoutScreen has no answer named \"" + text + "\"");
}

StoreSettings Parse(const nlohmann::json& j) {
    if (!j.is_object()) throw std::invalid_argument("not an object");
    StoreSettings s;
    if (j.contains("storeName")) s.storeName = j.at("storeName").get<std::string>();
    if (j.contains("catalogue")) s.catalogue = j.at("catalogue").get<std::string>();
    // The match is case-sensitive: with {"storeName": "A", "answerWithoutScreen": "Approve"}
    // AnswerNamed throws, and the valid storeName is lost along with s.
    if (j.contains("answerWithoutScreen")) s.answerWithoutScreen = AnswerNamed(j.at("answerWithoutScreen").get<std::string>());
    return s;
}

}  // namespace

StoreSettings StoreSettings::FromJson(const nlohmann::json& section) {
    // A null section counts as not configured and gives the defaults without the warning that a
    // string or an array would cause.
    if (section.is_null()) return {};
    try {
        return Parse(section);
    } catch (const std::exception& e) {
        spdlog::warn("Store settings are malformed ({}); using the defaults", e.what());
        return {};
    }
}

}  // namespace dunmere::platform::store
