// ManagerInstanceLoader is the loading gate on a manager's scene object: the start-up sequencer waits
// until it reports loaded. An Auto loader is loaded from its creation; a Manual one when its manager
// calls OnLoadingDone.
#pragma once

#include "engine/Component.hpp"

namespace dunmere::frame {

enum class LoadingType { Auto = 0, Manual = 1 };

class ManagerInstanceLoader : public engine::Component {
public:
    explicit ManagerInstanceLoader(LoadingType type = LoadingType::Auto) : loadingType(type) {}

    bool loaded = false;
    LoadingType loadingType = LoadingType::Auto;

    // A Manual loader goes back to not loaded; an Auto one is unchanged.
    void OnLoadingStart() {
        if (loadingType == LoadingType::Manual) loaded = false;
    }
    // A Manual loader becomes loaded; an Auto one is unchanged. Calling it again has no further effect.
    void OnLoadingDone() {
        if (loadingType == LoadingType::Manual) loaded = true;
    }

protected:
    void Awake() override {
        if (loadingType == LoadingType::Auto) loaded = true;
    }
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::frame
