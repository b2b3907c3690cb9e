// A world for the analytics tests: the economy's small world (clock, currencies, XP table), the device
// manager, and the analytics manager built by its catalogue entry, with every service line kept in memory.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyTestWorld.hpp"
#include "engine/Scene.hpp"
#include "frame/ManagerCatalog.hpp"
#include "frame/util/DeviceManager.hpp"
#include "platform/analytics/EventSink.hpp"
#include "services/ServiceManagers.hpp"

namespace dunmere::support {

class AnalyticsWorld : public EconomyTestWorld {
public:
    AnalyticsWorld() : sink(std::make_shared<platform::analytics::MemoryEventSink>()) {
        platform::analytics::SetSink(sink);
        device = &AddManager<frame::DeviceManager>("DeviceManager", frame::LoadingType::Auto);
        services::RegisterServiceManagers();
        engine::GameObject* go = world->PersistentScene().CreateGameObject("AnalyticsManager");
        (*frame::ManagerCatalog::Find("AnalyticsManager"))(*go);
        world->StepFrames(1);
    }
    ~AnalyticsWorld() { platform::analytics::SetSink(nullptr); }

    void MakeDeveloperDevice() { device->SetDeviceIds({frame::DeviceManager::GetDeviceID()}); }

    const std::vector<platform::Json>& Lines(const char* service) const { return sink->Lines(service); }
    // The lines of a service whose "event" is the name.
    std::vector<platform::Json> Events(const char* service, const std::string& event) const {
        std::vector<platform::Json> found;
        for (const auto& line : Lines(service))
            if (line.value("event", "") == event) found.push_back(line);
        return found;
    }
    std::vector<std::string> DesignEvents() const {
        std::vector<std::string> names;
        for (const auto& line : Events(platform::analytics::GAME_ANALYTICS, "design"))
            names.push_back(line.at("eventId").get<std::string>());
        return names;
    }

    std::shared_ptr<platform::analytics::MemoryEventSink> sink;
    frame::DeviceManager* device = nullptr;
};

}  // namespace dunmere::support
