// DailyTaskBoardViews hands the daily task manager the board screen's daily task icon and popups: it
// attaches itself when the board screen is built and detaches when the screen goes, so the manager never
// reaches a view of a board that has been left.
#pragma once

#include "engine/Component.hpp"
#include "orders/daily/DailyTaskViews.hpp"

namespace dunmere::orders::ui {

class DailyTaskIcon;
class DailyTaskView;
class DailyTaskAnnouncementView;

class DailyTaskBoardViews : public engine::Component, public DailyTaskViews {
public:
    // --- Scene data ---
    engine::Ref<DailyTaskIcon> icon;
    engine::Ref<DailyTaskView> taskView;
    engine::Ref<DailyTaskAnnouncementView> announcementView;

    void SetIconVisibility(bool isShow) override;
    void SetClaimAbleIcon() override;
    void SetNextDayTaskIcon() override;
    void SetRunningTaskIcon() override;
    void UpdateProgressbar() override;
    void ShowAnnouncementView() override;
    void ShowTaskView() override;
    void HideTaskView() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::orders::ui
