// A world with one object, stepped by a frame length that adds up exactly (8 frames are 1 second).
#pragma once

#include <gtest/gtest.h>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"

namespace dunmere::engine::motion {

class MotionFixture : public ::testing::Test {
protected:
    static constexpr double Frame = 0.125;
    void Step(int frames = 1) { world.StepFrames(frames, Frame); }
    GameObject* Make(const char* name) { return world.PersistentScene().CreateGameObject(name); }

    World world;
    GameObject* object = Make("a");
    Transform& t = object->transform();
};

}  // namespace dunmere::engine::motion
