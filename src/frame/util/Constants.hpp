// The frame's constant tables: storage keys, currency ids, toast texts, build switches and outside links.
#pragma once

namespace dunmere::frame {

// Storage keys of the records that features keep under their own keys.
struct PrefsConstant {
    static constexpr const char* PlayerData = "DunmerePlayerData";
    static constexpr const char* AdsLimitPlayerData = "AdsLimitPlayerData";
    static constexpr const char* DailySupplies = "DailySuppliesPlayerData";
    static constexpr const char* HotSale = "HotSalePlayerData";
    static constexpr const char* BubbleSpawnData = "BubbleSpawnData";
    static constexpr const char* LastSessionId = "LastSessionID";
    static constexpr const char* DailyTaskPlayerData = "DailyTaskPlayerData";
    static constexpr const char* RewardRoadPrefs = "RewardRoadPrefs";
    static constexpr const char* BalloonRisePrefs = "BalloonRisePrefs";
    static constexpr const char* TreasureHuntPrefs = "TreasureHuntPrefs";
    static constexpr const char* PiggyBankData = "PiggyBankData";
    static constexpr const char* IAPOffersPlayerData = "IAPOffersPlayerData";
    static constexpr const char* WeeklyRewardPlayerData = "WeeklyRewardPlayerData";
};

// Currency ids as payments and grants name them; the player level (1 in the designers' table) is never paid.
struct CurrencyConstants {
    static constexpr int XP_ID = 2;
    static constexpr int ENERGY_ID = 3;
    static constexpr int COIN_ID = 4;
    static constexpr int GEMS_ID = 5;
};

struct Constant {
    // The text form of the dates the live events store.
    static constexpr const char* DATE_FORMAT = "dd-MM-yyyy HH:mm:ss";
};

struct ToastMessageConstant {
    static constexpr const char* ComingSoon = "Coming Soon!";
    static constexpr const char* AdShowFail = "Ad Loading fail! Please try again!";
    static constexpr const char* NotEnoughCoins = "You don't have enough coins!";
    static constexpr const char* NotEnoughGems = "You don't have enough gems!";
    static constexpr const char* PurchaseCancelled = "Purchase Cancelled";
    static constexpr const char* SourceNotFound = "Source not found!";
    static constexpr const char* Recharging = "Recharging!";
    static constexpr const char* BoardFull = "Board Full!";
    static constexpr const char* StorageFull = "Storage Full!";
    static constexpr const char* CanNotStore = "Can't Store!";
    static constexpr const char* UnlockAtLevel = "Unlock at";
    static constexpr const char* NotEnoughResources = "Not enough resources!";
};

enum class RemoteConfigType { AndroidLive = 0, iOSLive = 1, QATest = 2 };

// The switches this build was made with. Nothing reads them at run time: the code does what these values
// select; they stay here for the update gate's version and for reference.
struct BuildConstant {
    static constexpr bool IsDevelopmentBuild = false;
    static constexpr bool IsCustomeTimerActive = true;
    static constexpr bool IsGridLive = true;
    static constexpr bool CanStartTutorial = true;
    static constexpr bool IsAdEnabled = true;
    static constexpr bool IsAnalyticsEnabled = true;
    static constexpr RemoteConfigType remoteConfigType = RemoteConfigType::AndroidLive;
    static constexpr int GameVersion = 21;
};

// Outside addresses opened by the views that show them (only https and mailto are ever opened).
struct Links {
    static constexpr const char* PrivacyPolicyLink = "https://dunmere.example/privacy";
    // The same page as the privacy policy in this build.
    static constexpr const char* TermsOfServiceLink = "https://dunmere.example/privacy";
    static constexpr const char* GameLink = "https://store.example/apps/dunmere";
    static constexpr const char* emailAddress = "support@dunmere.example";
};

}  // namespace dunmere::frame
