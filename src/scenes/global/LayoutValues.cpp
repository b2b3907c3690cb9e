/*
 * Copies two- and three-number lists from content into engine vectors. A missing value leaves the
 * vector alone silently; a value of the wrong kind or length is reported and leaves it alone too.
 */
#include "scenes/global/LayoutValues.hpp"

namespace dunmere::scenes::global {

void ReadVec(const data::ContentValue& json, engine::Vec2& out) {
    if (!json.Exists()) return;
    if (!json.IsArray() || json.Elements().size() != 2) return json.Error("expected [x, y]; the default is kept");
    json[0].Read(out.x);
    json[1].Read(out.y);
}

void ReadVec(const data::ContentValue& json, engine::Vec3& out) {
    if (!json.Exists()) return;
    if (!json.IsArray() || json.Elements().size() != 3) return json.Error("expected [x, y, z]; the default is kept");
    json[0].Read(out.x);
    json[1].Read(out.y);
    json[2].Read(out.z);
}

}  // namespace dunmere::scenes::global
