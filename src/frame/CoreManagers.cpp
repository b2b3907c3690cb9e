#include "frame/CoreManagers.hpp"

#include "engine/GameObject.hpp"
#include "frame/DataManager.hpp"
#include "frame/InternetManager.hpp"
#include "frame/TimeManager.hpp"
#include "frame/util/DeviceManager.hpp"
#include "frame/util/EventSystemHelper.hpp"
#include "orders/TaskEngine.hpp"
#include "scenes/ManagerCatalog.hpp"

namespace dunmere::frame {

namespace {
template <typename T> void Plain(const char* name) {
    scenes::ManagerCatalog::Register(name, [](engine::GameObject& g) { g.AddComponent<T>(); });
}
}  // namespace

void RegisterCoreManagers() {
    Plain<EventSystemHelper>("EventSystemHelper");
    Plain<DeviceManager>("DeviceManager");
    Plain<TimeManager>("TimeManager");
    Plain<InternetManager>("InternetManager");
    Plain<orders::TaskEngine>("TaskEngine");
    Plain<DataManager>("DataManager");
}

}  // namespace dunmere::frame
