/*
 * Turns ad error codes and formats into fixed names through switches without a default label, so a
 * value outside the enumerators falls through to "Unknown". The views point at string literals, so
 * callers may keep them without copying.
 */
#include "platform/ads/AdTypes.hpp"

namespace dunmere::platform::ads {

std::string_view AdErrorName(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::NoFill: return "NoFill";
        case AdErrorCode::NotInitialized: return "NotInitialized";
        case AdErrorCode::AdNotReady: return "AdNotReady";
        case AdErrorCode::AlreadyShowing: return "AlreadyShowing";
        case AdErrorCode::NoScreen: return "NoScreen";
        case AdErrorCode::UnknownUnit: return "UnknownUnit";
    }
    return "Unknown";
}

std::string_view AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return "Rewarded";
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::Banner: return "Banner";
    }
    return "Unknown";
}

}  // namespace dunmere::platform::ads
