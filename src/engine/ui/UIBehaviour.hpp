// UIBehaviour is the base of the UI toolkit's components: it names the roles a component plays, so the
// canvas walks its tree with one type test per component.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.hpp"

namespace dunmere::engine::ui {

class RectTransform;

// Which object slots hold a UIBehaviour or a RectTransform, so the per-frame walks tell kinds apart
// without dynamic_cast (which compares type names and cost more than the rest of a frame together).
struct SlotKinds {
    enum Kind : uint8_t { kRect = 1, kBehaviour = 2 };
    static void Mark(uint32_t slot, Kind kind, bool on) {
        auto& v = Table();
        if (slot >= v.size()) v.resize(size_t(slot) + 1024, 0);
        v[slot] = on ? uint8_t(v[slot] | kind) : uint8_t(v[slot] & ~kind);
    }
    static bool Is(uint32_t slot, Kind kind) {
        const auto& v = Table();
        return slot < v.size() && (v[slot] & kind);
    }

private:
    static std::vector<uint8_t>& Table() {
        static std::vector<uint8_t> table;
        return table;
    }
};

class UIBehaviour : public Component {
public:
    enum Role : uint32_t {
        kGraphic = 1,
        kCanvasGroup = 2,
        kClip = 4,  // Mask and RectMask2D
        kCanvas = 8,
        kLayoutController = 16,  // layout groups and size fitters
        kSelectable = 32,
        kLayoutElement = 64,
        kMask = 128,  // a Mask, which may hide its own graphic
        kCanvasScaler = 256,
    };
    // The first live UIBehaviour of an object that plays a role, found without a type lookup (the
    // per-frame paths use it), or null.
    static UIBehaviour* FirstWithRole(const std::vector<std::unique_ptr<Component>>& components, uint32_t role) {
        for (const auto& c : components)
            if (UIBehaviour* u = From(c.get()); u && (u->roles_ & role) && u->Alive()) return u;
        return nullptr;
    }
    // The component as a UIBehaviour, or null.
    static UIBehaviour* From(Component* c) {
        return c && SlotKinds::Is(c->InstanceSlot(), SlotKinds::kBehaviour) ? static_cast<UIBehaviour*>(c) : nullptr;
    }
    ~UIBehaviour() override { SlotKinds::Mark(InstanceSlot(), SlotKinds::kBehaviour, false); }
    uint32_t uiRoles() const { return roles_; }
    // The object's RectTransform (null when the object has a plain Transform).
    RectTransform* rectTransform() const;

protected:
    explicit UIBehaviour(uint32_t roles = 0) : roles_(roles) { SlotKinds::Mark(InstanceSlot(), SlotKinds::kBehaviour, true); }
    bool WantsUpdate() const override { return false; }

private:
    uint32_t roles_;
};

}  // namespace dunmere::engine::ui
