// BaseView is the base of every screen and popup: showing and hiding (with or without an animation),
// the shared lists of open, input-blocking and queued views, the view queue, the listeners told of
// every hidden view, and the top-bar layering hooks.
//
// A view is closed (canShow, object inactive) or open (canHide, object active); while its animation
// runs it is opening (object active, in the lists, flags as when closed) or closing (out of openView,
// flags as when open). Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Event.hpp"
#include "frame/ui/BaseUiAnimation.hpp"

namespace dunmere::frame::ui {

class BaseView : public engine::Component {
public:
    struct QueueViewConfig {
        engine::Ref<BaseView> view;
        std::function<void()> action;  // runs just before the queued view is shown
    };

    // --- Flags (scene data) ---
    bool blockRayCast = false;      // enters blockView while open: the world behind ignores touches
    bool canAddInOpenView = true;   // enters openView while open
    bool manageQueue = false;       // waits in the queue while another view is open
    bool enableBackButton = true;   // the back key may close it
    bool isUseEventSystem = true;   // UI input is off while it animates in or out
    bool showTopbar = false;        // raises the flagged top-bar widgets above itself while open
    bool showEnergy = false, clickEnergy = false;
    bool showCoins = false;
    bool showGems = false, clickGems = false;
    engine::Ref<BaseUiAnimation> viewAnimation;  // none: instant
    int sortingOrder = 0;                        // the view canvas's order; top-bar widgets go one above

    bool canShow = true;
    bool canHide = false;

    // --- The shared lists ---
    // Views open and counted, the most recent last.
    static std::vector<engine::Ref<BaseView>>& openView();
    static std::vector<engine::Ref<BaseView>>& blockView();
    static std::vector<QueueViewConfig>& queueView();
    static bool IsViewInQueue() { return !queueView().empty(); }
    // Empties the three lists (the town registry does it when it starts; tests between worlds).
    static void ResetViewLists();

    // Told of every view whose hide has completed, in registration order, walked in place: a listener
    // may deregister itself while being called. Registering the same owner and key twice keeps one.
    static void RegisterOnViewHide(const engine::Object* owner, std::string key, std::function<void(BaseView*)> listener);
    static void DeregisterOnViewHide(const engine::Object* owner, const std::string& key);

    // --- Operations ---
    // Opens the view, or queues it when it manages the queue and another view is open. The callback
    // runs once, immediately before the view opens.
    virtual void Show(std::function<void()> callback = {});
    virtual void Hide();
    // Derives the first state from whether the object is active; the registry calls it once.
    virtual void Init();
    bool IsActive() const;
    bool AllowBackButton() const { return enableBackButton; }

    // The completion steps, handed to the animation (or called at once without one).
    void OnShowComplete();
    void OnHideComplete();
    void EnableInputSystem();
    void DisableInputSystem();
    virtual void SetTopBarLayers();
    void RestoreTopBarLayers();

    // Shows the first queued view when no counted view is open.
    static void ShowPendingView();

protected:
    // Hooks, in the order they run around an opening and a closing:
    //   OnShowStart     the view has been activated and entered the lists, and an item being dragged on
    //                   the board has been sent back to its cell (by Show itself, so no override skips it)
    //   OnViewShowDone  the show animation has completed
    //   OnHideStart     the view has left openView, before its hide animation
    //   OnViewHideDone  the view is inactive again (base: restores the top-bar layers)
    virtual void OnShowStart() {}
    virtual void OnViewShowDone() {}
    virtual void OnHideStart() {}
    virtual void OnViewHideDone() { RestoreTopBarLayers(); }

    // Life cycle: OnViewAwake when the view's object is first active; OnViewDestroy when it is destroyed,
    // after the view has left the three lists.
    virtual void OnViewAwake() {}
    virtual void OnViewDestroy() {}
    bool WantsUpdate() const override { return false; }

private:
    void Awake() final { OnViewAwake(); }
    void DropBoardDragBackToCell();
    void OnDestroy() final;

    bool inLists_ = false;  // entered the lists by a Show and not yet hidden
};

}  // namespace dunmere::frame::ui
