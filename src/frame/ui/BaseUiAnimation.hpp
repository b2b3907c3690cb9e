// BaseUiAnimation is the show and hide animation a view may carry; without one a view opens and closes
// at once. Each animation calls its completion exactly once, unless a newer run of it replaced it.
#pragma once

#include <functional>

#include "engine/Component.hpp"

namespace dunmere::frame::ui {

class BaseUiAnimation : public engine::Component {
public:
    virtual void ShowAnimation(std::function<void()> onComplete) = 0;
    virtual void HideAnimation(std::function<void()> onComplete) = 0;

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::frame::ui
