/*
 * Moves rewards between their class form and the flat stored form, sums duplicates, and owns the
 * level-up table. The list conversions run the single-reward conversions on each element, and
 * merging sorts rewards by class into four summing tables before building new objects from the
 * totals. The conversions and the merge keep no state; the level-up table is the one thing shared
 * between calls, and it is reached through Table().
 */
#include "economy/RewardResources.hpp"

#include <spdlog/spdlog.h>

#include "platform/Platform.hpp"

namespace dunmere::economy {
namespace {

// One summing table: entries in the order their keys were first seen.
template <typename Key> struct SumTable {
    // A vector searched from the front keeps the first-seen order and needs only equality on the
    // key. Each Add may pass over all distinct keys, which suits short reward lists.
    std::vector<std::pair<Key, int>> entries;
    void Add(const Key& key, int quantity) {
        for (auto& [k, total] : entries)
            if (k == key) {
                total += quantity;
                return;
            }
        entries.emplace_back(key, quantity);
    }
    // make receives the key first and the total second. A total of zero is still appended.
    template <typename Make> void AppendTo(RewardList& out, Make make) const {
        for (const auto& [key, total] : entries) out.push_back(make(key, total));
    }
};

}  // namespace

// The type and quantity come from the virtual calls, the ids from the concrete class. An item of
// category 7 and tier 2 with quantity 3 is stored as {Item, 7, 2, 3}. A class outside the four
// tested here keeps rewardId 0 and tier 0.
PrefsRewardData RewardResources::ConvertBaseRewardToPrefsRewardData(const BaseReward& reward) {
    PrefsRewardData stored{reward.RewardType(), 0, 0, reward.Quantity()};
    if (auto* c = dynamic_cast<const CurrencyRewardData*>(&reward)) {
        stored.rewardId = c->currencyId;
    } else if (auto* i = dynamic_cast<const ItemRewardData*>(&reward)) {
        stored.rewardId = i->itemID.categoryId;
        stored.tier = i->itemID.tier;
    } else if (auto* m = dynamic_cast<const MaterialRewardData*>(&reward)) {
        stored.rewardId = m->materialId;
    } else if (auto* chest = dynamic_cast<const CurrencyChestRewardData*>(&reward)) {
        stored.rewardId = chest->chestId.chestId;
        stored.tier = chest->chestId.tier;
    }
    return stored;
}

RewardPtr RewardResources::ConvertPrefsRewardToBaseReward(const PrefsRewardData& stored) {
    switch (stored.rewardType) {
        case RewardType::CurrencyChest:
            return std::make_shared<CurrencyChestRewardData>(stored.quantity, board::ChestId{stored.rewardId, stored.tier});
        case RewardType::Item: return ConvertToItemReward(stored);
        case RewardType::Currency: return ConvertToCurrencyReward(stored);
        // A record with type None also lands here, so a default record gives a material with id 0
        // and quantity 0, and the result is never null.
        default: return std::make_shared<MaterialRewardData>(stored.rewardId, stored.quantity);
    }
}

// Neither this nor ConvertToCurrencyReward checks rewardType; the caller must already know what
// kind of id rewardId holds.
std::shared_ptr<ItemRewardData> RewardResources::ConvertToItemReward(const PrefsRewardData& stored) {
    return std::make_shared<ItemRewardData>(board::ItemId{stored.rewardId, stored.tier}, stored.quantity);
}

std::shared_ptr<CurrencyRewardData> RewardResources::ConvertToCurrencyReward(const PrefsRewardData& stored) {
    return std::make_shared<CurrencyRewardData>(stored.rewardId, stored.quantity);
}

std::vector<PrefsRewardData> RewardResources::ConvertBaseRewardsToPrefsRewardDatas(const RewardList& rewards) {
    std::vector<PrefsRewardData> out;
    out.reserve(rewards.size());
    // Null rewards are dropped, so the result can be shorter than the input and its indexes need
    // not match.
    for (const auto& reward : rewards)
        if (reward) out.push_back(ConvertBaseRewardToPrefsRewardData(*reward));
    return out;
}

RewardList RewardResources::ConvertPrefsRewardDatasToBaseRewards(const std::vector<PrefsRewardData>& stored) {
    RewardList out;
    out.reserve(stored.size());
    for (const auto& s : stored) out.push_back(ConvertPrefsRewardToBaseReward(s));
    return out;
}

// Two rewards of currency 1 with 50 and 30 around one item become currency 1 with 80, then the
// item. Null entries and classes outside the four kinds do not appear in the result.
RewardList RewardResources::MergeSameRewardDatas(const RewardList& rewards) {
    auto currency = [](int id, int q) { return std::make_shared<CurrencyRewardData>(id, q); };
    auto item = [](board::ItemId id, int q) { return std::make_shared<ItemRewardData>(id, q); };
    // The chest constructor takes its quantity first, unlike the other three, so this maker swaps
    // the arguments to fit SumTable's key-then-total order.
    auto chest = [](board::ChestId id, int q) { return std::make_shared<CurrencyChestRewardData>(q, id); };
    auto material = [](int id, int q) { return std::make_shared<MaterialRewardData>(id, q); };
    SumTable<int> currencies;
    SumTable<board::ItemId> items;
    SumTable<board::ChestId> chests;
    SumTable<int> materials;
    for (const auto& reward : rewards) {
        if (!reward) continue;
        if (auto* c = dynamic_cast<const CurrencyRewardData*>(reward.get()))
            currencies.Add(c->currencyId, c->quantity);
        else if (auto* i = dynamic_cast<const ItemRewardData*>(reward.get()))
            items.Add(i->itemID, i->quantity);
        else if (auto* ch = dynamic_cast<const CurrencyChestRewardData*>(reward.get()))
            chests.Add(ch->chestId, ch->quantity);
        else if (auto* m = dynamic_cast<const MaterialRewardData*>(reward.get()))
            materials.Add(m->materialId, m->quantity);
    }
    RewardList out;
    currencies.AppendTo(out, currency);
    items.AppendTo(out, item);
    chests.AppendTo(out, chest);
    materials.AppendTo(out, material);
    return out;
}

// A local static behind a function exists from the first call on, so no start-up order between
// source files matters. It stays null until a table is read or set.
std::unique_ptr<data::XPLevelUpRewards>& RewardResources::Table() {
    static std::unique_ptr<data::XPLevelUpRewards> table;
    return table;
}

data::XPLevelUpRewards& RewardResources::LevelUpRewards() {
    auto& table = Table();
    if (!table) {
        const auto file = platform::Platform::Paths().ContentFile(data::XPLevelUpRewards::FILE_NAME);
        table = std::make_unique<data::XPLevelUpRewards>(data::XPLevelUpRewards::Load(file));
    }
    return *table;
}

// Called before the first use, this spares the content file from being read. Called later, it
// destroys the old table, so references taken from LevelUpRewards before must not be used any
// more.
void RewardResources::SetLevelUpRewards(data::XPLevelUpRewards table) {
    Table() = std::make_unique<data::XPLevelUpRewards>(std::move(table));
}

const data::XPLevelUpReward& RewardResources::GetLevelUpRewards(int level) {
    return LevelUpRewards().GetUnlockReward(level);
}

}  // namespace dunmere::economy
