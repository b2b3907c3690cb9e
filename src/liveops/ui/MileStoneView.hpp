// MileStoneView is one rung of the balloon rise's ladder: its number, its bar toward the next threshold,
// its rewards while unpaid, and the effects played when the climb passes it.
#pragma once

#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "liveops/BalloonRiseEventData.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::ui {
class Image;
class Text;
}  // namespace dunmere::engine::ui
namespace dunmere::economy::ui {
class RewardView;
}

namespace dunmere::liveops::ui {

class MileStoneView : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::ui::Image> fillBar;
    engine::Ref<engine::ui::Text> mileStoneLevel;
    engine::Ref<engine::ui::Image> mileStoneIdBg;
    std::string incompleteSprite, completeSprite;
    engine::Ref<engine::GameObject> rewardsFx, stateFx;
    engine::Ref<engine::GameObject> rewardParent;
    std::vector<engine::Ref<economy::ui::RewardView>> rewardViews;

    const MileStoneData* mileStoneData() const { return mileStoneData_; }
    void SetMileStoneView(const MileStoneData& data);
    void SetClaimState(bool claimed);
    void SetClaimFx();
    void SetFill(float amount);

protected:
    bool WantsUpdate() const override { return false; }
    void OnDisable() override;

private:
    const MileStoneData* mileStoneData_ = nullptr;
};

}  // namespace dunmere::liveops::ui
