/*
 * Builds a scene's backdrop as sprites under one root object. BuildBackdrop opens the content
 * file, or substitutes a built-in value, and passes the background and then the decorations to
 * AddSprite. That in turn reads positions and two-part sizes through ReadVec2.
 */
#include "frame/Backdrop.hpp"

#include "data/ContentReader.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/SpriteRenderer.hpp"

namespace dunmere::frame {

engine::Vec2 ReadVec2(const data::ContentValue& j, engine::Vec2 fallback) {
    if (!j.Exists()) return fallback;
    if (!j.IsArray() || j.Elements().size() != 2) {
        j.Error("expected [x, y]; the default is kept");
        return fallback;
    }
    // The parameter is a copy that doubles as the result, so a part that does not read keeps its
    // default while the other is still taken.
    j[0].Read(fallback.x);
    j[1].Read(fallback.y);
    return fallback;
}

engine::world2d::SpriteRenderer& AddSprite(engine::GameObject& parent, const std::string& name, int layer,
                                          const data::ContentValue& j, int order) {
    engine::GameObject* g = parent.CreateChild(name);
    g->layer = layer;
    auto& sprite = g->AddComponent<engine::world2d::SpriteRenderer>();
    std::string picture, colour = "#FFFFFF";
    j.ReadMember("sprite", picture);
    j.ReadMember("color", colour);
    sprite.SetSprite(picture);
    sprite.color = engine::Color::FromHex(colour.c_str());
    j.ReadMember("order", order);
    sprite.sortingOrder = order;
    const engine::Vec2 pos = ReadVec2(j["position"], {0, 0});
    g->transform().localPosition = engine::Vec3(pos.x, pos.y, 0);
    // A square by its side, or [width, height].
    if (const data::ContentValue size = j["size"]; size.Exists() && !size.IsArray()) {
        float side = 1;
        size.Read(side);
        sprite.size = {side, side};
    } else {
        // A missing size also comes here and becomes 1 by 1.
        sprite.size = ReadVec2(size, {1, 1});
    }
    return sprite;
}

void BuildBackdrop(engine::Scene& scene, const std::filesystem::path& file, int layer) {
    auto reader = data::ContentReader::Open(file, "a plain one is used");
    // The substitute goes through the same steps below as a file would.
    if (!reader.Ok())
        reader = data::ContentReader::Over({{"background", {{"color", "#808080"}, {"size", {8, 12}}}}}, file.string());
    const data::ContentValue json = reader.Root();
    engine::GameObject* root = scene.CreateGameObject("Backdrop");
    root->layer = layer;
    AddSprite(*root, "Background", layer, json["background"], -100);
    // Decorations count up from 0 in list order, well above the background's -100; an entry that
    // is not an object uses up no number.
    int order = 0;
    for (const data::ContentValue& d : json["decorations"].Elements())
        if (d.IsObject()) AddSprite(*root, "Decoration", layer, d, order++);
}

}  // namespace dunmere::frame
