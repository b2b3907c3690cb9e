// EventTokenBurst plays one collection of flying event tokens: up to five copies of a token template,
// each labelled with the whole count, that appear together and then fly one after another to the event's
// icon. Only the first copy carries the end action, so the event is credited once, when that copy lands,
// or at once when it cannot fly (no template, the copy ended early). The burst is kept so that its owner
// can end it early, for example when the board goes away mid-flight.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/ui/EventTokenCollectObject.hpp"

namespace dunmere::economy::ui {

class EventTokenBurst {
public:
    static constexpr int MAX_TOKENS = 5;
    static constexpr float FIRST_FLIGHT_AFTER = 0.1f;
    static constexpr float FLIGHT_SPACING = 0.05f;

    // The tokens under `host`; `endPosition` is read for each token as it is made.
    static EventTokenBurst Play(engine::GameObject& host, const frame::ObjectTemplatePtr& tokenTemplate,
                                const std::string& tokenSprite, int tokenCount, engine::Vec3 startPosition,
                                const std::function<engine::Vec3()>& endPosition, bool isLargeTokenScale,
                                std::function<void()> onAnimationEnd);

    // Every token still flying goes now; the end action runs now unless it already has.
    void Cancel();
    // The first token, whose landing runs the end action (none once it is gone).
    EventTokenCollectObject* First() const { return tokens_.empty() ? nullptr : tokens_.front().Get(); }
    const std::vector<engine::Ref<EventTokenCollectObject>>& Tokens() const { return tokens_; }

private:
    std::vector<engine::Ref<EventTokenCollectObject>> tokens_;
};

}  // namespace dunmere::economy::ui
