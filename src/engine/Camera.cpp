/*
 * Maps between world units and screen pixels, and keeps the list of enabled cameras in depth
 * order. Cameras join and leave that list through their enable and disable hooks, and main()
 * searches it. Both mappings start from pixelRect() and UnitsPerPixel(), so they follow the
 * current screen size.
 */
#include "engine/Camera.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Transform.hpp"

namespace dunmere::engine {
namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cams;
    return cams;
}
}  // namespace

void Camera::OnEnable() {
    auto& v = Enabled();
    if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
    // The sort is stable, so cameras of equal depth keep their order in the list. Depth is read
    // here only: changing it on an enabled camera reorders nothing until a camera is next enabled.
    std::stable_sort(v.begin(), v.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
}

void Camera::OnDisable() { std::erase(Enabled(), this); }

const std::vector<Camera*>& Camera::allCameras() { return Enabled(); }

Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->gameObject().tag == "MainCamera") return c;
    // Without a tagged camera, the one with the lowest depth stands in.
    return Enabled().empty() ? nullptr : Enabled().front();
}

Rect Camera::pixelRect() const {
    return {viewport.x * float(Screen::width), viewport.y * float(Screen::height), viewport.width * float(Screen::width),
            viewport.height * float(Screen::height)};
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.f;
}

float Camera::UnitsPerPixel() const {
    const Rect r = pixelRect();
    // Size 5 in a viewport 1000 pixels high gives 10 / 1000 = 0.01 units per pixel.
    return r.height > 0 ? (2 * orthographicSize) / r.height : 0.f;
}

Camera::View Camera::ViewOf(const Camera* camera) {
    View v;
    v.screenWidth = Screen::width;
    v.screenHeight = Screen::height;
    if (camera) {
        v.pixels = camera->pixelRect();
        v.unitsPerPixel = camera->UnitsPerPixel();
        v.position = camera->transform().position();
    }
    return v;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Rect r = pixelRect();
    const Vec3 c = transform().position();
    const float upp = UnitsPerPixel();
    // A viewport without height has no scale, and this avoids dividing by zero.
    if (upp <= 0) return {};
    return {r.x + r.width / 2 + (world.x - c.x) / upp, r.y + r.height / 2 + (world.y - c.y) / upp, world.z - c.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Rect r = pixelRect();
    const Vec3 c = transform().position();
    const float upp = UnitsPerPixel();
    return {c.x + (screen.x - (r.x + r.width / 2)) * upp, c.y + (screen.y - (r.y + r.height / 2)) * upp, c.z};
}

}  // namespace dunmere::engine
