/*
 * Moves board items and plays their effects, passing the motion to separate flight, slide and
 * wobble components. When the flight or slide component is absent, the item goes straight to its
 * end state within the same call, so callers must expect their completion action to run before the
 * call returns. Work that finishes later holds Ref handles and checks them on arrival, because an
 * item, a target or this handler may be gone by then. One-shot effects are created at the item's
 * cell, while the three hover effects are made once and reused.
 */
#include "board/animation/ItemAnimationHandler.hpp"

#include <algorithm>

#include "board/BaseItem.hpp"
#include "board/BoardItemHandler.hpp"
#include "board/BoardServices.hpp"
#include "board/Cell.hpp"
#include "board/ItemFactory.hpp"
#include "board/animation/ItemInAnimation.hpp"
#include "board/animation/ItemSlideAnimation.hpp"
#include "board/animation/WobbleAnimation.hpp"
#include "board/items/ItemKindServices.hpp"
#include "data/BaseItemDataSO.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/world2d/ParticleSystem.hpp"

namespace dunmere::board::animation {

namespace {
constexpr int BROWN_BORDER_STYLE = 5;
constexpr float TEXT_SECONDS = 0.5f;
constexpr float PUNCH = 0.2f;
constexpr float PUNCH_SECONDS = 0.3f;
constexpr int PUNCH_VIBRATO = 10;
constexpr float PUNCH_ELASTICITY = 1;
constexpr float SETTLE_SECONDS = 0.1f;

// Compares addresses within the list of the item's kind. Without a registry the answer is no,
// which sends the item straight back to its pool.
bool IsRegistered(BaseItem& item) {
    auto* registry = BoardItemHandler::Instance();
    if (!registry) return false;
    const auto& list = registry->GetSpecificItems(item.itemType());
    return std::find(list.begin(), list.end(), &item) != list.end();
}

// A served item has already left the board's data; on arrival only its object goes back to its pool.
void ReturnArrivedItem(BaseItem& item) {
    // An item that is still registered removes itself through SelfDestroy; the reset and the
    // return below are for items the registry no longer lists.
    if (IsRegistered(item)) return item.SelfDestroy();
    item.ResetItemData();
    if (auto* factory = ItemFactory::Instance()) factory->ReturnItemToPool(item);
}

// Takes null, so callers can pass the result of Ref::Get() unchecked.
void SetActive(engine::world2d::ParticleSystem* ps, bool on) {
    if (ps) ps->gameObject().SetActive(on);
}
}  // namespace

// Each hover look is optional. A missing one leaves its handle empty, which is why each later use
// checks for null.
void ItemAnimationHandler::OnManagerAwake() {
    auto makeHover = [this](const std::optional<ParticleTemplate>& look) -> engine::world2d::ParticleSystem* {
        return look ? PSDataSO::Instantiate(*look, transform(), false) : nullptr;
    };
    _hoverInPS = makeHover(pSDataSO.hoverInPS);
    _hoverOutPS = makeHover(pSDataSO.hoverOutPS);
    _hoverEndPS = makeHover(pSDataSO.hoverEndPS);
    // The hover instances are reused for the whole board, so they never remove themselves.
    for (auto* ps : {_hoverInPS.Get(), _hoverOutPS.Get(), _hoverEndPS.Get()})
        if (ps) ps->stopAction = engine::world2d::ParticleStopAction::None;
    // Starts the board in the state that follows a hover: the in and out effects are off until
    // PlayOnHoverAnimation switches them on.
    StopOnHoverAnimation();
}

// --- Flights -----------------------------------------------------------------------------------------

void ItemAnimationHandler::SnapAndSpark(BaseItem& item) {
    item.SetPosition();
    // The spark is placed by the item's cell and not by its object, so an item without a cell gets
    // none.
    PlaySpwanPS(item);
}

void ItemAnimationHandler::OnItemSpawnFromSource(BaseItem& item) {
    auto* flights = itemInAnimation.Get();
    if (!flights) return SnapAndSpark(item);
    engine::Ref<ItemAnimationHandler> self(this);
    engine::Ref<BaseItem> flown(&item);
    flights->PlayItemAnimationWithAction(item, [self, flown] {
        if (auto* handler = self.Get(); handler && flown.Get()) handler->SnapAndSpark(*flown.Get());
    });
}

void ItemAnimationHandler::OnItemSpawnFromRewardStack(BaseItem& item) {
    engine::Ref<ItemAnimationHandler> self(this);
    engine::Ref<BaseItem> flown(&item);
    // The same landing step serves both paths, so an item is snapped, sparked and offered for
    // selection whether or not it flew.
    auto land = [self, flown] {
        auto* handler = self.Get();
        BaseItem* landed = flown.Get();
        if (!handler || !landed) return;
        handler->SnapAndSpark(*landed);
        // The player may have sold or merged it meanwhile; only an item still on the board is selected.
        items::services::SelectAndArm(*landed);
    };
    if (auto* flights = itemInAnimation.Get()) return flights->PlayItemAnimationWithAction(item, std::move(land));
    land();
}

void ItemAnimationHandler::OnItemDropFromBubble(BaseItem& item) {
    // The spark plays at the destination cell as the drop begins, not on landing as with a spawn
    // from a source.
    PlaySpwanPS(item);
    auto* flights = itemInAnimation.Get();
    if (!flights) return item.SetPosition();
    engine::Ref<BaseItem> flown(&item);
    flights->PlayItemAnimationWithAction(item, [flown] {
        if (auto* landed = flown.Get()) landed->SetPosition();
    });
}

void ItemAnimationHandler::OnItemWrongDrop(BaseItem& item) {
    auto* flights = itemInAnimation.Get();
    if (!flights) return item.SetPosition();
    engine::Ref<BaseItem> flown(&item);
    // Landing only snaps the item to its position; a wrong drop gives no spark.
    flights->PlayWrongDropAnimation(item, [flown] {
        if (auto* landed = flown.Get()) landed->SetPosition();
    });
}

void ItemAnimationHandler::PlayItemLerpAnimation(BaseItem& item, engine::Transform& target) {
    if (auto* flights = itemInAnimation.Get()) return flights->PlayItemLerpAnimation(item, target);
    item.transform().SetPosition(target.position());
}

void ItemAnimationHandler::ItemSwapAnimation(Cell& destination, BaseItem& item) {
    if (auto* slide = ItemSlideAnimation.Get())
        return slide->PlaySlideAnimation(item.transform(), item.transform(), destination.transform());
    item.transform().SetPosition(destination.transform().position());
}

void ItemAnimationHandler::OnItemServeAnimation(const std::vector<BaseItem*>& items,
                                                const std::vector<engine::Transform*>& targets,
                                                std::function<void()> onComplete) {
    // Raw pointers become Refs before the routine starts, since it runs on after the caller's
    // vectors are gone.
    std::vector<engine::Ref<BaseItem>> itemRefs(items.begin(), items.end());
    std::vector<engine::Ref<engine::Transform>> targetRefs(targets.begin(), targets.end());
    StartRoutine(ServeAnimation(std::move(itemRefs), std::move(targetRefs), std::move(onComplete)));
}

engine::Routine ItemAnimationHandler::ServeAnimation(std::vector<engine::Ref<BaseItem>> items,
                                                     std::vector<engine::Ref<engine::Transform>> targets,
                                                     std::function<void()> onComplete) {
    auto* flights = itemInAnimation.Get();
    for (size_t i = 0; i < items.size(); ++i) {
        BaseItem* item = items[i].Get();
        // A missing item is skipped without shifting the others: item i still belongs to target i.
        if (!item) continue;
        // With three items and two targets, the third has no target and arrives at once instead of
        // flying.
        engine::Transform* target = i < targets.size() ? targets[i].Get() : nullptr;
        engine::Ref<BaseItem> flown(item);
        auto arrive = [flown] {
            if (auto* arrived = flown.Get()) ReturnArrivedItem(*arrived);
        };
        if (flights && target)
            flights->PlayServeItemAnimationWithAction(*item, *target, std::move(arrive));
        else
            arrive();
    }
    // The flights start together, so one wait covers them all. _itemDropspeed is used as a time in
    // seconds here, and without flights the wait is zero. Completion follows this timer and not
    // the arrivals, and it also comes when the item list is empty. The flights pointer must not be
    // used after the wait, as the component may be gone.
    co_await engine::WaitSeconds{flights ? flights->_itemDropspeed : 0.};
    if (onComplete) onComplete();
}

void ItemAnimationHandler::OnSourceMaterialCollect(BaseItem& item, engine::Transform& target) {
    engine::Ref<BaseItem> flown(&item);
    engine::Ref<engine::Transform> counter(&target);
    auto arrive = [flown, counter] {
        // The item and the counter are checked separately: the item is still removed if the
        // counter has gone, and the counter is still punched if the item has.
        if (auto* arrived = flown.Get()) arrived->SelfDestroy();
        engine::Transform* punched = counter.Get();
        if (!punched) return;
        engine::motion::Tween::PunchScale(*punched, {PUNCH, PUNCH, PUNCH}, PUNCH_SECONDS, PUNCH_VIBRATO, PUNCH_ELASTICITY)
            .OnComplete([counter] {
                // The punch takes 0.3 seconds and this settling 0.1. It ends at scale 1 whatever
                // the counter's scale was before, so the counter should be one that rests at 1.
                if (auto* settled = counter.Get()) engine::motion::Tween::Scale(*settled, 1.f, SETTLE_SECONDS);
            });
    };
    if (auto* flights = itemInAnimation.Get()) return flights->PlayItemAnimationWithAction(item, target, std::move(arrive));
    arrive();
}

// Unlike a serve or a material pickup, nothing here removes the item; the caller's action has to
// deal with it.
void ItemAnimationHandler::PlayHeroCollectAnimation(BaseItem& item, engine::Transform& target, std::function<void()> action) {
    if (auto* flights = itemInAnimation.Get()) return flights->PlayServeItemAnimationWithAction(item, target, std::move(action));
    if (action) action();
}

// --- Pulses --------------------------------------------------------------------------------------------

void ItemAnimationHandler::OnItemMerge(BaseItem& item) {
    // The effect needs the item's cell and asset, but the wobble needs neither, so an item without
    // a cell still wobbles.
    PlayMergePS(item);
    if (auto* wobble = wobbleAnimation.Get()) wobble->PlayMergeAnimation(item.transform());
}

void ItemAnimationHandler::PlayWobbleAnimation(engine::Transform& target) {
    if (auto* wobble = wobbleAnimation.Get()) wobble->PlayWobbleAnimation(target);
}

// --- Hover -----------------------------------------------------------------------------------------------

void ItemAnimationHandler::PlayOnHoverAnimation(Cell& cell) {
    const engine::Vec3 at = cell.transform().position();
    // The end effect is moved along as well, so StopOnHoverAnimation can play it at the last
    // hovered cell without being told which one that was.
    for (auto* ps : {_hoverInPS.Get(), _hoverOutPS.Get(), _hoverEndPS.Get()})
        if (ps) ps->transform().SetPosition(at);
    SetActive(_hoverEndPS.Get(), false);
    for (auto* ps : {_hoverInPS.Get(), _hoverOutPS.Get()}) {
        // Switched on before Play, because StopOnHoverAnimation leaves these objects inactive.
        SetActive(ps, true);
        if (ps) ps->Play();
    }
}

void ItemAnimationHandler::StopOnHoverAnimation() {
    for (auto* ps : {_hoverInPS.Get(), _hoverOutPS.Get()}) {
        if (ps) ps->Stop();
        SetActive(ps, false);
    }
    // Each call replays the end effect, even when no hover was running.
    SetActive(_hoverEndPS.Get(), true);
    if (auto* end = _hoverEndPS.Get()) end->Play();
}

// --- Effects and texts -------------------------------------------------------------------------------------

void ItemAnimationHandler::PlayTextAnimation(const std::string& message, engine::Vec3 position) {
    board::services::ShowToast(message, BROWN_BORDER_STYLE, position, TEXT_SECONDS);
}

// The effect hangs on the cell and not on the item, so it can play on after the item is switched
// off and pooled. It must be called while the item still has its cell; otherwise nothing is shown.
void ItemAnimationHandler::PlayAtCell(const std::optional<ParticleTemplate>& look, BaseItem& item) {
    Cell* cell = item.MyCell();
    if (look && cell) PSDataSO::Instantiate(*look, cell->transform());
}

void ItemAnimationHandler::PlayBoosterMergeEffect(BaseItem& item) { PlayAtCell(pSDataSO.boosterMergeEffect, item); }
void ItemAnimationHandler::PlayBubbleBrust(BaseItem& item) { PlayAtCell(pSDataSO.bubbleBrust, item); }
void ItemAnimationHandler::PlayBreakablePS(BaseItem& item) { PlayAtCell(pSDataSO.breakablePS, item); }
void ItemAnimationHandler::PlaySpwanPS(BaseItem& item) { PlayAtCell(pSDataSO.spawnFromSource, item); }

void ItemAnimationHandler::PlayMergePS(BaseItem& item) {
    const data::BaseItemDataSO* asset = item.baseItemDataSO();
    Cell* cell = item.MyCell();
    // The look follows the tier of the asset the item holds at this moment, so the item must carry
    // the intended asset before the call. Without an asset there is no effect.
    const ParticleTemplate* look = asset ? pSDataSO.GetMergePS(asset->itemId.tier) : nullptr;
    if (look && cell) PSDataSO::Instantiate(*look, cell->transform());
}

// Gives null when no look is set. The box fade moves the returned effect out from under the box
// and then calls Play on it.
engine::world2d::ParticleSystem* ItemAnimationHandler::PlaySandRemoveEffect(engine::Transform& parent) {
    if (!pSDataSO.WrappedItemUnlockEffect) return nullptr;
    return PSDataSO::Instantiate(*pSDataSO.WrappedItemUnlockEffect, parent, false);
}

}  // namespace dunmere::board::animation
