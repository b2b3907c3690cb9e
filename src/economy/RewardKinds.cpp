/*
 * Carries out the reward kinds by passing them on: currencies and items go to DataManager, while
 * materials, chests, sprites and animations go through EconomyNeighbours. Giving and animating are
 * separate calls and neither starts the other here, so a caller that wants both must make both. A
 * reward does not record that it was given, so paying once is up to the caller.
 */
#include "economy/RewardKinds.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "economy/EconomyNeighbours.hpp"
#include "engine/Transform.hpp"
#include "frame/DataManager.hpp"

namespace dunmere::economy {
namespace {
// A null transform becomes a default Vec3, so animations that need only a position accept one.
engine::Vec3 PositionOf(const engine::Transform* t) { return t ? t->position() : engine::Vec3{}; }
}  // namespace

std::string CurrencyRewardData::Sprite() const { return EconomyNeighbours::CurrencySprite(currencyId); }

void CurrencyRewardData::GiveReward() const {
    auto* data = frame::DataManager::Instance();
    if (!data) {
        spdlog::error("{} of currency {} not given: there is no DataManager", quantity, currencyId);
        return;
    }
    data->AddCurrency(*this);
}

void CurrencyRewardData::PlayAnimation(const engine::Transform* itemTransform, bool isUIAnimation) const {
    EconomyNeighbours::PlayCurrencyAnimation(*this, PositionOf(itemTransform), isUIAnimation);
}

std::string ItemRewardData::Sprite() const { return EconomyNeighbours::ItemSprite(itemID); }

void ItemRewardData::GiveReward() const {
    // A count below one gives nothing (a negative one would otherwise ask for billions of copies).
    if (quantity <= 0) return;
    auto* data = frame::DataManager::Instance();
    if (!data) {
        spdlog::error("item {}/{} x{} not given: there is no DataManager", itemID.categoryId, itemID.tier, quantity);
        return;
    }
    // All copies go in with one call, so a quantity of 3 passes three equal ids, and the save
    // follows the append so that it includes them. The cast to size_t relies on the check above
    // having turned away counts below one.
    data->AddRewardsToRewardStack(std::vector<board::ItemId>(size_t(quantity), itemID));
    data->SavePlayerData();
}

void ItemRewardData::PlayAnimation(const engine::Transform* itemTransform, bool) const {
    // The board flight receives the transform itself, null included; the toast needs only a
    // position.
    if (EconomyNeighbours::IsGameplayRunning())
        EconomyNeighbours::PlayRewardStackAnimation(*this, itemTransform);
    else
        EconomyNeighbours::PlayRewardToastAnimation(Sprite(), quantity, PositionOf(itemTransform));
}

std::string MaterialRewardData::Sprite() const { return EconomyNeighbours::MaterialSprite(materialId); }

void MaterialRewardData::GiveReward() const { EconomyNeighbours::AddMaterial(*this); }

std::string CurrencyChestRewardData::Sprite() const { return EconomyNeighbours::ChestSprite(chestId); }

void CurrencyChestRewardData::GiveReward() const { EconomyNeighbours::GiveChestReward(chestId, quantity); }

}  // namespace dunmere::economy
