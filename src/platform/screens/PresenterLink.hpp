// Keeps a screen registered as the presenter of whichever local stand-in is installed, and lets go of it
// when it is replaced; the stand-in is held weakly, so a replaced one is never touched after it died.
#pragma once

#include <memory>

namespace dunmere::platform::screens {

template <typename Local, typename Interface, typename Presenter>
class PresenterLink {
public:
    // True when the installed service changed since the last call (the screen then starts over).
    bool Follow(const std::shared_ptr<Interface>& installed, Presenter* presenter) {
        if (installed == held_.lock()) return false;
        Release();
        held_ = installed;
        local_ = dynamic_cast<Local*>(installed.get());
        if (local_) local_->SetPresenter(presenter);
        return true;
    }
    // The local stand-in presented for; null when another kind is installed or it died.
    Local* Get() const { return held_.expired() ? nullptr : local_; }
    void Release() {
        if (Local* local = Get()) local->SetPresenter(nullptr);
    }

private:
    std::weak_ptr<Interface> held_;
    Local* local_ = nullptr;
};

}  // namespace dunmere::platform::screens
