// Object is the base of everything that lives in the scene tree; Ref<T> is the weak handle to one.
//
// Every Object takes a slot in one table when it is made; destroying it bumps the slot's generation, so
// every Ref that pointed at it "counts as none" from then on, exactly like a destroyed engine object.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dunmere::engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t InstanceSlot() const { return slot_; }
    uint32_t InstanceGeneration() const { return generation_; }
    // Unique for the life of the process (slot and generation together).
    uint64_t InstanceId() const { return (uint64_t(generation_) << 32) | slot_; }

    // The object stays in memory until the end of the frame, but counts as none as soon as its
    // destruction has been asked for (see Alive()).
    bool Alive() const { return !destroyRequested_; }

    // Resolves a slot and generation back to the object, or null if it has died.
    static Object* Resolve(uint32_t slot, uint32_t generation);

    // Changes whenever an object or component joins, leaves or moves in a scene tree, is switched on or
    // off, or starts to die, so that what the per-frame walks learnt from the tree is kept until then.
    static uint64_t hierarchyVersion() { return hierarchyVersion_; }
    static void HierarchyChanged() { ++hierarchyVersion_; }

protected:
    // Marks the object as dying: from now on every Ref to it counts as none.
    void MarkDestroyRequested();
    bool destroyRequested_ = false;

private:
    static inline uint64_t hierarchyVersion_ = 1;
    uint32_t slot_;
    uint32_t generation_;
};

// A weak, generation-checked handle. Get() returns null once the object is destroyed (or its destruction
// has been asked for), so callbacks and timers holding a Ref never touch a freed object.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: "none" converts freely
    Ref(T* p) {             // NOLINT: handles are taken freely from live objects
        if (p) {
            slot_ = p->InstanceSlot();
            generation_ = p->InstanceGeneration();
        }
    }
    template <typename U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

    T* Get() const {
        if (generation_ == 0) return nullptr;
        Object* o = Object::Resolve(slot_, generation_);
        return (o && o->Alive()) ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool IsSame(const T* p) const { return p && p->InstanceSlot() == slot_ && p->InstanceGeneration() == generation_; }
    void Reset() { slot_ = 0; generation_ = 0; }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;  // 0 means "never set"; live generations start at 1
};

// Hands back its argument typed through T, so that a template body using a class that is only declared
// at that point is checked where the template is used (with the class's header included), not where it
// is written. Keeps GameObject.hpp out of the headers that declare lookups.
template <typename T, typename U> U& Deferred(U& value) { return value; }

}  // namespace dunmere::engine
