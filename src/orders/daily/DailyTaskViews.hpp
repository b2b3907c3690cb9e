// DailyTaskViews is what the daily task manager asks of the board screen's daily task icon and popups. The
// board screen attaches it when its views are built (DailyTaskManager::AttachViews) and detaches it when
// they go; the manager decides when the icon changes and when a popup opens, the views how.
#pragma once

namespace dunmere::orders {

class DailyTaskViews {
public:
    virtual ~DailyTaskViews() = default;
    // Refreshes the icon's bar and state, subscribes or drops its countdown, shows or hides it.
    virtual void SetIconVisibility(bool isShow) = 0;
    // The icon's claimable, next-set or running state.
    virtual void SetClaimAbleIcon() = 0;
    virtual void SetNextDayTaskIcon() = 0;
    virtual void SetRunningTaskIcon() = 0;
    // Both progress bars: the icon's and the open popup's.
    virtual void UpdateProgressbar() = 0;
    // The popups, through the board's view registry.
    virtual void ShowAnnouncementView() = 0;
    virtual void ShowTaskView() = 0;
    virtual void HideTaskView() = 0;
};

}  // namespace dunmere::orders
