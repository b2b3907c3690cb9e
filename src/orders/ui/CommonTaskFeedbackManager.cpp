/*
 * Turns each completed task into a card of its own. OnManagerAwake installs a callback that leads
 * to PlayFeedbackAnimation, which builds the card, lists it, places it through GetPosition, starts
 * it and leaves its removal to RemoveLater. The list exists so that a new card can see which
 * places are taken.
 */
#include "orders/ui/CommonTaskFeedbackManager.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "orders/TaskEngine.hpp"
#include "orders/daily/TaskCompleteFeedback.hpp"
#include "orders/ui/CommonTaskCompleteFeedback.hpp"

namespace dunmere::orders::ui {

namespace {
// Compared with a squared distance, so places closer than 0.00001 count as the same and float
// rounding does not matter.
constexpr float SAME_PLACE_SQUARED = 1e-10f;

float SquaredDistance(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}
}  // namespace

engine::Vec3 CommonTaskFeedbackManager::GetPosition(engine::Vec3 position) const {
    for (const auto& ref : commonTaskCompleteFeedbackList) {
        const CommonTaskCompleteFeedback* card = ref.Get();
        // A card that has finished hides itself and so frees its place, although it stays listed
        // until its lifetime ends.
        if (!card || !card->gameObject().activeInHierarchy()) continue;
        const engine::Vec3 at = card->transform().position();
        // With a card resting at y 2, a new one meant for y 2 goes to 0.7.
        if (SquaredDistance(at, position) < SAME_PLACE_SQUARED) return {at.x, at.y - STACK_STEP, at.z};
    }
    return position;
}

void CommonTaskFeedbackManager::PlayFeedbackAnimation(const GameTaskData& gameTaskData, std::function<void()> action) {
    const frame::ObjectTemplate* prefab = commonTaskCompleteFeedbackPrefab.get();
    if (!prefab || !prefab->build) return;
    engine::GameObject* copy = prefab->build(gameObject());
    if (!copy) return;
    // Switched off until it is started, so it wakes at the place chosen for it.
    copy->SetActive(false);
    auto* card = copy->GetComponent<CommonTaskCompleteFeedback>();
    if (!card) {
        // The copy is already in the scene, so one without the component is destroyed rather than
        // left behind.
        copy->Destroy();
        return;
    }
    commonTaskCompleteFeedbackList.emplace_back(card);
    // The new card is already listed here, but it is inactive, so GetPosition does not match it
    // against itself.
    copy->transform().SetPosition(GetPosition(copy->transform().position()));
    card->PlayFeedbackAnimation(gameTaskData, std::move(action));
    feedbackCo = StartRoutine(RemoveLater(card));
}

// Started on the manager, so the wait does not depend on the card being active. A card still
// playing when it ends is destroyed, and its callback does not run.
engine::Routine CommonTaskFeedbackManager::RemoveLater(engine::Ref<CommonTaskCompleteFeedback> card) {
    co_await engine::WaitSeconds{float(CARD_LIFETIME)};
    // Drops handles that have gone empty along with this card, before the card itself is
    // destroyed.
    std::erase_if(commonTaskCompleteFeedbackList,
                  [&](const engine::Ref<CommonTaskCompleteFeedback>& c) { return !c || c.Get() == card.Get(); });
    if (auto* c = card.Get()) c->gameObject().Destroy();
    feedbackCo = {};
}

void CommonTaskFeedbackManager::OnManagerAwake() {
    engine::Ref<CommonTaskFeedbackManager> self(this);
    SetTaskCompleteFeedback([self](const GameTaskData& task) {
        if (auto* manager = self.Get()) manager->PlayFeedbackAnimation(task);
    });
}

void CommonTaskFeedbackManager::OnManagerDestroy() {
    SetTaskCompleteFeedback({});
    if (feedbackCo) StopRoutine(feedbackCo);
}

}  // namespace dunmere::orders::ui
