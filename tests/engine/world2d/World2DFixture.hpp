// A tiny 2D world for the tests: a 540x960 screen, a camera showing 10 world units of height (96 pixels
// per unit), and helpers to place sprites and colliders.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Render.hpp"
#include "engine/Scene.hpp"
#include "engine/Screen.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "engine/world2d/World2D.hpp"

namespace dunmere::engine::world2d::testing {

class World2DTest : public ::testing::Test {
protected:
    World2DTest() {
        Screen::SetSize(540, 960);
        cameraObject = scene().CreateGameObject("Main Camera");
        cameraObject->transform().localPosition = {0, 0, -10};
        camera = &cameraObject->AddComponent<Camera>();
        camera->clearBackground = false;
    }

    Scene& scene() { return world.PersistentScene(); }

    GameObject* Object(const std::string& name, Vec3 position = {}, GameObject* parent = nullptr) {
        GameObject* g = parent ? parent->CreateChild(name) : scene().CreateGameObject(name);
        g->transform().localPosition = position;
        return g;
    }

    // A sprite named after its object, so that commands tell which renderer made them.
    SpriteRenderer& Sprite(const std::string& name, Vec3 position = {}, GameObject* parent = nullptr) {
        auto& r = Object(name, position, parent)->AddComponent<SpriteRenderer>();
        r.SetSprite(name);
        r.size = {1, 1};
        return r;
    }

    std::vector<DrawCommand> Draw() {
        DrawList list;
        World2D::Of(world).DrawCamera(*camera, list);
        return list.commands;
    }

    static std::vector<std::string> Names(const std::vector<DrawCommand>& commands) {
        std::vector<std::string> out;
        for (const auto& c : commands) out.push_back(c.sprite);
        return out;
    }

    World world;
    GameObject* cameraObject = nullptr;
    Camera* camera = nullptr;
};

}  // namespace dunmere::engine::world2d::testing
