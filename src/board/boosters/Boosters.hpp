// The booster items, dragged onto a tapped source to help it. The tap-plus booster gives a listed
// source free extra taps and is used up at once; the timer booster cuts a cooling source's cooldown by
// as much as it needs and keeps the rest of its seconds for later. While one is dragged the board lifts
// what it can act on; selecting one describes it in the info panel (its name and what it is dropped on).
#pragma once

#include "board/IBooster.hpp"
#include "board/items/PlainItemKind.hpp"

namespace dunmere::board::boosters {

class TapPlusBoosterDataSO;
class TimerBoosterDataSO;

struct TimerBoosterPlayerData : BaseItemPlayerData {
    int remainingTime = 0;

protected:
    void WriteMembers(nlohmann::ordered_json& j) const override { j["remainingTime"] = remainingTime; }
    void ReadMembers(const nlohmann::ordered_json& j) override {
        ReadRecordMember(j, "remainingTime", remainingTime);
    }
};

// What both boosters share: the highlight while dragged, and equal boosters as merge partners.
template <ItemType Kind, typename Record>
class BoosterItem : public items::PlainItemKind<Kind, Record>, public IBooster {
public:
    void OnStartDrag(int sortingLayerID) override;
    void OnEndDrag(int sortingLayerID) override;

protected:
    // An equal booster that can still merge (the highlighter lifts it too).
    bool IsMergePartner(const BaseItem& item) const {
        return this->CanItemMerge() && &item != this && item.itemId() == this->itemId();
    }
};

class TapPlusBooster : public BoosterItem<ItemType::TapPlusBooster, BaseItemPlayerData> {
public:
    bool CanBoosterApply(BaseItem& item) override;
    bool ApplyBooster(BaseItem& item) override;
    void SelfDestroy() override;
    // None when the item was made from an asset of another kind.
    const TapPlusBoosterDataSO* boosterData() const;

protected:
    void AfterInit() override;
};

class TimerSkipBooster : public BoosterItem<ItemType::TimerSkipBooster, TimerBoosterPlayerData> {
public:
    bool CanBoosterApply(BaseItem& item) override;
    bool ApplyBooster(BaseItem& item) override;
    const TimerBoosterDataSO* boosterData() const;

protected:
    void AfterInit() override;
};

void RegisterBoosterKinds();

}  // namespace dunmere::board::boosters
