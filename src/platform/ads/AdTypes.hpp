// The values the advertising network hands to the game with its callbacks: ad formats, the facts of one
// loaded or shown ad, errors and rewards.
#pragma once

#include <string>
#include <string_view>

namespace dunmere::platform::ads {

enum class AdFormat { Rewarded, Interstitial, Banner };

enum class BannerPosition { BottomCenter, TopCenter };

// What went wrong with a load, a show or the consent flow.
enum class AdErrorCode {
    NoFill,           // the network had no ad for this request
    NotInitialized,   // called before the network reported itself initialised
    AdNotReady,       // shown while the unit was not loaded
    AlreadyShowing,   // a full-screen ad or the consent dialog is already on screen
    NoScreen,         // nothing can show the ad or dialog (no screen attached and no automatic answer)
    UnknownUnit,      // the unit id was never created (banners)
};

struct AdError {
    AdErrorCode code = AdErrorCode::NoFill;
    std::string message;
};

// The facts of one ad as the network reports them. revenue is what one impression of it earns (in USD);
// placement is the game's name given to Show and is empty until then.
struct AdInfo {
    std::string adUnitId;
    AdFormat format = AdFormat::Rewarded;
    std::string networkName;
    std::string placement;
    double revenue = 0;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

// "NoFill", "NotInitialized", ...: the name the game writes into its logs.
std::string_view AdErrorName(AdErrorCode code);
// "Rewarded", "Interstitial", "Banner".
std::string_view AdFormatName(AdFormat format);

}  // namespace dunmere::platform::ads
