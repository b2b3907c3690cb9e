// The item side of the collection screen: DiscoveryItemInfo is one cell (one tier of a chain: a question
// mark until the item is made, then a gift box until its reward is claimed, then the item), and
// DiscoveryCategoryView one row (one chain, its cells in tier order).
#pragma once

#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::motion {
class Animator;
}
namespace dunmere::engine::ui {
class Image;
class Text;
}  // namespace dunmere::engine::ui

namespace dunmere::town::discovery::ui {

class DiscoveryItemInfo : public engine::Component {
public:
    static constexpr float GIFT_FADE_SECONDS = 0.2f;
    static constexpr float REVEAL_SECONDS = 0.2f;
    static constexpr double PARTICLE_SECONDS = 2.5;
    static constexpr float GIFT_MAX_DELAY = 0.3f;

    // --- Scene data ---
    board::ItemId itemId;
    engine::Ref<engine::ui::Image> itemImage;
    engine::Ref<engine::GameObject> questionMarkGO;
    engine::Ref<engine::GameObject> giftBoxGO;
    engine::Ref<engine::GameObject> psGO;
    engine::motion::AnimationCurve initSizeAnimationCurve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Ref<engine::motion::Animator> giftboxAnimator;
    std::vector<std::string> animationClip;  // the gift box's clips, one picked at random
    bool canCollectReward = true;            // cleared for good by the first claim

    // Question mark, gift box or the item, as the collection has it.
    void SetView();
    // The gift box: pays the collection reward once, reveals the item and moves the list on.
    void OnItemClick();
    // Made on the board, its reward not claimed yet.
    bool HasPendingReward() const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine PlayGiftBox(float delay, std::string clip);
    engine::Routine Reveal();
    engine::Routine ParticlesOff();
    engine::RoutineHandle giftRoutine_;
};

class DiscoveryCategoryView : public engine::Component {
public:
    // --- Scene data ---
    int categoryId = 0;
    engine::Ref<engine::ui::Text> categoryNameText;
    engine::Ref<engine::GameObject> itemParent;
    engine::Ref<DiscoveryItemInfo> itemInfo;  // the cell template
    std::vector<engine::Ref<DiscoveryItemInfo>> allItemInfo;  // in tier order

    // Every cell's SetView.
    void SetDetails();
    // Some cell has a reward waiting.
    bool HasNotification() const;

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::town::discovery::ui
