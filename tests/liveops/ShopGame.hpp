// The real game booted headless for the shop's tests, with the local store and its confirmation screen
// installed as the program installs them, and the shop, the energy popup and the top bar at hand.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/ContentFile.hpp"
#include "economy/ui/TopbarView.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "frame/DataManager.hpp"
#include "frame/InternetManager.hpp"
#include "frame/TimeManager.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "liveops/EnergyPurchaseHandler.hpp"
#include "liveops/ui/EnergyPurchaseView.hpp"
#include "liveops/ui/ShopView.hpp"
#include "platform/screens/OutsideServiceScreens.hpp"
#include "platform/store/LocalStore.hpp"
#include "support/GameHarness.hpp"

namespace dunmere::support {

struct ShopGame {
    explicit ShopGame(GameHarness::Options options = {}) : harness(std::move(options)) {
        platform::store::Store::Set(std::make_shared<platform::store::LocalStore>(
            platform::store::StoreSettings{},
            platform::store::ProductCatalogue::FromFile(data::ContentPath("store/products.json"))));
        screens = &platform::screens::OutsideServiceScreens::Attach(harness.world());
    }
    ~ShopGame() { platform::store::Store::Reset(); }

    // The server's clock (and the device's) at a UTC time, before the game boots.
    void SetServerTime(platform::DateTime utc) {
        harness.clock().SetUtcNow(utc);
        harness.http().Respond(frame::InternetManager::defaultNetCheckURL, 200, {{"Date", utc.ToHttpDate()}});
    }
    bool Boot() {
        if (!harness.BootToBoard()) return false;
        harness.Step(5);
        return true;
    }

    economy::ui::TopbarView& Bar() const { return *frame::ui::MainUIManager::Instance()->GetView<economy::ui::TopbarView>(); }
    liveops::ui::ShopView& Shop() const { return *liveops::ui::ShopView::Current(); }
    liveops::ui::EnergyPurchaseView& EnergyPopup() const {
        return *frame::ui::MainUIManager::Instance()->GetView<liveops::ui::EnergyPurchaseView>();
    }
    liveops::EnergyPurchaseHandler& Energy() const { return *liveops::EnergyPurchaseHandler::Instance(); }
    static int Gems() { return frame::DataManager::Gems()->Value(); }

    // A top-bar counter's add button ("Energy" or "Gems").
    engine::GameObject& AddButton(const std::string& counter) const {
        engine::GameObject* group = Find(Bar().gameObject(), counter);
        EXPECT_NE(group, nullptr) << counter;
        engine::GameObject* add = group ? Find(*group, "Add") : nullptr;
        EXPECT_NE(add, nullptr) << counter;
        return *add;
    }
    // A descendant by name, depth first; none when there is none.
    static engine::GameObject* Find(const engine::GameObject& root, const std::string& name) {
        for (const auto& child : root.children()) {
            if (child->name() == name) return child.get();
            if (auto* found = Find(*child, name)) return found;
        }
        return nullptr;
    }
    bool ConfirmationShown() const {
        auto* g = Find(*screens, "StoreConfirmation");
        return g && g->activeInHierarchy();
    }
    // Taps a button of the store's confirmation screen ("BuyButton" or "CancelButton") once it shows.
    bool AnswerConfirmation(const std::string& button) {
        if (!harness.StepUntil([&] { return ConfirmationShown(); }, 120)) return false;
        harness.Tap(*Find(*screens, button));
        harness.Step(10);
        return true;
    }

    GameHarness harness;
    engine::GameObject* screens = nullptr;
};

}  // namespace dunmere::support
