/*
 * Builds the publisher's events as ordered lists of keys and values and writes each one to the
 * event sink as a JSON object. Public Record methods fix the event name and payment kind, and
 * mostly hand over to one builder shared by the viewed and the purchase form of an offer. The
 * builder turns rewards, costs and items into parameters, then the balances are appended and the
 * event is written. Balances and visit counts are read from the managers at that moment, so an
 * event reports the state at the time of the call.
 */
#include "services/PruxaEngineAnalytics.hpp"

#include "board/ItemDataSOHandler.hpp"
#include "economy/RewardKinds.hpp"
#include "economy/chests/ChestManager.hpp"
#include "economy/chests/ChestRewardData.hpp"
#include "economy/currency/XP.hpp"
#include "frame/DataManager.hpp"
#include "frame/util/Constants.hpp"
#include "platform/analytics/EventSink.hpp"
#include "frame/util/Extension.hpp"
#include "liveops/TreasureHuntManager.hpp"
#include "orders/OrderTypes.hpp"
#include "services/PruxaGameplayAnalyticsCollector.hpp"

namespace dunmere::services {

using platform::Json;

namespace {
// The scheme's materials, in the order of their balance keys.
constexpr int FIRST_MATERIAL = 201, LAST_MATERIAL = 204;

// Indexed by material id minus FIRST_MATERIAL: 203 gives index 2, which is "soft_E". The array
// must keep one key for each id from FIRST_MATERIAL to LAST_MATERIAL, as must the balance keys in
// AddDefaultEventParameters, because both are indexed the same way.
constexpr const char* MATERIAL_KEYS[] = {"soft_C", "soft_D", "soft_E", "soft_F"};

// Events may be recorded while a currency is not there; a null pointer counts as a balance of 0.
template <typename T>
int ValueOf(const T* currency) {
    return currency ? currency->Value() : 0;
}

std::string Snake(const std::string& text) { return frame::Extension::ToSnakeCase(text); }

std::string CategoryName(board::ItemId itemId) { return PruxaGameplayAnalyticsCollector::CategoryName(itemId); }

// A key the map holds already keeps its place and takes the later value.
void Set(EventParameters& parameters, const std::string& key, Json value) {
    for (auto& [present, old] : parameters)
        if (present == key) {
            old = std::move(value);
            return;
        }
    parameters.emplace_back(key, std::move(value));
}

// A count the caller does not know (-1) is not sent.
void SetKnown(EventParameters& parameters, const char* key, int value) {
    // Only -1 stands for unknown. A value of 0 is a real count and is sent, so a caller must not
    // use 0 to say that it does not know.
    if (value != -1) parameters.emplace_back(key, value);
}

// Counts by category name and not by item id, so different items of one category add up. Three ids
// with the categories A, A and B give A 2 and B 1; an empty list gives an empty object.
Json CategoryCounts(const std::vector<board::ItemId>& itemIds) {
    Json items = Json::object();
    for (const board::ItemId& id : itemIds) {
        const std::string name = CategoryName(id);
        // The contains test comes before the read because indexing a new name creates a null
        // entry, from which no int can be taken.
        items[name] = items.contains(name) ? items[name].get<int>() + 1 : 1;
    }
    return items;
}

// Looks the product up in the running hunt. The result is empty when there is no manager, no
// purchase for this type, or a purchase that is not a store product; the cast of a null pointer
// covers the missing purchase.
std::string ProductIdOf(liveops::TreasureHuntPurchaseType purchaseType) {
    const auto* hunt = liveops::TreasureHuntManager::Instance();
    const economy::PurchasePtr purchase = hunt ? hunt->GetPurchaseData(purchaseType) : nullptr;
    const auto* store = dynamic_cast<const economy::IAPPurchase*>(purchase.get());
    return store ? store->productId : std::string();
}

// The common end of the builders. It extends the caller's own list, so a builder calls it once,
// after its last parameter; a second call would append the balances again.
void Finish(const char* eventName, EventParameters& parameters) {
    PruxaEngineAnalytics::AddDefaultEventParameters(parameters);
    PruxaEngineAnalytics::SendAnalyticsEvent(eventName, parameters);
}
}  // namespace

// Gives the name under which a reward appears in "offer_items". The static casts rely on
// RewardType matching the object's real class, so a new reward class must not report one of these
// types unless it derives from the class cast to here. An unlisted type or currency gives an empty
// name.
std::string PruxaEngineAnalytics::GetRewardName(const economy::BaseReward& reward) {
    using frame::CurrencyConstants;
    switch (reward.RewardType()) {
    case economy::RewardType::Currency:
        // These readable names are used only as keys inside "offer_items"; the event's own amounts
        // go under the scheme's keys "hc", "soft_A" and "soft_B", written by
        // FillRewardCurrencyValues.
        switch (static_cast<const economy::CurrencyRewardData&>(reward).currencyId) {
        case CurrencyConstants::XP_ID: return "XP";
        case CurrencyConstants::ENERGY_ID: return "Energy";
        case CurrencyConstants::COIN_ID: return "Coins";
        case CurrencyConstants::GEMS_ID: return "Gems";
        default: return {};
        }
    // An item is named by its category, so items that share a category share a name here too.
    case economy::RewardType::Item: return CategoryName(static_cast<const economy::ItemRewardData&>(reward).itemID);
    case economy::RewardType::CurrencyChest: {
        // The reward holds only the chest's id; the name comes from the chest's own data, and an
        // id without data gives an empty name.
        const auto chest = economy::chests::ChestManager::GetChestReward(
            static_cast<const economy::CurrencyChestRewardData&>(reward).chestId);
        return chest ? chest->analyticsChestName : std::string();
    }
    default: return {};
    }
}

// Gives one entry per reward name with its quantity, skipping null rewards. Rewards of the same
// name share an entry, which holds the later quantity. An empty list gives an empty object and not
// null, so "offer_items" keeps its type.
Json PruxaEngineAnalytics::ConvertRewardsToJSON(const economy::RewardList& rewards) {
    Json items = Json::object();
    for (const auto& reward : rewards)
        if (reward) items[GetRewardName(*reward)] = reward->Quantity();
    return items;
}

// Sums the gems, coins and energy of a bundle into top-level amounts. Coin rewards of 50 and 30
// give one "soft_A" of 80. Other currencies such as XP, items and chests are passed over and show
// up only in "offer_items". The keys are appended without looking for present ones, so the
// caller's list should not hold them yet.
void PruxaEngineAnalytics::FillRewardCurrencyValues(const economy::RewardList& rewards, EventParameters& parameters) {
    using frame::CurrencyConstants;
    int gems = 0, coins = 0, energy = 0;
    for (const auto& reward : rewards) {
        // The type test must stay ahead of the cast below, which is unchecked and valid only for
        // currency rewards.
        if (!reward || reward->RewardType() != economy::RewardType::Currency) continue;
        const int id = static_cast<const economy::CurrencyRewardData&>(*reward).currencyId;
        if (id == CurrencyConstants::GEMS_ID) gems += reward->Quantity();
        if (id == CurrencyConstants::COIN_ID) coins += reward->Quantity();
        if (id == CurrencyConstants::ENERGY_ID) energy += reward->Quantity();
    }
    // A total of 0 is left out, so a missing key means that the bundle holds none of that
    // currency.
    if (gems > 0) parameters.emplace_back("hc", gems);
    if (coins > 0) parameters.emplace_back("soft_A", coins);
    if (energy > 0) parameters.emplace_back("soft_B", energy);
}

// Appends the player's standing to an event. A missing manager or currency does not stop the
// event: the level then reads 1 and the other values taken through these pointers read 0.
void PruxaEngineAnalytics::AddDefaultEventParameters(EventParameters& parameters) {
    const auto* level = frame::DataManager::Level();
    const auto* xp = frame::DataManager::XP();
    const auto* collector = PruxaGameplayAnalyticsCollector::Instance();
    // Collected in a list of its own first, because each value is sent twice: as a top-level
    // parameter and again inside the nested "balance" object. A key added here reaches both
    // places.
    EventParameters balances{{"balance_hc", ValueOf(frame::DataManager::Gems())},
                             {"balance_soft_A", ValueOf(frame::DataManager::Coin())},
                             {"balance_soft_B", ValueOf(frame::DataManager::Energy())},
                             {"main_level", level ? level->DisplayValue() : 1},
                             {"level_xp", ValueOf(xp)},
                             {"level_xp_cap", xp ? xp->TergetXp() : 0},
                             {"gameplay_id", collector ? collector->SpendTimeInGameplay() : 0}};
    // Same order as MATERIAL_KEYS: id 202 is index 1, "balance_soft_D".
    const char* materials[] = {"balance_soft_C", "balance_soft_D", "balance_soft_E", "balance_soft_F"};
    for (int id = FIRST_MATERIAL; id <= LAST_MATERIAL; ++id)
        balances.emplace_back(materials[id - FIRST_MATERIAL], frame::DataManager::GetMaterialValue(id));
    Json balance = Json::object();
    for (const auto& [key, value] : balances) {
        balance[key] = value;
        parameters.emplace_back(key, value);
    }
    // Appended after the loop, so the nested object holds all eleven values: the seven above and
    // the four materials.
    parameters.emplace_back("balance", std::move(balance));
}

// Writes the event as an object with its name under "event" and the list under "parameters".
// Should a key occur twice in the list, the later value is the one written. Nothing is added here,
// so a caller that does not come through Finish must append the default parameters itself
// beforehand.
void PruxaEngineAnalytics::SendAnalyticsEvent(const std::string& eventName, const EventParameters& parameters) {
    Json line = Json::object();
    line["event"] = eventName;
    Json shown = Json::object();
    // Values are copied, since the caller keeps its list.
    for (const auto& [key, value] : parameters) shown[key] = value;
    line["parameters"] = std::move(shown);
    platform::analytics::Sink().Write(PUBLISHER_EVENTS, line);
}

// Takes the first coin cost and stops there; further coin costs are not added to it. Null entries
// are skipped, and a task that costs no coins gives 0, which is then sent as its price.
int PruxaEngineAnalytics::GetUpgradeCoinCost(const std::vector<town::CostPtr>& upgradeCosts) {
    for (const auto& cost : upgradeCosts)
        if (cost && cost->Kind() == town::CostKind::Coin) return cost->Value();
    return 0;
}

// Adds each material a task costs under that material's key: 5 pieces of material 203 become
// "soft_E" 5. If a material is listed twice, the later amount replaces the earlier one, as Set
// does not add up.
void PruxaEngineAnalytics::AddMaterialCost(const std::vector<town::CostPtr>& upgradeCosts, EventParameters& parameters) {
    for (const auto& cost : upgradeCosts) {
        const auto* material = dynamic_cast<const town::MetaUpgradeMaterialCost*>(cost.get());
        // A null or non-material cost comes out of the cast as null. The range test keeps the
        // index below inside MATERIAL_KEYS, so it has to change together with that array.
        if (!material || material->materialId < FIRST_MATERIAL || material->materialId > LAST_MATERIAL) continue;
        Set(parameters, MATERIAL_KEYS[material->materialId - FIRST_MATERIAL], material->Value());
    }
}

// --- The board visit and the tutorial ---

void PruxaEngineAnalytics::RecordFeatureStepCompleteEvent(int tutorial_step, const std::string& feature_id) {
    EventParameters parameters{{"tutorial_step", tutorial_step}, {"feature_id", Snake(feature_id)}};
    Finish(PublisherEventName::FeatureStepComplete, parameters);
}

void PruxaEngineAnalytics::RecordUpgradeAvailableEvent() { GameplayEnd("upgrade_avalible"); }
void PruxaEngineAnalytics::RecordBackToMainEvent() { GameplayEnd("back_to_main"); }

// Reports the board visit from the collector's running counts, which are only read here. It has to
// be called before those counts are cleared for a new visit. Without a collector the event is
// still sent, with zero counts and an empty "merge_items".
void PruxaEngineAnalytics::GameplayEnd(const char* triggered_by) {
    const auto* collector = PruxaGameplayAnalyticsCollector::Instance();
    Json merges = Json::object();
    if (collector)
        for (const auto& [category, count] : collector->ItemMergeCountDict()) merges[category] = count;
    EventParameters parameters{{"triggered_by", triggered_by},
                               {"duration", collector ? collector->SpendTimeInGameplay() : 0},
                               {"items_sold", collector ? collector->ItemSoldCount() : 0},
                               {"merges", collector ? collector->MergeCount() : 0},
                               {"merge_items", std::move(merges)}};
    Finish(PublisherEventName::GameplayEnd, parameters);
}

// --- Offers shown and taken ---

void PruxaEngineAnalytics::RecordEnergyByGemsPromotionViewedEvent(const std::string& triggered_by, const std::string& source,
                                                                  int gemsAmount, int energyAmount) {
    EnergyByGems(PublisherEventName::PromotionViewed, triggered_by, source, gemsAmount, energyAmount);
}
void PruxaEngineAnalytics::RecordEnergyByGemsPurchaseEvent(const std::string& triggered_by, const std::string& source,
                                                           int gemsAmount, int energyAmount) {
    EnergyByGems(PublisherEventName::Purchase, triggered_by, source, gemsAmount, energyAmount);
}
// Serves the offer as shown and as taken, so that the two events carry the same fields and can be
// compared. A price of 10 gems for 100 energy gives "price_game_currency" 10 and "soft_B" 100 with
// payment "HC"; a price of 0 or less is marked "free", with the price still sent.
void PruxaEngineAnalytics::EnergyByGems(const char* eventName, const std::string& triggered_by, const std::string& source,
                                        int gems, int energy) {
    EventParameters parameters{{"triggered_by", Snake(triggered_by)}, {"source", Snake(source)}, {"offer_type", "single"},
                               {"price_game_currency", gems},         {"item_type", "soft_B"},   {"soft_B", energy},
                               {"payment_currency", gems <= 0 ? "free" : "HC"}};
    Finish(eventName, parameters);
}

void PruxaEngineAnalytics::RecordItemByGemsPromotionViewedEvent(const std::string& triggered_by, const std::string& source,
                                                                int gemsAmount, board::ItemId itemId) {
    ItemByGems(PublisherEventName::PromotionViewed, triggered_by, source, gemsAmount, itemId);
}
void PruxaEngineAnalytics::RecordItemByGemsPurchaseEvent(const std::string& triggered_by, const std::string& source, int gemsAmount,
                                                         board::ItemId itemId) {
    ItemByGems(PublisherEventName::Purchase, triggered_by, source, gemsAmount, itemId);
}
// The item is sent as the value of "itemName", by category, and carries no count. Payment is fixed
// to "HC", so a free or advertisement offer does not belong here.
void PruxaEngineAnalytics::ItemByGems(const char* eventName, const std::string& triggered_by, const std::string& source, int gems,
                                      board::ItemId itemId) {
    EventParameters parameters{{"triggered_by", Snake(triggered_by)}, {"source", Snake(source)},   {"offer_type", "single"},
                               {"payment_currency", "HC"},            {"price_game_currency", gems}, {"item_type", "order_item"},
                               {"offer_items", Json{{"itemName", CategoryName(itemId)}}}};
    Finish(eventName, parameters);
}

void PruxaEngineAnalytics::RecordShopGemsPromotionViewedEvent(const PublisherGemPack& pack) {
    ShopGems(PublisherEventName::PromotionViewed, "open_shop", "gems_card", pack);
}
void PruxaEngineAnalytics::RecordShopGemsPurchaseEvent(const PublisherGemPack& pack) {
    ShopGems(PublisherEventName::Purchase, "Open Shop", "Gems Card", pack);
}
void PruxaEngineAnalytics::ShopGems(const char* eventName, const char* triggered_by, const char* source, const PublisherGemPack& pack) {
    // The pack holds a single reward by value; a copy in a one-element list lets
    // ConvertRewardsToJSON serve packs and bundles alike and leaves the caller's pack untouched.
    const economy::RewardList reward{std::make_shared<economy::CurrencyRewardData>(pack.reward)};
    EventParameters parameters{{"triggered_by", triggered_by},
                               {"source", source},
                               {"offer_type", "bundle"},
                               {"ui_name", pack.analyticsName},
                               {"offer_name", pack.productId},
                               {"offer_items", ConvertRewardsToJSON(reward)},
                               {"store_SKU", pack.productId},
                               {"payment_currency", "real_money"},
                               {"item_type", "hc"},
                               {"soft_B", pack.reward.quantity}};
    Finish(eventName, parameters);
}

void PruxaEngineAnalytics::RecordOfferPromotionViewedEvent(const std::string& triggered_by, const std::string& source,
                                                           const PublisherStoreOffer& offer, int time_left, int claim_limit) {
    Offer(PublisherEventName::PromotionViewed, triggered_by, source, offer, time_left, claim_limit);
}
void PruxaEngineAnalytics::RecordOfferPurchaseEvent(const std::string& triggered_by, const std::string& source,
                                                    const PublisherStoreOffer& offer, int time_left, int claim_limit) {
    Offer(PublisherEventName::Purchase, triggered_by, source, offer, time_left, claim_limit);
}
// A store bundle names its rewards in "offer_items" and gives their currency totals at the top
// level. No price is sent, only the product id, as both "offer_name" and "store_SKU".
void PruxaEngineAnalytics::Offer(const char* eventName, const std::string& triggered_by, const std::string& source,
                                 const PublisherStoreOffer& offer, int time_left, int claim_limit) {
    EventParameters parameters{{"triggered_by", Snake(triggered_by)},
                               {"source", Snake(source)},
                               {"offer_type", "bundle"},
                               {"ui_name", offer.analyticsName},
                               {"offer_name", offer.productId},
                               {"offer_items", ConvertRewardsToJSON(offer.rewards)},
                               {"store_SKU", offer.productId},
                               {"payment_currency", "real_money"},
                               {"item_type", "pack"}};
    // Callers pass -1 for an offer without a time or claim limit, and the key is then absent.
    SetKnown(parameters, "time_left", time_left);
    SetKnown(parameters, "claim_limit", claim_limit);
    parameters.emplace_back("claim_number", 1);
    FillRewardCurrencyValues(offer.rewards, parameters);
    Finish(eventName, parameters);
}

void PruxaEngineAnalytics::RecordTreasurHuntPromotionViewedEvent(liveops::TreasureHuntPurchaseType purchaseType,
                                                                 const economy::RewardList& rewards, int time_left) {
    TreasureHunt(PublisherEventName::PromotionViewed, purchaseType, rewards, time_left);
}
void PruxaEngineAnalytics::RecordTreasurHuntPurchaseEvent(liveops::TreasureHuntPurchaseType purchaseType,
                                                          const economy::RewardList& rewards, int time_left) {
    TreasureHunt(PublisherEventName::Purchase, purchaseType, rewards, time_left);
}
// Builds the event for one step of the reward sequence. How the step is paid for decides which
// fields it carries, while the rewards and the claim fields are the same for each kind.
void PruxaEngineAnalytics::TreasureHunt(const char* eventName, liveops::TreasureHuntPurchaseType purchaseType,
                                        const economy::RewardList& rewards, int time_left) {
    using Kind = liveops::TreasureHuntPurchaseType;
    EventParameters parameters{{"triggered_by", "treasurehunt"},
                               {"source", "card_reveal"},
                               {"offer_type", "treasurehunt_reward_sequence"},
                               {"ui_name", std::string(platform::EnumName(purchaseType))}};
    // The store kinds share one branch, since the product id tells them apart. A new paid kind
    // must be added to these labels, or its event goes out without "payment_currency",
    // "offer_name" and "store_SKU".
    switch (purchaseType) {
    case Kind::IAP_199:
    case Kind::IAP_299:
    case Kind::IAP_499:
    case Kind::IAP_799: {
        // Looked up at the time of sending, so the hunt has to be present still; otherwise both
        // product fields are sent empty.
        const std::string productId = ProductIdOf(purchaseType);
        parameters.emplace_back("payment_currency", "real_money");
        parameters.emplace_back("offer_name", productId);
        parameters.emplace_back("store_SKU", productId);
        break;
    }
    // Free and advertisement steps have no store product, so only the payment kind is sent.
    case Kind::Free: parameters.emplace_back("payment_currency", "free"); break;
    case Kind::AdWatch: parameters.emplace_back("payment_currency", "rewarded_video"); break;
    default: break;
    }
    parameters.emplace_back("offer_items", ConvertRewardsToJSON(rewards));
    parameters.emplace_back("item_type", "pack");
    parameters.emplace_back("claim_limit", 1);
    parameters.emplace_back("claim_number", 1);
    // Unlike the claim fields above, which are fixed at 1, the time is left out when the caller
    // passes -1.
    SetKnown(parameters, "time_left", time_left);
    FillRewardCurrencyValues(rewards, parameters);
    Finish(eventName, parameters);
}

void PruxaEngineAnalytics::RecordEnergyByAdPromotionViewedEvent(int energy) { EnergyByAd(PublisherEventName::PromotionViewed, energy); }
void PruxaEngineAnalytics::RecordEnergyByAdPurchaseEvent(int energy) { EnergyByAd(PublisherEventName::Purchase, energy); }
// An advertisement has no price, so "price_game_currency" is absent; 25 energy appears only as
// "soft_B" 25.
void PruxaEngineAnalytics::EnergyByAd(const char* eventName, int energy) {
    EventParameters parameters{{"triggered_by", "out_of_energy"},          {"source", "popup"},     {"offer_type", "single"},
                               {"payment_currency", "rewarded_video"}, {"item_type", "soft_B"}, {"soft_B", energy}};
    Finish(eventName, parameters);
}

void PruxaEngineAnalytics::RecordHotSaleByAdPromotionViewedEvent(const std::vector<board::ItemId>& itemIds, int time_left) {
    // The -1 stands in the place of the gem price and tells HotSale to leave the price out.
    HotSale(PublisherEventName::PromotionViewed, "rewarded_video", -1, itemIds, time_left);
}
void PruxaEngineAnalytics::RecordHotSaleByAdPurchaseEvent(const std::vector<board::ItemId>& itemIds, int time_left) {
    HotSale(PublisherEventName::Purchase, "rewarded_video", -1, itemIds, time_left);
}
void PruxaEngineAnalytics::RecordHotSaleGemsUsePromotionViewedEvent(int gemsAmount, const std::vector<board::ItemId>& itemIds, int time_left) {
    HotSale(PublisherEventName::PromotionViewed, "HC", gemsAmount, itemIds, time_left);
}
void PruxaEngineAnalytics::RecordHotSaleGemsUsePurchaseEvent(int gemsAmount, const std::vector<board::ItemId>& itemIds, int time_left) {
    HotSale(PublisherEventName::Purchase, "HC", gemsAmount, itemIds, time_left);
}
// gems at -1: an advertisement, which has no price.
void PruxaEngineAnalytics::HotSale(const char* eventName, const char* payment, int gems, const std::vector<board::ItemId>& itemIds,
                                   int time_left) {
    EventParameters parameters{{"triggered_by", "shop"}, {"source", "hotsale"}, {"offer_type", "single"}, {"payment_currency", payment}};
    // Only -1 drops the price; a gem offer at 0 still sends 0.
    if (gems != -1) parameters.emplace_back("price_game_currency", gems);
    // Sent as given, without the -1 test that SetKnown makes for the bundle offers.
    parameters.emplace_back("time_left", time_left);
    // Several items may be on sale at once, so they are sent as counts by category.
    parameters.emplace_back("offer_items", CategoryCounts(itemIds));
    Finish(eventName, parameters);
}

void PruxaEngineAnalytics::RecordGridItemByAdPromotionViewedEvent(const std::string& source, board::ItemId itemId, int time_left) {
    GridItem(PublisherEventName::PromotionViewed, source, "rewarded_video", -1, itemId, time_left);
}
void PruxaEngineAnalytics::RecordGridItemByAdPurchaseEvent(const std::string& source, board::ItemId itemId, int time_left) {
    GridItem(PublisherEventName::Purchase, source, "rewarded_video", -1, itemId, time_left);
}
void PruxaEngineAnalytics::RecordGridGemsUsePromotionViewedEvent(const std::string& source, int gemsAmount, board::ItemId itemId,
                                                                 int time_left) {
    GridItem(PublisherEventName::PromotionViewed, source, "HC", gemsAmount, itemId, time_left);
}
void PruxaEngineAnalytics::RecordGridGemsUsePurchaseEvent(const std::string& source, int gemsAmount, board::ItemId itemId, int time_left) {
    GridItem(PublisherEventName::Purchase, source, "HC", gemsAmount, itemId, time_left);
}
// One entry point for callers that hold the two choices as flags; it gives the same events as the
// four methods above. A purchase by gems at 15 equals RecordGridGemsUsePurchaseEvent with 15. With
// byAd set, gemsAmount is ignored and -1 goes on in its place.
void PruxaEngineAnalytics::RecordGridOfferEvent(const std::string& source, bool isPurchase, bool byAd, int gemsAmount,
                                                board::ItemId itemId, int time_left) {
    GridItem(isPurchase ? PublisherEventName::Purchase : PublisherEventName::PromotionViewed, source, byAd ? "rewarded_video" : "HC",
             byAd ? -1 : gemsAmount, itemId, time_left);
}
// The gems value carries two decisions: -1 drops the price and also selects the advertisement's
// form of "offer_items". The payment text does not take part in this, so both arguments must
// agree; a gem offer passes its real price, 0 included.
void PruxaEngineAnalytics::GridItem(const char* eventName, const std::string& source, const char* payment, int gems,
                                    board::ItemId itemId, int time_left) {
    EventParameters parameters{{"triggered_by", "gameplay"}, {"source", Snake(source)}, {"offer_type", "single"}, {"payment_currency", payment}};
    if (gems != -1) parameters.emplace_back("price_game_currency", gems);
    parameters.emplace_back("time_left", time_left);
    // The advertisement counts the item; the gems offer names it.
    parameters.emplace_back("offer_items", gems == -1 ? Json{{CategoryName(itemId), 1}} : Json{{"item_name", CategoryName(itemId)}});
    Finish(eventName, parameters);
}

void PruxaEngineAnalytics::RecordDiscoveryByAdPromotionViewedEvent(const std::string& source, int characterId, int time_left) {
    Discovery(PublisherEventName::PromotionViewed, source, "rewarded_video", -1, characterId, time_left);
}
void PruxaEngineAnalytics::RecordDiscoveryByAdPurchaseEvent(const std::string& source, int characterId, int time_left) {
    Discovery(PublisherEventName::Purchase, source, "rewarded_video", -1, characterId, time_left);
}
void PruxaEngineAnalytics::RecordDiscoveryGemsPromotionViewedEvent(const std::string& source, int gemsAmount, int characterId, int time_left) {
    Discovery(PublisherEventName::PromotionViewed, source, "HC", gemsAmount, characterId, time_left);
}
void PruxaEngineAnalytics::RecordDiscoveryGemsPurchaseEvent(const std::string& source, int gemsAmount, int characterId, int time_left) {
    Discovery(PublisherEventName::Purchase, source, "HC", gemsAmount, characterId, time_left);
}
// Follows the same -1 rule for the price as the grid item offers, but offers a character and not
// an item, so there is no count or category.
void PruxaEngineAnalytics::Discovery(const char* eventName, const std::string& source, const char* payment, int gems, int characterId,
                                     int time_left) {
    EventParameters parameters{{"triggered_by", "discovery"}, {"source", Snake(source)}, {"offer_type", "single"}, {"payment_currency", payment}};
    if (gems != -1) parameters.emplace_back("price_game_currency", gems);
    parameters.emplace_back("time_left", time_left);
    // The number is cast to CharacterId without a check, so callers must pass a value of that
    // enum; its name is what gets sent.
    parameters.emplace_back("offer_items", Json{{"hero_name", std::string(platform::EnumName(static_cast<orders::CharacterId>(characterId)))}});
    Finish(eventName, parameters);
}

void PruxaEngineAnalytics::RecordStorageGemsPromotionViewEvent(int slotNo, int gemsAmount) {
    StorageGems(PublisherEventName::PromotionViewed, slotNo, gemsAmount);
}
void PruxaEngineAnalytics::RecordStorageGemsPurchaseEvent(int slotNo, int gemsAmount) { StorageGems(PublisherEventName::Purchase, slotNo, gemsAmount); }
// The slot number is sent as the caller counts it, with no shift. Slot 7 for 20 gems gives
// "offer_items" with slotNo 7 and "price_game_currency" 20.
void PruxaEngineAnalytics::StorageGems(const char* eventName, int slotNo, int gems) {
    EventParameters parameters{{"triggered_by", "gameplay"},  {"source", "storage_icon"},  {"offer_type", "single"},
                               {"item_type", "storage_slot"}, {"payment_currency", "HC"}, {"price_game_currency", gems},
                               {"offer_items", Json{{"slotNo", slotNo}}}};
    Finish(eventName, parameters);
}

void PruxaEngineAnalytics::RecordMetaTaskPromotionViewedEvent(const std::string& triggered_by, const std::string& source,
                                                              const std::vector<town::CostPtr>& upgradeCosts,
                                                              const economy::RewardList& stepRewards) {
    // The two task events differ in "ui_name" as well as in the event name, so the name is passed
    // in and not fixed in the builder.
    MetaTask(PublisherEventName::PromotionViewed, "task_popup", triggered_by, source, upgradeCosts, stepRewards);
}
void PruxaEngineAnalytics::RecordMetaTaskPurchaseEvent(const std::string& triggered_by, const std::string& source,
                                                       const std::vector<town::CostPtr>& upgradeCosts, const economy::RewardList& stepRewards) {
    MetaTask(PublisherEventName::Purchase, "task", triggered_by, source, upgradeCosts, stepRewards);
}
// The coin part of the cost is the price, and materials go under their own keys. A task costing
// 300 coins and 4 of material 201 sends "price_game_currency" 300 and "soft_C" 4. The soft keys
// hold what the player pays here, while in the bundle events they hold what the player receives;
// the step's rewards therefore appear only in "offer_items".
void PruxaEngineAnalytics::MetaTask(const char* eventName, const char* uiName, const std::string& triggered_by, const std::string& source,
                                    const std::vector<town::CostPtr>& upgradeCosts, const economy::RewardList& stepRewards) {
    EventParameters parameters{{"triggered_by", Snake(triggered_by)},
                               {"source", Snake(source)},
                               {"ui_name", uiName},
                               {"payment_currency", "soft_A"},
                               {"price_game_currency", GetUpgradeCoinCost(upgradeCosts)},
                               {"offer_items", ConvertRewardsToJSON(stepRewards)}};
    AddMaterialCost(upgradeCosts, parameters);
    Finish(eventName, parameters);
}

// --- Rewards collected ---

void PruxaEngineAnalytics::RecordItemSellCollectEvent(board::ItemId itemId, int coinAmount) {
    // The coins are written directly, once as the top-level amount and once as the content of the
    // offer. A sale for 12 coins sends "soft_A" 12 in both places, and the sold item is named only
    // by "offer_name".
    EventParameters parameters{{"triggered_by", "gameplay"}, {"source", "item_sell"},           {"item_type", "soft_A"},
                               {"ui_name", "infobar"},       {"offer_name", CategoryName(itemId)}, {"offer_type", "single"},
                               {"soft_A", coinAmount},       {"offer_items", Json{{"soft_A", coinAmount}}}};
    Finish(PublisherEventName::Collect, parameters);
}

// Takes the finished "offer_items" apart from the rewards, so a caller may put more into the
// object than the rewards themselves; the list serves only for the currency totals. Both should
// describe the same bundle.
void PruxaEngineAnalytics::BundleCollect(const char* source, const char* uiName, Json items, const economy::RewardList& rewards) {
    EventParameters parameters{{"triggered_by", "gameplay"}, {"source", source}, {"ui_name", uiName}};
    parameters.emplace_back("offer_items", std::move(items));
    parameters.emplace_back("offer_type", "bundle");
    FillRewardCurrencyValues(rewards, parameters);
    Finish(PublisherEventName::Collect, parameters);
}

// Fills its own list because BundleCollect fixes "triggered_by" to "gameplay", while a level-up is
// reported as "meta". The level in the event is "main_level" from the default parameters, so it is
// the level held when this is called.
void PruxaEngineAnalytics::RecordLevelUpCollectEvent(const economy::RewardList& rewards, int /*level*/) {
    EventParameters parameters{{"triggered_by", "meta"},
                               {"source", "level_up"},
                               {"ui_name", "levelup_view"},
                               {"offer_items", ConvertRewardsToJSON(rewards)},
                               {"offer_type", "bundle"}};
    FillRewardCurrencyValues(rewards, parameters);
    Finish(PublisherEventName::Collect, parameters);
}

void PruxaEngineAnalytics::RecordOrderRewardCollectEvent(const economy::RewardList& rewards) {
    BundleCollect("order_complete", "order_view", ConvertRewardsToJSON(rewards), rewards);
}

namespace {
// The "collect" event of a task feature's reward (the misspelt sources are the publisher's own names).
void RecordTaskRewardCollect(const char* source, const char* uiName, const economy::RewardPtr& reward,
                             const int* weeklyPoints) {
    // The task features give at most one reward, but the helpers work on lists. A null reward
    // leaves the list empty and the event is still sent, with empty "offer_items" apart from the
    // points.
    economy::RewardList rewards;
    if (reward) rewards.push_back(reward);
    Json items = PruxaEngineAnalytics::ConvertRewardsToJSON(rewards);
    // The pointer is tested and not the number, so 0 points are still sent, while a feature
    // without points passes null. The points go inside "offer_items", next to the rewards, because
    // they are part of what was collected.
    if (weeklyPoints) items["weekly_points"] = *weeklyPoints;
    EventParameters parameters{{"triggered_by", "gameplay"}, {"source", source},         {"ui_name", uiName},
                               {"offer_type", "bundle"},     {"offer_items", std::move(items)}};
    PruxaEngineAnalytics::FillRewardCurrencyValues(rewards, parameters);
    // The same two steps in the same order as Finish: balances first, then the write.
    PruxaEngineAnalytics::AddDefaultEventParameters(parameters);
    PruxaEngineAnalytics::SendAnalyticsEvent("collect", parameters);
}
}  // namespace

void PruxaEngineAnalytics::RecordDailyChallengeRewardCollectEvent(const economy::RewardPtr& reward, int weeklyPoints) {
    // The helper reads the points before it returns, so the address of this parameter stays valid
    // for as long as it is used.
    RecordTaskRewardCollect("daily_chellenge_task", "daily_task_complete", reward, &weeklyPoints);
}

void PruxaEngineAnalytics::RecordWeeklyChallengeRewardCollectEvent(const economy::RewardPtr& reward) {
    RecordTaskRewardCollect("weekly_chellenge_task", "weekly_task_complete", reward, nullptr);
}

}  // namespace dunmere::services
