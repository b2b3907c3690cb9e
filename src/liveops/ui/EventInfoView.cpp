/*
 * ConnectEventInfo installs an opener that looks an event's name up in a table of rules and hands
 * the texts to ShowEventInfo. That finds or builds the one shared popup, fills it and shows it.
 * The popup can also time its own closing.
 */
#include "liveops/ui/EventInfoView.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "liveops/ui/EventInfoLink.hpp"
#include "liveops/ui/RewardRoadViews.hpp"

namespace dunmere::liveops::ui {

void EventInfoView::SetInfo(const std::string& title, const std::string& body) {
    if (auto* text = titleText.Get()) text->SetText(title);
    if (auto* text = bodyText.Get()) text->SetText(body);
}

void EventInfoView::Show(std::function<void()> action) {
    BaseView::Show(std::move(action));
    if (!canAutoHide) return;
    // Showing again restarts the wait; the old timer would close the popup too early.
    StopRoutine(autoHide_);
    engine::Ref<EventInfoView> self(this);
    // The Ref is passed as a parameter because a coroutine keeps its parameters, while captures
    // would die with this temporary lambda.
    autoHide_ = StartRoutine([](engine::Ref<EventInfoView> self) -> engine::Routine {
        co_await engine::WaitSeconds{AUTO_HIDE_SECONDS};
        // After the wait the popup may be destroyed or already closed.
        if (auto* view = self.Get(); view && view->IsActive()) view->Hide();
    }(self));
}

void EventInfoView::Hide() {
    // Closing by hand must also end the timer, or it could close a later opening.
    StopAllRoutines();
    autoHide_ = {};
    BaseView::Hide();
}

namespace {
// eventName is the key an info button passes and must match exactly, including case; the other two
// are shown to the player.
struct EventRules {
    const char* eventName;
    const char* title;
    const char* body;
};
constexpr EventRules RULES[] = {
    {"BalloonRise", "Balloon Rise",
     "Spend energy on the board to bring up balloons. Tap a balloon to collect its tokens, then open the event: "
     "the tokens climb the ladder and every rung they pass pays its rewards!"},
    {"RewardRoad", "Reward Road",
     "Merge items and serve orders to earn points. Every step of the road you reach pays its reward at once. "
     "Higher tiers earn more points!"},
};
}  // namespace

void ConnectEventInfo() {
    EventInfoLink::Current() = [](const std::string& eventName) {
        // A name without a row opens nothing.
        for (const EventRules& rules : RULES)
            if (eventName == rules.eventName) return ShowEventInfo(rules.title, rules.body);
    };
}

void ShowEventInfo(const std::string& title, const std::string& body) {
    auto* registry = frame::ui::MainUIManager::Instance();
    auto* home = registry ? registry->GetView<frame::ui::HomeView>() : nullptr;
    if (!registry || !home) return;
    auto* view = registry->GetView<EventInfoView>();
    // Built at the first request and registered, so later calls find the same view and only
    // replace its texts.
    if (!view) {
        view = &RewardRoadViews::BuildEventInfoView(*registry, *home);
        registry->AddNewView(view);
    }
    view->SetInfo(title, body);
    view->Show();
}

}  // namespace dunmere::liveops::ui
