// The local store's confirmation screen: the product's title, description and price with Buy and Cancel.
#pragma once

#include <memory>

#include "engine/Component.hpp"
#include "engine/ui/Text.hpp"
#include "platform/screens/PresenterLink.hpp"
#include "platform/store/LocalStore.hpp"
#include "platform/store/StorePresenter.hpp"

namespace dunmere::platform::screens {

// Lives on the stand-ins' canvas (OutsideServiceScreens::Attach). It presents for whichever LocalStore is
// installed and follows a replacement from the next frame on.
class StoreConfirmScreen : public engine::Component, public store::StorePresenter {
public:
    void OpenConfirmation(const store::Product& product) override;
    void CloseConfirmation() override;

protected:
    // Builds the screen, hidden, and registers with the installed store.
    void Awake() override;
    // Every frame: follows a replaced store.
    void Update() override { FollowInstalledStore(); }
    void OnDestroy() override;

private:
    store::LocalStore* Store() const { return store_.Get(); }
    void FollowInstalledStore();

    PresenterLink<store::LocalStore, store::Store, store::StorePresenter> store_;
    engine::GameObject* screen_ = nullptr;
    engine::ui::Text* title_ = nullptr;
    engine::ui::Text* description_ = nullptr;
    engine::ui::Text* price_ = nullptr;
};

}  // namespace dunmere::platform::screens
