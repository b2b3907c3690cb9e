/*
 * Opens and closes views and keeps the shared lists in step with them. Show either queues the
 * request or lists the view, activates it and starts its animation; Hide takes it out of openView
 * and animates it away. Both end in a completion step that flips canShow and canHide and turns
 * input back on. Completing a hide also shows the next queued view and then tells the listeners.
 */
#include "frame/ui/BaseView.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "frame/GameManager.hpp"
#include "frame/ui/HomeNeighbours.hpp"
#include "frame/util/EventSystemHelper.hpp"

namespace dunmere::frame::ui {

namespace {
engine::InPlaceEvent<BaseView*>& OnViewHideListeners() {
    static engine::InPlaceEvent<BaseView*> listeners;
    return listeners;
}

bool Contains(const std::vector<engine::Ref<BaseView>>& list, const BaseView* view) {
    return std::any_of(list.begin(), list.end(), [&](const engine::Ref<BaseView>& r) { return r.IsSame(view); });
}

void RemoveFirst(std::vector<engine::Ref<BaseView>>& list, const BaseView* view) {
    auto it = std::find_if(list.begin(), list.end(), [&](const engine::Ref<BaseView>& r) { return r.IsSame(view); });
    if (it != list.end()) list.erase(it);
}

// Views of a world that has gone (tests, or a scene torn down without hooks) must not count as open.
void DropDead(std::vector<engine::Ref<BaseView>>& list) {
    std::erase_if(list, [](const engine::Ref<BaseView>& r) { return !r; });
}
}  // namespace

std::vector<engine::Ref<BaseView>>& BaseView::openView() {
    static std::vector<engine::Ref<BaseView>> list;
    // Purged at each access, so empty() looks at live views only. A further call can erase
    // entries, so hold no iterator across one.
    DropDead(list);
    return list;
}

std::vector<engine::Ref<BaseView>>& BaseView::blockView() {
    static std::vector<engine::Ref<BaseView>> list;
    DropDead(list);
    return list;
}

std::vector<BaseView::QueueViewConfig>& BaseView::queueView() {
    static std::vector<QueueViewConfig> list;
    // An entry whose view is gone is dropped with its action unrun.
    std::erase_if(list, [](const QueueViewConfig& c) { return !c.view; });
    return list;
}

void BaseView::ResetViewLists() {
    openView().clear();
    blockView().clear();
    queueView().clear();
}

void BaseView::RegisterOnViewHide(const engine::Object* owner, std::string key, std::function<void(BaseView*)> listener) {
    OnViewHideListeners().Register(owner, std::move(key), std::move(listener));
}

void BaseView::DeregisterOnViewHide(const engine::Object* owner, const std::string& key) {
    OnViewHideListeners().Unregister(owner, key);
}

bool BaseView::IsActive() const { return gameObject().activeSelf(); }

void BaseView::Init() {
    // An object active at the start counts as open but is not entered in openView, so it makes no
    // other view queue.
    canHide = gameObject().activeSelf();
    canShow = !canHide;
}

void BaseView::Show(std::function<void()> callback) {
    // Every call on a managed view while another is open adds an entry, whatever this view's state.
    if (manageQueue && !openView().empty()) {
        queueView().push_back({engine::Ref<BaseView>(this), std::move(callback)});
        return;
    }
    // Past the queue test, an open or closing view ignores the call and drops its callback unrun.
    // The test comes first so that a managed view can be queued again while still open.
    if (!canShow) return;
    HomeNeighbours::StopNudge();
    if (callback) callback();
    DisableInputSystem();
    // A view that is already opening keeps its one entry in each list and its one top-bar layer, so
    // a single hide takes it out again.
    const bool alreadyOpening = inLists_;
    inLists_ = true;
    if (canAddInOpenView && !Contains(openView(), this)) openView().emplace_back(this);
    if (blockRayCast && !Contains(blockView(), this)) blockView().emplace_back(this);
    gameObject().SetActive(true);
    if (!alreadyOpening) SetTopBarLayers();
    DropBoardDragBackToCell();
    OnShowStart();
    // The animation may finish after the view is gone; the Ref then gives null and the completion
    // does nothing.
    engine::Ref<BaseView> self(this);
    if (BaseUiAnimation* anim = viewAnimation.Get())
        anim->ShowAnimation([self] {
            if (BaseView* v = self.Get()) v->OnShowComplete();
        });
    else
        OnShowComplete();
}

void BaseView::OnShowComplete() {
    canShow = false;
    canHide = true;
    EnableInputSystem();
    OnViewShowDone();
}

void BaseView::Hide() {
    if (!canHide) return;
    inLists_ = false;
    // Left at the start of the hide, so a managed view shown during the closing animation need not
    // queue behind this one. blockView is left only at completion, which keeps touches blocked
    // until then.
    if (canAddInOpenView) RemoveFirst(openView(), this);
    DisableInputSystem();
    OnHideStart();
    engine::Ref<BaseView> self(this);
    if (BaseUiAnimation* anim = viewAnimation.Get()) {
        anim->HideAnimation([self] {
            if (BaseView* v = self.Get()) v->OnHideComplete();
        });
    } else {
        gameObject().SetActive(false);
        OnHideComplete();
    }
}

void BaseView::OnHideComplete() {
    if (blockRayCast) std::erase_if(blockView(), [&](const engine::Ref<BaseView>& r) { return r.IsSame(this); });
    // Set before ShowPendingView, because the queued view may be this one and Show needs canShow.
    canShow = true;
    canHide = false;
    gameObject().SetActive(false);
    EnableInputSystem();
    OnViewHideDone();
    // Runs after OnViewHideDone, whose base version restores the top bar, so the restore cannot
    // undo the layers the next view raises. Listeners come last and may already find that view in
    // openView.
    ShowPendingView();
    OnViewHideListeners().Invoke(this);
}

void BaseView::ShowPendingView() {
    if (!openView().empty() || queueView().empty()) return;
    // Copied, because the action and Show may add entries and move the queue's storage.
    QueueViewConfig next = queueView().front();
    if (next.action) next.action();
    if (BaseView* v = next.view.Get()) v->Show();
    // The entry is taken off only now: while the view shows, it still counts as queued.
    auto& queue = queueView();
    auto it = std::find_if(queue.begin(), queue.end(), [&](const QueueViewConfig& c) { return c.view == next.view; });
    if (it != queue.end()) queue.erase(it);
}

void BaseView::EnableInputSystem() {
    if (isUseEventSystem) EventSystemHelper::EnableInput();
}

void BaseView::DisableInputSystem() {
    if (isUseEventSystem) EventSystemHelper::DisableInput();
}

void BaseView::DropBoardDragBackToCell() {
    // The view takes the touches from now on: an item under the finger would be left in mid-air.
    auto* game = GameManager::Instance();
    if (!game || !game->IsGameplayRunning()) return;
    HomeNeighbours::DropBoardDragBackToCell();
}

void BaseView::SetTopBarLayers() {
    if (!showTopbar) return;
    HomeNeighbours::SetTopbarLayers(sortingOrder + 1, showEnergy, clickEnergy, showCoins, showGems, clickGems);
}

// Reads the flags again, so changing them while the view is open would restore other widgets than
// SetTopBarLayers raised.
void BaseView::RestoreTopBarLayers() {
    if (!showTopbar) return;
    HomeNeighbours::RestoreTopbarLayers(showEnergy, showCoins, showGems);
}

void BaseView::OnDestroy() {
    if (canAddInOpenView) std::erase_if(openView(), [&](const engine::Ref<BaseView>& r) { return r.IsSame(this); });
    std::erase_if(blockView(), [&](const engine::Ref<BaseView>& r) { return r.IsSame(this); });
    // Repeated Show calls can have queued the view several times, so all its entries go.
    std::erase_if(queueView(), [&](const QueueViewConfig& c) { return c.view.IsSame(this); });
    OnViewDestroy();
}

}  // namespace dunmere::frame::ui
