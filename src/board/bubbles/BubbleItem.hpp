// BubbleItem is a copy of a merge result wrapped in a bubble: it takes part in no merge, can be freed at
// once for its item's gem price or an advertisement (for nothing while the player learns to pop them),
// and otherwise bursts when its time is up, leaving nothing or the item's consolation item. Its end time
// is saved, so its time runs on while the game is closed; a selected bubble waits until it is deselected
// before it bursts.
#pragma once

#include <memory>
#include <string>

#include "board/BaseItem.hpp"
#include "board/BaseItemPlayerData.hpp"
#include "board/sources/SourceServices.hpp"
#include "engine/Routine.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::board::bubbles {

struct BubbleItemPlayerData : BaseItemPlayerData {
    platform::DateTime endTime;
    BubbleItemPlayerData() { itemtype = ItemType::Bubble; }

protected:
    void WriteMembers(nlohmann::ordered_json& j) const override;
    void ReadMembers(const nlohmann::ordered_json& j) override;
};

class BubbleItem final : public BaseItem {
public:
    // The advertisement sign on the bubble.
    engine::Ref<engine::GameObject> adIcon;

    ItemType itemType() const override { return ItemType::Bubble; }
    ItemId itemId() const override;
    bool CanItemMerge() const override { return false; }
    BaseItemPlayerData* baseItemPlayerData() const override { return itemPlayerData.get(); }
    const data::BaseItemDataSO* baseItemDataSO() const override { return itemDataSO; }
    BubbleItemPlayerData* record() const { return itemPlayerData.get(); }
    platform::TimeSpan remainingTime;

    void SetInfo() override;
    void ResetItemData() override;
    void OnPointerDown() override;

    void SetAdIcon();
    void OnTimerTick(platform::DateTime now);
    // Time is up (or the break action): the bubble bursts.
    void OnTimerOver();
    void BreakBubble();
    // The purchase button's answers: with true the wrapped item is freed.
    void UnlockByCurrency(bool success);
    void UnlockByAd(bool success);
    // Frees the wrapped item into the bubble's cell.
    void ClaimBubbleItem();
    // The panel's free pop before the player has learnt to pop bubbles: frees the item and counts the
    // lesson as learnt.
    void ClaimForFree();

protected:
    void OnInit(const data::BaseItemDataSO& asset) override;
    bool OnLoadData(const std::string& text, const data::BaseItemDataSO& asset) override;
    void SetSprite() override;

private:
    engine::Routine AfterPlaced(bool isNew);
    void SubscribeTick();
    void UnsubscribeTick();
    void ResetFrameIfNeeded();
    void DropItem(Cell& cell, ItemId itemId);
    int64_t SecondsLeft() const;
    sources::services::RechargeOffer Offer(bool withAd);
    bool CanOfferAd() const;

    std::unique_ptr<BubbleItemPlayerData> itemPlayerData;
    const data::BaseItemDataSO* itemDataSO = nullptr;
    bool subscribed_ = false;
};

// The bubble's object template: the wrapped item's picture under a bubble, with the advertisement sign.
BaseItem& BuildBubbleObject(engine::GameObject& object);
void RegisterBubbleKind();

}  // namespace dunmere::board::bubbles
