// FirstFrameManager is the base of managers whose start-up work is done in their first frame: they
// report loaded right after it, so a Manual gate holds the start-up chain for exactly that frame.
#pragma once

#include "frame/Manager.hpp"

namespace dunmere::frame {

template <typename T>
class FirstFrameManager : public Manager<T> {
protected:
    // The manager's first-frame work; runs once, before the gate opens.
    virtual void OnFirstFrame() {}
    bool WantsUpdate() const override { return false; }

private:
    void Start() final {
        OnFirstFrame();
        this->OnLoadingDone();
    }
};

}  // namespace dunmere::frame
