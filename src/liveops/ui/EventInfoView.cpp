#include "liveops/ui/EventInfoView.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "liveops/ui/RewardRoadViews.hpp"

namespace dunmere::liveops::ui {

void EventInfoView::SetInfo(const std::string& title, const std::string& body) {
    if (auto* text = titleText.Get()) text->SetText(title);
    if (auto* text = bodyText.Get()) text->SetText(body);
}

void EventInfoView::Show(std::function<void()> action) {
    BaseView::Show(std::move(action));
    if (!canAutoHide) return;
    StopRoutine(autoHide_);
    engine::Ref<EventInfoView> self(this);
    autoHide_ = StartRoutine([](engine::Ref<EventInfoView> self) -> engine::Routine {
        co_await engine::WaitSeconds{AUTO_HIDE_SECONDS};
        if (auto* view = self.Get(); view && view->IsActive()) view->Hide();
    }(self));
}

void EventInfoView::Hide() {
    StopAllRoutines();
    autoHide_ = {};
    BaseView::Hide();
}

void ShowEventInfo(const std::string& title, const std::string& body) {
    auto* registry = frame::ui::MainUIManager::Instance();
    auto* home = registry ? registry->GetView<frame::ui::HomeView>() : nullptr;
    if (!registry || !home) return;
    auto* view = registry->GetView<EventInfoView>();
    if (!view) {
        view = &RewardRoadViews::BuildEventInfoView(*registry, *home);
        registry->AddNewView(view);
    }
    view->SetInfo(title, body);
    view->Show();
}

}  // namespace dunmere::liveops::ui
