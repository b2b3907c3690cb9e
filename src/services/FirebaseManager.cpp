#include "services/FirebaseManager.hpp"

#include <spdlog/spdlog.h>

namespace dunmere::services {

void FirebaseManager::OnManagerAwake() {
    if (dependenciesAvailable) {
        initialized_ = true;
        spdlog::info("Analytics services started; remote configuration initialised with its defaults");
    } else {
        spdlog::error("Analytics services failed their dependency check; playing without them");
    }
    OnLoadingDone();
}

}  // namespace dunmere::services
