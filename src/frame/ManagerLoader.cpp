#include "frame/ManagerLoader.hpp"

#include <spdlog/spdlog.h>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"

namespace dunmere::frame {

void ManagerLoader::Awake() { StartRoutine(LoadManagers()); }

bool ManagerLoader::SwitchOn(size_t index) {
    ManagerInstanceLoader* loader = managers[index].Get();
    if (!loader) return false;
    loader->gameObject().SetActive(true);
    return true;
}

bool ManagerLoader::IsEntryLoaded(size_t index) const {
    // A duplicate manager removes its own object during its creation; the registered manager of its
    // type carries on, so a vanished entry must not hold start-up for ever.
    const ManagerInstanceLoader* loader = managers[index].Get();
    if (!loader) {
        spdlog::info("Start-up entry {} is gone (a duplicate manager removed itself); moving on", index);
        return true;
    }
    return loader->loaded;
}

engine::Routine ManagerLoader::LoadManagers() {
    if (managers.empty()) {
        finished_ = true;
        co_return;
    }
    size_t index = 0;
    current_ = 0;
    SwitchOn(index);
    while (true) {
        while (IsEntryLoaded(index)) {
            ++index;
            if (index >= managers.size()) {
                current_ = -1;
                finished_ = true;
                spdlog::info("Start-up: every manager is loaded after {} frames", engine::Time::frameCount);
                co_return;
            }
            current_ = int(index);
            SwitchOn(index);
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace dunmere::frame
