// LayoutController is the base of the components that place or size rectangles (layout groups and
// ContentSizeFitter). Besides being rebuilt on request, each keeps a signature of what its result
// depends on; the canvas compares it before every draw, so adding, removing, activating or resizing
// children re-lays them out without anyone having to ask.
#pragma once

#include <cstdint>

#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIBehaviour.hpp"

namespace dunmere::engine::ui {

class LayoutController : public UIBehaviour {
public:
    // Places (layout groups) or sizes (fitters) along one axis; called parents first, horizontal first.
    virtual void SetLayout(Axis axis) = 0;
    // Fitters size their own rectangle and run before the groups of the same object.
    virtual bool isSelfController() const { return false; }

    // Compares the signature with the last one seen; marks the layout for rebuild when it changed.
    void CheckChanged();
    void StoreSignature() { signature_ = Signature(); }

protected:
    LayoutController() : UIBehaviour(kLayoutController) {}
    // What the result depends on: settings and the children's identities, sizes and contents.
    virtual uint64_t Signature() = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t signature_ = 0;
};

// Mixes values into a signature.
struct SignatureHash {
    uint64_t h = 1469598103934665603ull;
    SignatureHash& Add(uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        return *this;
    }
    SignatureHash& Add(float v) {
        uint32_t bits;
        static_assert(sizeof bits == sizeof v);
        __builtin_memcpy(&bits, &v, sizeof bits);
        return Add(uint64_t(bits));
    }
    SignatureHash& Add(Vec2 v) { return Add(v.x).Add(v.y); }
    // The parts of a child that layouts read: identity, size, layout properties, content.
    SignatureHash& AddChild(RectTransform& child);
};

}  // namespace dunmere::engine::ui
