/*
 * Turns the designers' chest content into chest objects and rolls what an opened chest holds.
 * Parsing builds one of three chest kinds per entry, leaves out entries it cannot use and groups
 * the rest by category; a lookup by id then hands out a shared pointer to the chest, whose
 * GetRewards makes the roll. The catalogue in use sits in one static slot that Game fills on first
 * need and SetGame replaces. Rolling only builds a list of rewards; crediting them is up to the
 * caller.
 */
#include "economy/chests/ChestRewardData.hpp"

#include <algorithm>
#include <cmath>

#include "data/ContentReader.hpp"
#include "data/RewardJson.hpp"
#include "economy/EconomyNeighbours.hpp"
#include "economy/EconomyRandom.hpp"
#include "economy/RewardKinds.hpp"

namespace dunmere::economy::chests {

namespace {

RewardPtr Currency(int currencyId, int amount) { return std::make_shared<CurrencyRewardData>(currencyId, amount); }

RewardList OnePerRow(const std::vector<BaseRangeRewardData>& rows) {
    RewardList rewards;
    for (const auto& row : rows) rewards.push_back(Currency(row.currencyId, RandomRange(row.min, row.max)));
    return rewards;
}

}  // namespace

// Takes the ids from the tooltip rows, so an item that a MultiCurrencyRangeChestReward may add is
// not among them, and a currency listed in two rows appears twice.
std::vector<int> BaseChestRewardData::GetRewardIds() const {
    std::vector<int> ids;
    for (const auto& row : GetRewardDataForUI()) ids.push_back(row.currencyId);
    return ids;
}

// Example: with totalValue 100, a draw of 30 and multipliers 1.5 and 2.2, the first amount is 45,
// the divisor 3 and the second amount 55 / 3 = 18; the remainder is dropped.
RewardList CurrencyFormulaChestReward::GetRewards() const {
    // Neither amount may fall below 0 and the divisor is at least 1, whatever the designers entered.
    const int drawn = RandomRange(firstCurrencyReward.min, firstCurrencyReward.max);
    const int first = std::max(0, int(float(drawn) * firstCurrencyReward.multiplier));
    // Without the lower limit a multiplier of 0 would divide by zero.
    const int divisor = std::max(1, int(std::ceil(secondCurrencyReward.multiplier)));
    // A first amount above totalValue leaves a negative rest, which becomes 0: after 120 out of
    // 100 the second reward is still in the list, with amount 0.
    const int second = std::max(0, (totalValue - first) / divisor);
    return {Currency(firstCurrencyReward.currencyId, first), Currency(secondCurrencyReward.currencyId, second)};
}

RewardList HeroCurrencyRangeChestReward::GetRewards() const { return OnePerRow(currencyRewardRanges); }

RewardList MultiCurrencyRangeChestReward::GetRewards() const {
    RewardList rewards = OnePerRow(rangeBasedReward);
    if (baseRewards.empty()) return rewards;
    // Each try draws from the whole list again, so undiscovered picks can repeat and the chest may
    // give no item: with one discovered item among four, even draws all miss in 27 of 64 rolls.
    for (int attempt = 0; attempt < ITEM_TRIES; ++attempt) {
        const RewardPtr& pick = baseRewards[size_t(RandomRange(0, int(baseRewards.size())))];
        const auto* item = dynamic_cast<const ItemRewardData*>(pick.get());
        if (item && EconomyNeighbours::IsItemDiscovered(item->itemID)) {
            rewards.push_back(pick);
            break;
        }
    }
    return rewards;
}

// --- Catalogue ----------------------------------------------------------------------------------------

ChestDataPtr ChestCatalogue::Find(board::ChestId chestId) const {
    for (const auto& category : categoryChestDatas)
        for (const auto& chest : category.baseChestRewardDatas)
            if (chest && chest->chestId == chestId) return chest;
    return nullptr;
}

namespace {

BaseRangeRewardData ReadRow(const data::ContentValue& v) {
    BaseRangeRewardData row;
    v.ReadMember("currencyId", row.currencyId);
    v.ReadMember("min", row.min);
    v.ReadMember("max", row.max);
    v.ReadMember("multiplier", row.multiplier);
    return row;
}

std::vector<BaseRangeRewardData> ReadRows(const data::ContentValue& v) {
    std::vector<BaseRangeRewardData> rows;
    for (const auto& row : v.Elements()) rows.push_back(ReadRow(row));
    return rows;
}

// The kind decides which type is built and which members are read; the members common to all kinds
// follow at the end. Null means the entry was reported and the caller must skip it.
std::shared_ptr<BaseChestRewardData> ReadChest(const data::ContentValue& v) {
    std::string kind;
    v.ReadMember("kind", kind);
    std::shared_ptr<BaseChestRewardData> chest;
    if (kind == "CurrencyFormulaChestReward") {
        auto formula = std::make_shared<CurrencyFormulaChestReward>();
        v.ReadMember("totalValue", formula->totalValue);
        formula->firstCurrencyReward = ReadRow(v["firstCurrencyReward"]);
        formula->secondCurrencyReward = ReadRow(v["secondCurrencyReward"]);
        chest = formula;
    } else if (kind == "HeroCurrencyRangeChestReward") {
        auto hero = std::make_shared<HeroCurrencyRangeChestReward>();
        hero->currencyRewardRanges = ReadRows(v["currencyRewardRanges"]);
        chest = hero;
    } else if (kind == "MultiCurrencyRangeChestReward") {
        auto multi = std::make_shared<MultiCurrencyRangeChestReward>();
        multi->rangeBasedReward = ReadRows(v["rangeBasedReward"]);
        for (const auto& reward : v["baseRewards"].Elements()) {
            std::string error;
            if (auto r = data::ReadReward(reward.Raw(), &error))
                multi->baseRewards.push_back(std::move(r));
            else
                reward.Error(error + "; left out");
        }
        chest = multi;
    } else {
        v.Error("\"kind\" is not a chest kind; the chest is left out");
        return nullptr;
    }
    const data::ContentValue id = v["chestId"];
    if (!id.IsObject()) {
        v.Error("a chest needs its \"chestId\" {\"chestId\", \"tier\"}; the chest is left out");
        return nullptr;
    }
    id.ReadMember("chestId", chest->chestId.chestId);
    id.ReadMember("tier", chest->chestId.tier);
    v.ReadMember("analyticsChestName", chest->analyticsChestName);
    v.ReadMember("chestSprite", chest->chestSprite);
    return chest;
}

}  // namespace

ChestCatalogue ChestCatalogue::Parse(const data::ContentValue& root) {
    ChestCatalogue catalogue;
    for (const auto& row : root["rewardSprites"].Elements()) {
        RewardSpriteData sprite;
        row.ReadMember("itemId", sprite.itemId);
        row.ReadMember("sprite", sprite.sprite);
        catalogue.rewardSpriteData.push_back(sprite);
    }
    for (const auto& category : root["categories"].Elements()) {
        CategoryChestDataSO group;
        category.ReadMember("categoryId", group.categoryId);
        for (const auto& entry : category["chests"].Elements()) {
            auto chest = ReadChest(entry);
            if (!chest) continue;
            // The current group joins the catalogue only after its loop, so Find sees earlier
            // categories alone and the second test covers the chests already in this one. That
            // test can dereference without a check because null chests were skipped above.
            if (catalogue.Find(chest->chestId) || std::any_of(group.baseChestRewardDatas.begin(), group.baseChestRewardDatas.end(),
                                                              [&](const ChestDataPtr& c) { return c->chestId == chest->chestId; })) {
                entry.Error("a second chest with this \"chestId\"; the first is kept");
                continue;
            }
            group.baseChestRewardDatas.push_back(std::move(chest));
        }
        catalogue.categoryChestDatas.push_back(std::move(group));
    }
    return catalogue;
}

ChestCatalogue ChestCatalogue::Load(const std::filesystem::path& file) {
    const auto reader = data::ContentReader::Open(file, "no reward chest can be opened");
    // A file that does not open gives an empty catalogue, in which Find returns null for every id.
    if (!reader.Ok()) return {};
    return Parse(reader.Root());
}

namespace {
std::unique_ptr<ChestCatalogue>& GameCatalogue() {
    static std::unique_ptr<ChestCatalogue> catalogue;
    return catalogue;
}
}  // namespace

const ChestCatalogue& ChestCatalogue::Game() {
    auto& catalogue = GameCatalogue();
    // An empty catalogue from a failed load is stored too, so the file is not tried again at each
    // call.
    if (!catalogue) catalogue = std::make_unique<ChestCatalogue>(Load(FILE_NAME));
    return *catalogue;
}

// Destroys the previous catalogue, so references from Game must not be kept across this call;
// chest pointers from Find stay valid through shared ownership.
void ChestCatalogue::SetGame(ChestCatalogue catalogue) {
    GameCatalogue() = std::make_unique<ChestCatalogue>(std::move(catalogue));
}

}  // namespace dunmere::economy::chests
