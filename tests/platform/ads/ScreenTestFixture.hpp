// A headless World with the stand-ins' screens attached, a portrait screen at the reference size (canvas
// units are pixels) and taps on widgets by name; shared by the ad and store screen tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Input.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "platform/MemoryKeyValueStore.hpp"
#include "platform/Platform.hpp"
#include "platform/ads/Ads.hpp"
#include "platform/screens/OutsideServiceScreens.hpp"
#include "platform/store/Store.hpp"

namespace dunmere::test {

class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() {
        engine::Input::Reset();
        engine::Time::Reset();
        engine::Screen::SetSize(1080, 1920);
        platform::Platform::SetKeyValues(std::make_shared<platform::MemoryKeyValueStore>());
    }
    ~ScreenTest() override {
        engine::Input::Reset();
        platform::ads::Ads::Reset();
        platform::store::Store::Reset();
        platform::Platform::Reset();
    }

    // Call after installing the network and the store under test.
    void Attach() { screens = &platform::screens::OutsideServiceScreens::Attach(world); }
    void Run(double seconds) { world.StepFrames(int(seconds * 60) + 1); }

    // The named object under the screens' canvas, active or not.
    engine::GameObject* Find(const std::string& name) const { return Find(*screens, name); }
    bool Shown(const std::string& name) const {
        auto* go = Find(name);
        return go && go->activeInHierarchy();
    }
    // The text of the label inside the named object.
    std::string TextOf(const std::string& name) const {
        auto* go = Find(name);
        auto* text = go ? go->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
        return text ? text->text() : "";
    }
    // Presses and lifts the pointer at the centre of the named widget, as a player's tap, then lets a frame
    // pass for the answer it causes to arrive.
    void Tap(const std::string& name) {
        auto* go = Find(name);
        ASSERT_NE(go, nullptr) << name;
        const engine::Vec2 at = engine::ui::RectTransform::Of(*go)->worldRect().Center();
        engine::Input::FeedPointerDown(0, at);
        world.StepFrames(1);
        engine::Input::FeedPointerUp(0, at);
        world.StepFrames(2);
    }

    engine::World world;
    engine::GameObject* screens = nullptr;

private:
    static engine::GameObject* Find(const engine::GameObject& parent, const std::string& name) {
        for (const auto& child : parent.children()) {
            if (child->name() == name) return child.get();
            if (auto* found = Find(*child, name)) return found;
        }
        return nullptr;
    }
};

}  // namespace dunmere::test
