// ItemAnimationHandler plays every board animation that is not a finger drag: flights of new items into
// their cells, the merge pulse and effect, returns of refused drops, swap slides, serve flights, the
// press wobble, the hover glow over a twin, the one-shot effects and short floating texts. It is the
// board scene's manager; other code reaches the board's animations only through it.
//
// The animations are cosmetic: callers change and save the board first. An item's flight, slide or
// pulse runs on the item and stops when the item goes back to its pool, and then its completion action
// never runs; every other completion action runs exactly once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/animation/PSDataSO.hpp"
#include "engine/Math.hpp"
#include "frame/Manager.hpp"

namespace dunmere::engine {
class Transform;
}
namespace dunmere::engine::world2d {
class ParticleSystem;
}
namespace dunmere::board {
class BaseItem;
class Cell;
}  // namespace dunmere::board

namespace dunmere::board::animation {

class ItemInAnimation;
class ItemSlideAnimation;
class WobbleAnimation;

class ItemAnimationHandler : public frame::SerializedManager<ItemAnimationHandler> {
public:
    // --- Scene data ------------------------------------------------------------------------------
    PSDataSO pSDataSO;
    engine::Ref<ItemInAnimation> itemInAnimation;
    engine::Ref<WobbleAnimation> wobbleAnimation;
    engine::Ref<board::animation::ItemSlideAnimation> ItemSlideAnimation;

    // --- Flights -----------------------------------------------------------------------------------
    // From where the item is into its cell; on landing it snaps onto the cell and the spawn effect plays.
    void OnItemSpawnFromSource(BaseItem& item);
    // As from a source; the landed item is then selected and armed, if it is still on the board.
    void OnItemSpawnFromRewardStack(BaseItem& item);
    // The spawn effect at once, and a flight into the cell.
    void OnItemDropFromBubble(BaseItem& item);
    void OnItemWrongDrop(BaseItem& item);
    void PlayItemLerpAnimation(BaseItem& item, engine::Transform& target);
    void ItemSwapAnimation(Cell& destination, BaseItem& item);
    // All items fly at once, item i to target i, each going back to its pool on arrival; the completion
    // runs once, the drop time after the start, whatever the flights do.
    void OnItemServeAnimation(const std::vector<BaseItem*>& items, const std::vector<engine::Transform*>& targets,
                              std::function<void()> onComplete);
    // A material flies to its counter and goes back to its pool; the counter punches.
    void OnSourceMaterialCollect(BaseItem& item, engine::Transform& target);
    void PlayHeroCollectAnimation(BaseItem& item, engine::Transform& target, std::function<void()> action);

    // --- Pulses ------------------------------------------------------------------------------------
    // The merge effect of the result's tier at its cell, then the merge pulse.
    void OnItemMerge(BaseItem& item);
    void PlayWobbleAnimation(engine::Transform& transform);

    // --- Hover -------------------------------------------------------------------------------------
    void PlayOnHoverAnimation(Cell& cell);
    void StopOnHoverAnimation();

    // --- Effects and texts ---------------------------------------------------------------------------
    void PlayTextAnimation(const std::string& message, engine::Vec3 position);
    void PlayBoosterMergeEffect(BaseItem& item);
    void PlayBubbleBrust(BaseItem& item);
    void PlayBreakablePS(BaseItem& item);
    void PlaySpwanPS(BaseItem& item);
    void PlayMergePS(BaseItem& item);
    // A new unwrap effect under the parent, not playing yet; none without a template.
    engine::world2d::ParticleSystem* PlaySandRemoveEffect(engine::Transform& parent);

protected:
    void OnManagerAwake() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine ServeAnimation(std::vector<engine::Ref<BaseItem>> items, std::vector<engine::Ref<engine::Transform>> targets,
                                   std::function<void()> onComplete);
    void PlayAtCell(const std::optional<ParticleTemplate>& look, BaseItem& item);
    void SnapAndSpark(BaseItem& item);

    engine::Ref<engine::world2d::ParticleSystem> _hoverInPS, _hoverOutPS, _hoverEndPS;
};

}  // namespace dunmere::board::animation
