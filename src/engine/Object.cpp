/*
 * Keeps the slot table behind the weak handles. Construction takes the most recently freed slot,
 * or appends one, and raises its generation; destruction nulls the pointer and frees the slot;
 * Resolve checks the generation.
 */
#include "engine/Object.hpp"

namespace dunmere::engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
};

struct SlotTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used
    std::vector<uint32_t> free;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

}  // namespace

Object::Object() {
    SlotTable& t = Table();
    if (!t.free.empty()) {
        slot_ = t.free.back();
        t.free.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    Slot& s = t.slots[slot_];
    s.generation += 1;
    // Wraparound skips 0, which Ref reads as "never set".
    if (s.generation == 0) s.generation = 1;
    s.object = this;
    generation_ = s.generation;
}

Object::~Object() {
    SlotTable& t = Table();
    t.slots[slot_].object = nullptr;
    t.free.push_back(slot_);
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
    SlotTable& t = Table();
    if (slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[slot];
    // Until a freed slot is reused its generation still matches, and the null pointer marks it as
    // dead.
    return s.generation == generation ? s.object : nullptr;
}

void Object::MarkDestroyRequested() {
    destroyRequested_ = true;
    HierarchyChanged();
}

}  // namespace dunmere::engine
