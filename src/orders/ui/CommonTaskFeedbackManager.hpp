// CommonTaskFeedbackManager plays the task-complete cards: one card per completed task, made from the
// card template under the manager, placed one step lower when a card already rests at the spawn point,
// and destroyed five seconds after it was made, finished or not. It lives in the persistent interface, so
// cards keep flying when the board is left; every removal wait is the manager's own.
#pragma once

#include <functional>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Routine.hpp"
#include "frame/Manager.hpp"
#include "frame/util/ObjectPool.hpp"

namespace dunmere::orders {
struct GameTaskData;
}

namespace dunmere::orders::ui {

class CommonTaskCompleteFeedback;

class CommonTaskFeedbackManager : public frame::Manager<CommonTaskFeedbackManager> {
public:
    inline static constexpr double CARD_LIFETIME = 5.0;
    // A card that finds another resting at its place goes this far lower.
    inline static constexpr float STACK_STEP = 1.3f;

    // --- Scene data ---
    frame::ObjectTemplatePtr commonTaskCompleteFeedbackPrefab;  // builds one card; it must hold the component

    // --- State ---
    std::vector<engine::Ref<CommonTaskCompleteFeedback>> commonTaskCompleteFeedbackList;  // alive, oldest first
    engine::RoutineHandle feedbackCo;  // the most recent removal wait

    // Makes, places and plays one card for the task; `action` runs when the card has flown back.
    void PlayFeedbackAnimation(const GameTaskData& gameTaskData, std::function<void()> action = {});
    // The place for a new card that would stand at `position`: 1.3 lower than the first active card that
    // rests exactly there, else `position` itself.
    engine::Vec3 GetPosition(engine::Vec3 position) const;

protected:
    // Takes the daily tasks' completion seam while it lives.
    void OnManagerAwake() override;
    void OnManagerDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine RemoveLater(engine::Ref<CommonTaskCompleteFeedback> card);
};

}  // namespace dunmere::orders::ui
