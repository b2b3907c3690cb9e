/*
 * Reads the designers' card sets and the purchase for each card kind, decides whether they can be
 * played, and converts a set into its saved form. LoadContent leaves out what does not read and
 * records each reason in errors; IsPlayable then judges what is left. FromSet and GetRewardDatas
 * are the two directions of the reward conversion between content and the saved record.
 */
#include "liveops/TreasureHuntData.hpp"

#include <spdlog/spdlog.h>

#include "data/ContentReader.hpp"
#include "data/PurchaseJson.hpp"
#include "data/RewardJson.hpp"
#include "economy/RewardResources.hpp"

namespace dunmere::liveops {

using economy::RewardResources;

// Looks at the cards of every set, so one kind without a purchase turns the whole hunt off, even
// if it occurs in a later set. AdWatch is exempt because TreasureHuntManager::GetPurchaseData
// builds that purchase itself; Free and Currency cards do need an entry.
bool TreasureHuntAllSetSO::IsPlayable() const {
    if (treasureHuntDatas.empty()) return false;
    for (const auto& set : treasureHuntDatas) {
        if (set.empty()) return false;
        for (const auto& card : set)
            if (card.purchaseType != TreasureHuntPurchaseType::AdWatch && !purchaseDatas.contains(card.purchaseType))
                return false;
    }
    return true;
}

TreasureHuntAllSetSO TreasureHuntAllSetSO::LoadContent() {
    TreasureHuntAllSetSO sets;
    const data::ContentReader reader = data::ContentReader::Open(FILE_NAME, "the treasure hunt stays off");
    if (!reader.Ok()) {
        sets.errors.push_back("the file does not read");
        return sets;
    }
    const data::ContentValue root = reader.Root();
    // Reports through the reader and also keeps the message with its path, since the manager logs
    // the first entry of errors when the hunt stays off.
    auto error = [&sets](const data::ContentValue& at, const std::string& message) {
        at.Error(message);
        sets.errors.push_back(at.Path() + ": " + message);
    };
    for (const auto& [name, entry] : root["purchaseDatas"].Members()) {
        const auto kind = platform::EnumFromName<TreasureHuntPurchaseType>(name);
        std::string why;
        economy::PurchasePtr purchase = data::ReadPurchase(entry.Raw(), &why);
        // The kind is tested first, so a wrong name is reported as such even when its purchase
        // does not read either. The name None is a valid enum name but no way to pay, so it is
        // refused too.
        if (!kind || *kind == TreasureHuntPurchaseType::None) {
            error(entry, "not a card kind; left out");
        } else if (!purchase) {
            error(entry, why + "; left out");
        } else {
            sets.purchaseDatas[*kind] = std::move(purchase);
        }
    }
    for (const data::ContentValue& setValue : root["treasureHuntDatas"].Elements()) {
        std::vector<TreasureHuntCardData> set;
        for (const data::ContentValue& cardValue : setValue.Elements()) {
            TreasureHuntCardData card;
            std::vector<std::string> rewardErrors;
            cardValue.ReadMember("purchaseType", card.purchaseType);
            if (cardValue["baseRewards"].IsArray()) card.baseRewards = data::ReadRewards(cardValue["baseRewards"].Raw(), &rewardErrors);
            for (const auto& e : rewardErrors) error(cardValue, e);
            // A card is taken whole or not at all: if one of its two rewards fails, it is dropped
            // instead of being sold with the other one. Rewards that are not an array leave the
            // list empty and end here as well.
            if (card.purchaseType == TreasureHuntPurchaseType::None || card.baseRewards.empty() || !rewardErrors.empty()) {
                error(cardValue, "a card needs a kind and rewards that all read; left out");
                continue;
            }
            set.push_back(std::move(card));
        }
        // An empty set must not be kept, because IsPlayable would then refuse the whole hunt.
        // Leaving it out moves later sets down: if set 1 of 0, 1 and 2 goes, the former set 2 gets
        // index 1, and saved set indexes count in this new numbering.
        if (set.empty()) {
            error(setValue, "a set with no card; left out");
            continue;
        }
        sets.treasureHuntDatas.push_back(std::move(set));
    }
    return sets;
}

economy::RewardList TreasureHuntCardPlayerData::GetRewardDatas() const {
    return RewardResources::ConvertPrefsRewardDatasToBaseRewards(rewardDatas);
}

TreasureHuntSetPlayerData TreasureHuntSetPlayerData::FromSet(const std::vector<TreasureHuntCardData>& set) {
    TreasureHuntSetPlayerData cards;
    // The record gets its own converted rewards, so a later change to the content does not alter
    // the rewards of a set already begun. The price is not copied; it is looked up by kind.
    for (const auto& card : set)
        cards.cardDatas.push_back({card.purchaseType, RewardResources::ConvertBaseRewardsToPrefsRewardDatas(card.baseRewards)});
    return cards;
}

}  // namespace dunmere::liveops
