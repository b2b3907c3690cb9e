// Manager<T> is the base of every long-lived service: one component on a scene object, reached from
// anywhere through T::Instance(). A second manager of a type that is registered and alive destroys its
// own object and never registers.
#pragma once

#include <optional>

#include "engine/Component.hpp"
#include "frame/ManagerInstanceLoader.hpp"

namespace dunmere::frame {

template <typename T>
class Manager : public engine::Component {
public:
    // The registered manager; none when its scene object has been destroyed.
    static T* Instance() { return instance_.Get(); }

    // True without a loader, otherwise the loader's state.
    bool IsLoaded() const { return !managerInstanceLoader || managerInstanceLoader->loaded; }
    // Whether the registered manager has loaded; none while there is no registered manager.
    static std::optional<bool> LoadedState() {
        const T* manager = Instance();
        if (!manager) return std::nullopt;
        return manager->IsLoaded();
    }

    void OnLoadingStart() {
        if (auto* l = managerInstanceLoader.Get()) l->OnLoadingStart();
    }
    void OnLoadingDone() {
        if (auto* l = managerInstanceLoader.Get()) l->OnLoadingDone();
    }

    engine::Ref<ManagerInstanceLoader> managerInstanceLoader;

protected:
    // The manager's own creation work; runs only for the registered manager, after registration.
    virtual void OnManagerAwake() {}
    // Runs when the manager's object is destroyed (the duplicate's too). Instance is never cleared.
    virtual void OnManagerDestroy() {}

private:
    void Awake() final {
        managerInstanceLoader = GetComponent<ManagerInstanceLoader>();
        OnLoadingStart();
        if (T* live = instance_.Get(); live && live != static_cast<T*>(this)) {
            duplicate_ = true;
            DestroyGameObject();
            return;
        }
        instance_ = engine::Ref<T>(static_cast<T*>(this));
        OnManagerAwake();
    }
    void OnDestroy() final {
        if (!duplicate_) OnManagerDestroy();
    }

    bool duplicate_ = false;
    static inline engine::Ref<T> instance_;
};

// The same base for managers whose data is filled in by designers; nothing else differs.
template <typename T> using SerializedManager = Manager<T>;

}  // namespace dunmere::frame
