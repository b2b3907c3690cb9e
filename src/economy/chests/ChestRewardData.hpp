// The designers' reward chests: each chest, named by its ChestId, opens into a random handful of
// currencies (and sometimes one board item the player has already discovered). Three kinds roll their
// contents differently; all show the same range rows in the chest information tooltip.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/BoardIds.hpp"
#include "economy/BaseReward.hpp"

namespace dunmere::data {
class ContentValue;
}

namespace dunmere::economy::chests {

// One row of a chest: a currency id with the smallest and largest amount (drawn from min inclusive to
// max exclusive). `multiplier` is used only by the formula chest.
struct BaseRangeRewardData {
    int currencyId = 0;
    int min = 0;
    int max = 0;
    float multiplier = 1;
};

class BaseChestRewardData {
public:
    virtual ~BaseChestRewardData() = default;

    board::ChestId chestId;
    std::string analyticsChestName;
    std::string chestSprite;

    // The rows of the information tooltip.
    virtual std::vector<BaseRangeRewardData> GetRewardDataForUI() const = 0;
    // A new random roll each call.
    virtual RewardList GetRewards() const = 0;
    std::vector<int> GetRewardIds() const;
};

// A total value split between two currencies: the first amount is drawn, the second is what is left,
// divided by the second row's multiplier rounded up.
class CurrencyFormulaChestReward : public BaseChestRewardData {
public:
    int totalValue = 0;
    BaseRangeRewardData firstCurrencyReward, secondCurrencyReward;

    std::vector<BaseRangeRewardData> GetRewardDataForUI() const override { return {firstCurrencyReward, secondCurrencyReward}; }
    RewardList GetRewards() const override;
};

// One currency per row, each drawn from its range.
class HeroCurrencyRangeChestReward : public BaseChestRewardData {
public:
    std::vector<BaseRangeRewardData> currencyRewardRanges;

    std::vector<BaseRangeRewardData> GetRewardDataForUI() const override { return currencyRewardRanges; }
    RewardList GetRewards() const override;
};

// One currency per row, then, with up to three tries, one of the listed item rewards the player has
// already discovered.
class MultiCurrencyRangeChestReward : public BaseChestRewardData {
public:
    static constexpr int ITEM_TRIES = 3;

    std::vector<BaseRangeRewardData> rangeBasedReward;
    RewardList baseRewards;

    std::vector<BaseRangeRewardData> GetRewardDataForUI() const override { return rangeBasedReward; }
    RewardList GetRewards() const override;
};

using ChestDataPtr = std::shared_ptr<const BaseChestRewardData>;

// Every chest of the game, grouped by item category, and the pictures of the currencies in tooltips.
struct CategoryChestDataSO {
    int categoryId = 0;
    std::vector<ChestDataPtr> baseChestRewardDatas;
};

struct ChestCatalogue {
    static constexpr const char* FILE_NAME = "economy/chests.json";

    struct RewardSpriteData {
        int itemId = 0;
        std::string sprite;
    };
    std::vector<CategoryChestDataSO> categoryChestDatas;
    std::vector<RewardSpriteData> rewardSpriteData;

    // The first chest with the id; none when no chest has it.
    ChestDataPtr Find(board::ChestId chestId) const;

    // Reads {"rewardSprites": [...], "categories": [{"categoryId": n, "chests": [{"kind": ..., ...}]}]}.
    // A chest that does not read is left out with an error line naming it; a chest id used twice keeps
    // the first chest.
    static ChestCatalogue Parse(const data::ContentValue& root);
    static ChestCatalogue Load(const std::filesystem::path& file);

    // The game's catalogue, read from content on first use; tests may replace it.
    static const ChestCatalogue& Game();
    static void SetGame(ChestCatalogue catalogue);
};

}  // namespace dunmere::economy::chests
