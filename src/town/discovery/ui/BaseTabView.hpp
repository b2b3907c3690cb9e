// BaseTabView is one tab of the collection screen: the tab button's selected and unselected looks and its
// badge, and the page's vertical list, which scrolls by itself to the first row with something to claim.
//
// The page is this component's object: showing a tab switches it on, hiding switches it off (which also
// stops its routines). Scroll positions are normalised: 1 is the top of the list, 0 the bottom.
#pragma once

#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::ui {
class RectTransform;
class ScrollRect;
}  // namespace dunmere::engine::ui

namespace dunmere::town::discovery::ui {

class BaseTabView : public engine::Component {
public:
    static constexpr double SCROLL_WAIT_SECONDS = 0.1;

    // --- Scene data ---
    int tabIndex = 0;
    float containerCount = 0;       // index of the first row with something to claim
    float currentScrollValue = 1;   // where the running scroll started
    float scrollTime = 0.4f;        // seconds of an automatic scroll
    bool hasNotification = false;
    engine::RoutineHandle scrollRoutine;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::motion::AnimationCurve scrollCurve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Ref<engine::GameObject> selectedGO;
    engine::Ref<engine::GameObject> deSelecteGO;
    engine::Ref<engine::GameObject> notificationIcon;

    virtual void ShowTab() = 0;
    virtual void HideTab() = 0;
    // Refreshes hasNotification, the tab badge, containerCount and the home screen's badge.
    virtual void SetNotification() {}
    // Back to the top of the list.
    virtual void ResetScrollPosition();
    // Whether a claim in that category leaves its row with nothing more to claim, so the list moves on.
    virtual bool CanScroll(int categoryId) const;
    void StopScrolling();
    // 0.1 s of unscaled time later, scrolls to the first row with something to claim (unless that is the
    // top, or the list fits its view).
    void ScrollToUnclaimed();
    // ScrollToUnclaimed 0.1 s later, on the shared routine host.
    void ScrollToUnclaimedLater();
    // Starts an automatic scroll to the normalised position, clamped to 0..1. Nothing while the page is
    // off or a scroll runs.
    void SetScrollValue(float value);
    // The normalised position that puts row containerCount at the top of the view: 0 for the last row,
    // 1 when the content fits its view (it does not scroll).
    virtual float GetContainerValue();

    // Whether some row of this tab holds something to claim now, and the index of the first such row.
    virtual bool FindClaimable(int& firstRow) const = 0;
    bool IsClaimable() const {
        int first = 0;
        return FindClaimable(first);
    }

protected:
    // The rows of the list in order, as the automatic scroll counts them.
    virtual std::vector<engine::ui::RectTransform*> Rows() const = 0;
    template <typename Row> static std::vector<engine::ui::RectTransform*> RowsOf(const std::vector<engine::Ref<Row>>& list) {
        std::vector<engine::ui::RectTransform*> rows;
        for (const auto& row : list)
            if (const Row* r = row.Get()) rows.push_back(RectOf(*r));
        return rows;
    }
    static engine::ui::RectTransform* RectOf(const engine::Component& row);
    // The first row of the list whose HasNotification holds.
    template <typename Row> static bool FirstNotified(const std::vector<engine::Ref<Row>>& list, int& firstRow) {
        firstRow = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            if (const Row* r = list[i].Get(); r && r->HasNotification()) {
                firstRow = int(i);
                return true;
            }
        }
        return false;
    }
    // Shared by both tab kinds: the flag, the badge, the first row, then the home screen's badge.
    void ApplyNotification();
    // Shared by both kinds: the looks of the tab button and the page.
    void SetSelected(bool selected);
    engine::Routine SetScrollValueCo(float value);
    engine::Routine ScrollAfterWait();
    bool WantsUpdate() const override { return false; }

private:
    engine::RoutineHandle waitRoutine_;
};

}  // namespace dunmere::town::discovery::ui
