// The steps of a building level: each step's costs (coins, a building material, or a hero that must be
// unlocked), its rewards, its icon, its analytics task id and its optional story conversation.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/ContentReader.hpp"
#include "economy/BaseReward.hpp"
#include "town/RequiredMaterialData.hpp"

namespace dunmere::town {

enum class CostKind { Coin, Material, Hero };

class BaseMetaUpgradeCost {
public:
    explicit BaseMetaUpgradeCost(int value) : value(value) {}
    virtual ~BaseMetaUpgradeCost() = default;

    int Value() const { return value; }
    virtual CostKind Kind() const = 0;
    virtual std::string Sprite() const = 0;
    // What the cost takes, as a reward record; none for a hero, which is a condition.
    virtual economy::RewardPtr GetCostData() const = 0;
    virtual void ApplyCost() const = 0;
    virtual bool IsEnoughUpgradeCost() const = 0;
    virtual int GetPlayerValue() const = 0;

    const int value;
};

class MetaUpgradeCoinCost : public BaseMetaUpgradeCost {
public:
    using BaseMetaUpgradeCost::BaseMetaUpgradeCost;
    CostKind Kind() const override { return CostKind::Coin; }
    std::string Sprite() const override;
    economy::RewardPtr GetCostData() const override;
    void ApplyCost() const override;
    bool IsEnoughUpgradeCost() const override;
    int GetPlayerValue() const override;
};

class MetaUpgradeMaterialCost : public BaseMetaUpgradeCost {
public:
    MetaUpgradeMaterialCost(int value, int materialId) : BaseMetaUpgradeCost(value), materialId(materialId) {}
    CostKind Kind() const override { return CostKind::Material; }
    std::string Sprite() const override;
    economy::RewardPtr GetCostData() const override;
    void ApplyCost() const override;
    // False when the player never held the material, even for a value of 0.
    bool IsEnoughUpgradeCost() const override;
    int GetPlayerValue() const override;

    const int materialId;
};

class RequiredHeroCost : public BaseMetaUpgradeCost {
public:
    RequiredHeroCost(int value, int heroId) : BaseMetaUpgradeCost(value), heroId(heroId) {}
    CostKind Kind() const override { return CostKind::Hero; }
    std::string Sprite() const override;
    economy::RewardPtr GetCostData() const override { return nullptr; }
    void ApplyCost() const override {}
    bool IsEnoughUpgradeCost() const override;
    int GetPlayerValue() const override { return IsEnoughUpgradeCost() ? 1 : 0; }

    const int heroId;
};

using CostPtr = std::shared_ptr<const BaseMetaUpgradeCost>;

struct UpgradeStepData {
    int taskId = 0;
    int iconId = 0;
    std::vector<CostPtr> upgradeCosts;
    economy::RewardList stepRewards;
    int conversationId = 0;  // 0 or less: none

    // Every cost holds, checked in order; no costs is affordable.
    bool IsEnoughCurrency() const;
    // Takes every cost, then saves. Callers check IsEnoughCurrency first: a cost that falls short would
    // take nothing of its own while the others are taken.
    void ApplyCost() const;
    void GiveRewards() const;
    std::vector<RequiredMaterialData> GetRequiredMaterialsData() const;
    int GetRequiredCoinCost() const;
    // The first coin cost's value, what the look-ahead counts; 0 without one.
    int FirstCoinCost() const;
    bool IsAnyMaterialRequired() const;
    // The first cost that falls short, or none.
    const BaseMetaUpgradeCost* FirstShortCost() const;
};

struct UpgradeStepsData {
    std::vector<UpgradeStepData> upgradeStepCosts;

    int Count() const { return int(upgradeStepCosts.size()); }
    bool IsLevelComplete(int i) const { return i >= Count(); }
    // The step at i, or none beyond the list.
    const UpgradeStepData* Step(int i) const;
    bool IsEnoughStepCurrency(int i) const;
    std::vector<RequiredMaterialData> GetRequiredMaterialsData(int i) const;
    int GetConversationId(int i) const;
    void LogTaskStartEvent(int i) const;
    void LogTaskCompleteEvent(int i) const;

    // From an array of steps: {"taskId", "iconId", "costs": [{"coin": 20} | {"material": 201, "value": 2} |
    // {"hero": 3}], "rewards": [...], "conversationId"}. A cost or reward that does not read is named and
    // left out.
    static UpgradeStepsData Read(const data::ContentValue& steps);
};

}  // namespace dunmere::town
