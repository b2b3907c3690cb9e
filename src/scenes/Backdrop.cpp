/*
 * Builds a backdrop from a JSON file: one root object with a background sprite and any number of
 * decorations as its children, all on the caller's layer. AddSprite makes both kinds from the same
 * members and fills in defaults for missing ones. An unreadable file still gives a backdrop, from
 * a small built-in description.
 */
#include "scenes/Backdrop.hpp"

#include <fstream>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/SpriteRenderer.hpp"

namespace dunmere::scenes {

namespace {
engine::Vec2 ReadVec2(const nlohmann::json& j, engine::Vec2 fallback) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return fallback;
    return {j[0].get<float>(), j[1].get<float>()};
}

engine::world2d::SpriteRenderer& AddSprite(engine::GameObject& parent, const std::string& name, int layer,
                                          const nlohmann::json& j, int order) {
    engine::GameObject* g = parent.CreateChild(name);
    g->layer = layer;
    auto& sprite = g->AddComponent<engine::world2d::SpriteRenderer>();
    sprite.SetSprite(j.value("sprite", std::string()));
    sprite.color = engine::Color::FromHex(j.value("color", std::string("#FFFFFF")).c_str());
    sprite.sortingOrder = order;
    const engine::Vec2 pos = ReadVec2(j.value("position", nlohmann::json()), {0, 0});
    g->transform().localPosition = engine::Vec3(pos.x, pos.y, 0);
    // A single number makes a square: 3 gives 3 by 3. A pair such as [8, 12] sets width and
    // height, and whatever else is there falls back to 1 by 1.
    if (j.contains("size") && j["size"].is_number()) {
        const float side = j["size"].get<float>();
        sprite.size = {side, side};
    } else {
        sprite.size = ReadVec2(j.value("size", nlohmann::json()), {1, 1});
    }
    return sprite;
}
}  // namespace

void BuildBackdrop(engine::Scene& scene, const std::filesystem::path& file, int layer) {
    std::ifstream in(file);
    // The false turns parse exceptions off: broken text gives a discarded value, which fails the
    // is_object test just as the null of an unopened file does.
    auto json = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!json.is_object()) {
        spdlog::error("Backdrop '{}' couldn't be read; a plain one is used", file.string());
        json = {{"background", {{"color", "#808080"}, {"size", {8, 12}}}}};
    }
    engine::GameObject* root = scene.CreateGameObject("Backdrop");
    root->layer = layer;
    AddSprite(*root, "Background", layer, json.value("background", nlohmann::json::object()), -100);
    // Decorations count up from 0 in file order, well above the background's -100. A skipped entry
    // uses no number.
    int order = 0;
    const nlohmann::json decorations = json.value("decorations", nlohmann::json::array());
    for (const auto& d : decorations)
        if (d.is_object()) AddSprite(*root, "Decoration", layer, d, order++);
}

}  // namespace dunmere::scenes
