/*
 * Turns the frame's touches into handler calls. Step passes each touch to ProcessTouch, which
 * keeps one record per finger in pointers_ and runs it through Press, Move and Release. Press and
 * Move raycast and store the hit in the record; Release works from the hit that was stored last.
 * Handlers run in the middle of all this and may destroy objects, change the selection or switch
 * input off, so objects are fetched again from their Refs after calls. A lifted finger's record
 * stays until the next EarlyUpdate step, which lets queries still see it during that frame.
 */
#include "engine/ui/EventSystem.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Time.hpp"

namespace dunmere::engine::ui {

EventSystem* EventSystem::current() {
    World* w = World::Current();
    return w ? &w->Service<EventSystem>() : nullptr;
}

void EventSystem::AddRaycaster(Raycaster* r) {
    // Registered once at most; a second entry would report the same hits twice.
    if (std::find(raycasters_.begin(), raycasters_.end(), r) == raycasters_.end()) raycasters_.push_back(r);
}

void EventSystem::RemoveRaycaster(Raycaster* r) { std::erase(raycasters_, r); }

void EventSystem::RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    // The copy keeps the loop valid while the list changes, and the lookup below skips a raycaster
    // that has left since, without touching its pointer. One added during the loop waits for the
    // next call.
    const auto raycasters = raycasters_;  // a raycaster may leave while another runs
    for (Raycaster* r : raycasters)
        if (std::find(raycasters_.begin(), raycasters_.end(), r) != raycasters_.end()) r->Raycast(screenPoint, results);
    // A result with sortKey 5 and depth 0 comes before one with sortKey 3 and depth 9, as depth
    // counts only between equal keys and distance only between equal depths. Full ties keep the
    // order in which they were added.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortKey != b.sortKey) return a.sortKey > b.sortKey;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.distance < b.distance;
    });
}

RaycastResult EventSystem::RaycastTop(Vec2 screenPoint) {
    RaycastAll(screenPoint, scratch_);
    for (const RaycastResult& r : scratch_)
        if (r.isValid()) return r;
    RaycastResult none;
    none.screenPosition = screenPoint;
    return none;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.data.pointerCurrentRaycast.isValid();
}

const PointerEventData* EventSystem::GetPointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // Points into the map, so it must not be kept past the next step, which may erase the record.
    return it == pointers_.end() ? nullptr : &it->second.data;
}

GameObject* EventSystem::currentSelectedGameObject() const { return selected_.Get(); }

void EventSystem::SetSelectedGameObject(GameObject* go) {
    GameObject* old = selected_.Get();
    if (old == go) return;
    PointerEventData e;
    // Stored before either handler runs, so both see the new selection. If OnDeselect selects
    // something else, the check below fails and `go` gets no OnSelect for a selection it has
    // already lost.
    selected_ = go;
    if (old) Execute<IDeselectHandler>(old, e, &IDeselectHandler::OnDeselect);
    if (go && selected_.Get() == go) Execute<ISelectHandler>(go, e, &ISelectHandler::OnSelect);
}

void EventSystem::Step(FramePhase phase) {
    if (phase != FramePhase::EarlyUpdate) return;
    std::erase_if(pointers_, [](const auto& p) { return p.second.released; });
    if (!enabled_) {
        // Runs on each step while input is off, which keeps ignored_ in line with the fingers that
        // go down and lift meanwhile.
        CancelAll();
        return;
    }
    // Copies: handlers may feed input or change the touch list's owner state.
    const std::vector<Touch> touches = Input::touches();
    for (const Touch& t : touches) {
        const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        if (std::find(ignored_.begin(), ignored_.end(), t.fingerId) != ignored_.end()) {
            // The lift itself is not routed either, but the next press with this id is.
            if (ended) std::erase(ignored_, t.fingerId);
            continue;
        }
        ProcessTouch(t.fingerId, t.position, t.phase == TouchPhase::Began, ended);
        if (!enabled_) break;  // a handler switched input off: the rest of this frame is dropped
    }
    if (enabled_) ProcessScroll();
}

void EventSystem::ProcessTouch(int id, Vec2 position, bool began, bool ended) {
    auto it = pointers_.find(id);
    if (began || it == pointers_.end()) {
        if (!began) return;  // a finger that went down before we saw it
        Pointer fresh;
        fresh.data.pointerId = id;
        // pressPosition stays fixed for the whole gesture, as the drag threshold is measured from
        // it, while position follows the finger.
        fresh.data.position = fresh.data.pressPosition = position;
        it = pointers_.insert_or_assign(id, fresh).first;
        Press(it->second.data);
    } else {
        PointerEventData& e = it->second.data;
        // Must come before position is overwritten, or the delta would be zero.
        e.delta = position - e.position;
        e.position = position;
        Move(e);
    }
    if (!ended) return;
    // A touch that begins and ends in one frame gets here straight from Press, so a very quick tap
    // still gets its up and click.
    it = pointers_.find(id);
    if (it == pointers_.end()) return;
    Release(it->second.data);
    it->second.released = true;
}

void EventSystem::Press(PointerEventData& e) {
    e.delta = {};
    e.eligibleForClick = true;
    e.dragging = false;
    e.used = false;
    e.pointerCurrentRaycast = e.pointerPressRaycast = RaycastTop(e.position);
    GameObject* hit = e.pointerCurrentRaycast.gameObject.Get();

    GameObject* selectable = GetEventHandler<ISelectHandler>(hit);
    // Pressing where nothing handles ISelectHandler passes null and so clears the selection; this
    // is how a press elsewhere ends editing in an InputField. It happens before OnPointerDown.
    if (selectable != selected_.Get()) SetSelectedGameObject(selectable);

    GameObject* drag = GetEventHandler<IDragHandler>(hit);
    // Chosen once at the press: the drag stays with this object even when the finger leaves it.
    e.pointerDrag = drag;
    if (drag) Execute<IInitializePotentialDragHandler>(drag, e, &IInitializePotentialDragHandler::OnInitializePotentialDrag);

    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(hit, e, &IPointerDownHandler::OnPointerDown);
    // An object that handles only clicks still counts as pressed, since Release clicks nothing but
    // the pressed object.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(hit);

    const double now = Time::unscaledTime;
    // Kept apart from pointers_, whose records are gone by the next press. With multiClickTime
    // 0.3, presses on one object at 1.0, 1.2 and 1.4 s count 1, 2, 3, as each is compared with the
    // one before; another at 1.8 starts again at 1.
    PointerEventData& last = lastPresses_[e.pointerId];
    if (pressed && last.lastPress.IsSame(pressed) && now - last.clickTime < multiClickTime)
        e.clickCount = last.clickCount + 1;
    else
        e.clickCount = 1;
    e.clickTime = now;
    last.lastPress = pressed;
    last.clickCount = e.clickCount;
    last.clickTime = now;

    e.pointerPress = pressed;
    e.rawPointerPress = hit;
}

void EventSystem::Move(PointerEventData& e) {
    // Done even when nothing is dragged, because Release compares this hit with the pressed
    // object.
    e.pointerCurrentRaycast = RaycastTop(e.position);
    GameObject* drag = e.pointerDrag.Get();
    // Without a drag target the distance does not matter: the press stays eligible for a click
    // however far the finger wanders.
    if (!drag) return;
    // Measured from the press, not from the last position. With a threshold of 10, a press at
    // (100, 100) becomes a drag at (106, 108), exactly 10 pixels away.
    if (!e.dragging && Vec2::Distance(e.pressPosition, e.position) >= pixelDragThreshold) {
        Execute<IBeginDragHandler>(drag, e, &IBeginDragHandler::OnBeginDrag);
        e.dragging = true;
        e.eligibleForClick = false;
        // A press taken by something else than the drag ends here: it will not become a click.
        GameObject* pressed = e.pointerPress.Get();
        // When one object takes both press and drag it keeps pointerPress and gets its OnPointerUp
        // in Release, but no click.
        if (pressed && pressed != drag) {
            Execute<IPointerUpHandler>(pressed, e, &IPointerUpHandler::OnPointerUp);
            e.pointerPress = nullptr;
            e.rawPointerPress = nullptr;
        }
    }
    // Fetched again because the handlers above may have destroyed it. The first OnDrag can follow
    // OnBeginDrag in the same frame.
    drag = e.pointerDrag.Get();
    if (e.dragging && drag && e.IsPointerMoving()) Execute<IDragHandler>(drag, e, &IDragHandler::OnDrag);
}

void EventSystem::Release(PointerEventData& e) {
    GameObject* pressed = e.pointerPress.Get();
    if (pressed) Execute<IPointerUpHandler>(pressed, e, &IPointerUpHandler::OnPointerUp);
    pressed = e.pointerPress.Get();
    // A click needs the finger to lift over the object that was pressed. If a child took the press
    // and only its parent handles clicks, the two differ and no click is sent.
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(e.pointerCurrentRaycast.gameObject.Get());
    if (pressed && pressed == clickHandler && e.eligibleForClick)
        Execute<IPointerClickHandler>(pressed, e, &IPointerClickHandler::OnPointerClick);
    if (e.dragging)
        if (GameObject* drag = e.pointerDrag.Get()) Execute<IEndDragHandler>(drag, e, &IEndDragHandler::OnEndDrag);
    e.lastPress = pressed;
    // The gesture's references are cleared, but pointerCurrentRaycast stays for
    // IsPointerOverGameObject.
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
    e.pointerDrag = nullptr;
    e.dragging = false;
}

void EventSystem::CancelAll() {
    // Taken out first, so that handlers find no active pointers and cannot disturb the loop.
    auto pointers = std::move(pointers_);
    pointers_.clear();
    for (auto& [id, p] : pointers) {
        if (p.released) continue;
        // The finger may still be down; listing it keeps its later touches from being routed if
        // input comes back on before it lifts.
        if (std::find(ignored_.begin(), ignored_.end(), id) == ignored_.end()) ignored_.push_back(id);
        PointerEventData& e = p.data;
        GameObject* pressed = e.pointerPress.Get();
        GameObject* drag = e.pointerDrag.Get();
        if (pressed) Execute<IPointerCancelHandler>(pressed, e, &IPointerCancelHandler::OnPointerCancel);
        // An object that holds both press and drag is told once.
        if (drag && drag != pressed) Execute<IPointerCancelHandler>(drag, e, &IPointerCancelHandler::OnPointerCancel);
    }
    // Fingers that went down while input was off are ignored until they lift.
    for (const Touch& t : Input::touches()) {
        const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        const bool known = std::find(ignored_.begin(), ignored_.end(), t.fingerId) != ignored_.end();
        // Also removes fingers listed just above whose touch ends in this very frame; otherwise
        // the next press with that id would be ignored.
        if (ended)
            std::erase(ignored_, t.fingerId);
        else if (!known)
            ignored_.push_back(t.fingerId);
    }
}

void EventSystem::ProcessScroll() {
    const float wheel = Input::mouseScrollDelta();
    if (wheel == 0) return;
    // A temporary event outside pointers_, so scrolling never disturbs a press or drag in
    // progress.
    PointerEventData e;
    e.position = Input::mousePosition();
    e.scrollDelta = {0, wheel};
    e.pointerCurrentRaycast = RaycastTop(e.position);
    ExecuteHierarchy<IScrollHandler>(e.pointerCurrentRaycast.gameObject.Get(), e, &IScrollHandler::OnScroll);
}

}  // namespace dunmere::engine::ui
