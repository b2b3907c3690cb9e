/*
 * Turns prices and failure reasons into text for the game.
 */
#include "platform/store/StoreTypes.hpp"

#include <charconv>

#include <spdlog/fmt/fmt.h>

namespace dunmere::platform::store {

std::string PriceText(double price) {
    // Fixed notation of the largest double takes 309 digits.
    char text[400];
    // Without a precision, to_chars writes the fewest digits that read back as the same double, so
    // 4.99 gives "4.99" and not its long binary expansion. It ignores the locale and writes no
    // terminating zero, so the string is built from the two pointers.
    const auto [end, error] = std::to_chars(text, text + sizeof text, price, std::chars_format::fixed);
    return error == std::errc() ? std::string(text, end) : fmt::format("{}", price);
}

std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    // Reached only by a value that is none of the enumerators. The switch has no default label, so
    // a compiler can still warn when a new reason gets no case.
    return "Unknown";
}

std::string_view InitializationFailureReasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "Unknown";
}

}  // namespace dunmere::platform::store
