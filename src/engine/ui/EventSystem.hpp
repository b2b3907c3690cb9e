// EventSystem routes pointer input to the UI (and to any other registered raycaster): one per World,
// made on first use (World::Service<EventSystem>() or EventSystem::current()), stepping in the
// EarlyUpdate phase right after the frame's Input state is made. See EventHandlers.hpp for the events.
//
// Each finger is routed on its own. What a pointer hits is the top-most result of all raycasters
// (RaycastResult's order). One global switch, SetEnabled(false), drops all routing: gestures in progress
// are cancelled (OnPointerCancel, no click, no end of drag), fingers held while it is off are ignored
// until they lift, and nothing is routed until it is switched on again.
#pragma once

#include <map>
#include <vector>

#include "engine/Component.hpp"
#include "engine/World.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Raycaster.hpp"

namespace dunmere::engine::ui {

class EventSystem final : public FrameSystem {
public:
    // The event system of the running World (made on first use); null without a World.
    static EventSystem* current();

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    // Movement in pixels from the press before a drag begins.
    float pixelDragThreshold = 10;
    // Presses on the same object within this many seconds count up clickCount.
    double multiClickTime = 0.3;

    void AddRaycaster(Raycaster* r);
    void RemoveRaycaster(Raycaster* r);
    // Every hit under a screen point, top-most first.
    void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& results);
    // Whether the pointer (finger id; 0 is the mouse) is down, or lifted this frame, over any hit.
    bool IsPointerOverGameObject(int pointerId = 0) const;
    // The state of a pointer that is down or was lifted this frame; null otherwise.
    const PointerEventData* GetPointer(int pointerId) const;

    GameObject* currentSelectedGameObject() const;
    void SetSelectedGameObject(GameObject* go);

    void Step(FramePhase phase) override;

    // --- Event dispatch, also for components that forward events ---
    // The nearest object from `start` up through its parents with an enabled handler of type I.
    template <typename I> static GameObject* GetEventHandler(GameObject* start) {
        for (GameObject* g = start; g; g = Deferred<I>(*g).parent())
            if (HasHandler<I>(*g)) return g;
        return nullptr;
    }
    template <typename I> static bool HasHandler(const GameObject& object) {
        const auto& g = Deferred<I>(object);
        if (!g.Alive() || !g.activeInHierarchy()) return false;
        for (const auto& c : g.components())
            if (c->Alive() && c->enabled() && dynamic_cast<I*>(c.get())) return true;
        return false;
    }
    // Calls `fn` on every enabled component of `target` that implements I. False if none did.
    template <typename I> static bool Execute(GameObject* object, PointerEventData& e, void (I::*fn)(PointerEventData&)) {
        if (!object) return false;
        auto& target = Deferred<I>(*object);
        if (!target.Alive() || !target.activeInHierarchy()) return false;
        std::vector<Ref<Component>> handlers;
        for (const auto& c : target.components())
            if (c->Alive() && c->enabled() && dynamic_cast<I*>(c.get())) handlers.emplace_back(c.get());
        bool any = false;
        for (const Ref<Component>& h : handlers) {
            Component* c = h.Get();
            if (!c || !c->isActiveAndEnabled()) continue;  // an earlier handler destroyed or disabled it
            (dynamic_cast<I*>(c)->*fn)(e);
            any = true;
        }
        return any;
    }
    // Execute on the nearest handler up the tree; returns the object that handled it.
    template <typename I> static GameObject* ExecuteHierarchy(GameObject* start, PointerEventData& e, void (I::*fn)(PointerEventData&)) {
        GameObject* h = GetEventHandler<I>(start);
        if (h) Execute<I>(h, e, fn);
        return h;
    }

private:
    struct Pointer {
        PointerEventData data;
        bool released = false;
    };
    void ProcessTouch(int id, Vec2 position, bool began, bool ended);
    void Press(PointerEventData& e);
    void Move(PointerEventData& e);
    void Release(PointerEventData& e);
    void CancelAll();
    void ProcessScroll();
    RaycastResult RaycastTop(Vec2 screenPoint);

    bool enabled_ = true;
    std::vector<Raycaster*> raycasters_;
    std::map<int, Pointer> pointers_;
    std::vector<int> ignored_;  // fingers held down while input was off
    std::map<int, PointerEventData> lastPresses_;  // per finger, for click counting
    Ref<GameObject> selected_;
    std::vector<RaycastResult> scratch_;
};

}  // namespace dunmere::engine::ui
