// The texts that analytics events carry as resource item types and item ids, and the parameter names.
#pragma once

namespace dunmere::services {

struct ResourceEventItemType {
    static constexpr const char* Shop = "Shop";
    static constexpr const char* Core = "Core";
    static constexpr const char* Meta = "Meta";
    static constexpr const char* Feature = "Feature";
    static constexpr const char* LiveOps = "LiveOps";
};

struct ResourceSourceItemId {
    static constexpr const char* EnergyCard = "Energy Card";
    static constexpr const char* Gempack1 = "Gempack1";
    static constexpr const char* Gempack2 = "Gempack2";
    static constexpr const char* Gempack3 = "Gempack3";
    static constexpr const char* Gempack4 = "Gempack4";
    static constexpr const char* DailyChallenge = "Daily Challenge";
    static constexpr const char* ItemDiscover = "Item Discover";
    static constexpr const char* Initial = "Initial";
    static constexpr const char* Autofill = "Autofill";
    static constexpr const char* TutorialEnergy = "Tutorial Energy";
    static constexpr const char* CollectibleItem = "Collectible Item";
    static constexpr const char* EnergyPurchase = "Energy Purchase";
    static constexpr const char* OrderReward = "Order reward";
    static constexpr const char* SellItem = "Sell Item";
    static constexpr const char* TaskComplete = "Task Complete";
    static constexpr const char* TreasureHunt = "Treasure Hunt";
    static constexpr const char* RewardRoad = "Reward Road";
    static constexpr const char* BalloonRise = "Balloon Rise";
};

struct ResourceSinkItemId {
    static constexpr const char* ShopEnergyPurchase = "Shop Energy Purchase";
    static constexpr const char* ShopEnergyChest = "Shop Energy Chest";
    static constexpr const char* HotSalePurchase = "Hot Sale Purchase";
    static constexpr const char* HotSaleRefresh = "Hot Sale Refresh";
    static constexpr const char* SlotPurchase = "Slot Purchase";
    static constexpr const char* HeroChest = "Hero Chest";
    static constexpr const char* TaskComplete = "Task Complete";
    static constexpr const char* BubbleItem = "Bubble Item";
    static constexpr const char* SourceRecharge = "Source Recharge";
    static constexpr const char* ChestOpen = "Chest Open";
    static constexpr const char* EnergyPurchase = "Energy Purchase";
    static constexpr const char* ItemSpawn = "Item Spawn";
    static constexpr const char* SellItem = "Sell Item";
};

struct AnalyticsConstant {
    static constexpr const char* LevelNo = "LevelNo";
    static constexpr const char* XP = "XP";
    static constexpr const char* Energy = "Energy";
    static constexpr const char* Gems = "Gems";
    static constexpr const char* Coins = "Coins";
    static constexpr const char* ItemName = "ItemName";
    static constexpr const char* TutorialType = "TutorialType";
    static constexpr const char* AdPlacement = "AdPlacement";
    static constexpr const char* StoryId = "StoryId";
    static constexpr const char* ProductId = "ProductId";
    static constexpr const char* CardNo = "CardNo";
    static constexpr const char* SetNo = "SetNo";
    static constexpr const char* MetaTask = "MetaTask";
    static constexpr const char* XpLevel = "XpLevel";
};

}  // namespace dunmere::services
