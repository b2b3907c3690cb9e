/*
 * Builds a small group of token copies, sets each up, then sends them off at spaced times, with
 * one callback for the whole group. The returned burst keeps references to the tokens, through
 * which Cancel can stop them.
 */
#include "economy/ui/EventTokenBurst.hpp"

#include <algorithm>
#include <utility>

#include "engine/GameObject.hpp"

namespace dunmere::economy::ui {

EventTokenBurst EventTokenBurst::Play(engine::GameObject& host, const frame::ObjectTemplatePtr& tokenTemplate,
                                      const std::string& tokenSprite, int tokenCount, engine::Vec3 startPosition,
                                      const std::function<engine::Vec3()>& endPosition, bool isLargeTokenScale,
                                      std::function<void()> onAnimationEnd) {
    EventTokenBurst burst;
    // Limits only the copies; each token still receives the full tokenCount. A count of 0 makes
    // one copy.
    const int copies = std::clamp(tokenCount, 1, MAX_TOKENS);
    for (int i = 0; tokenTemplate && i < copies; ++i) {
        engine::GameObject* copy = tokenTemplate->build(host);
        auto* token = copy ? copy->GetComponent<EventTokenCollectObject>() : nullptr;
        if (!token) {
            if (copy) copy->Destroy();
            continue;
        }
        const engine::Vec3 end = endPosition ? endPosition() : startPosition;
        // The first usable token takes the callback and the others get none, so it is not repeated
        // per token. A copy that failed above has not used it up.
        std::function<void()> action = burst.tokens_.empty() ? std::move(onAnimationEnd) : nullptr;
        token->PlayTokenAnimation(tokenSprite, tokenCount, startPosition, end, isLargeTokenScale, std::move(action));
        burst.tokens_.emplace_back(token);
    }
    // Nothing to fly: the collection still ends.
    if (burst.tokens_.empty()) {
        if (onAnimationEnd) onAnimationEnd();
        return burst;
    }
    // Flights are scheduled only after all tokens are set up, each FLIGHT_SPACING after the one
    // before.
    for (size_t i = 0; i < burst.tokens_.size(); ++i)
        if (auto* token = burst.tokens_[i].Get()) token->PlayMoveAnimation(FIRST_FLIGHT_AFTER + FLIGHT_SPACING * float(i));
    return burst;
}

void EventTokenBurst::Cancel() {
    for (auto& ref : tokens_)
        if (auto* token = ref.Get()) token->Cancel();
    // Emptying the list makes a second Cancel do nothing.
    tokens_.clear();
}

}  // namespace dunmere::economy::ui
