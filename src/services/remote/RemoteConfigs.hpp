// The twelve consumers of remote configuration, one per remote key, and the factory that makes them by the
// names the content list gives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/RemoteTuning.hpp"
#include "services/remote/BaseRemoteConfig.hpp"

namespace dunmere::services::remote {

// The purchase report's switch and address, for the attribution wrapper.
class AdjustEventConfig : public BaseRemoteConfig {
public:
    data::AdjustEventConfigData configData;
    void Init(const std::string& configString) override;
};

class AdsLimitConfig : public BaseRemoteConfig {
public:
    void Init(const std::string& configString) override;
};

class BalloonRiseConfig : public BaseRemoteConfig {
public:
    void Init(const std::string& configString) override;
};

class BubbleSpawnConfig : public BaseRemoteConfig {
public:
    void Init(const std::string& configString) override;
};

class DailyTaskConfig : public BaseRemoteConfig {
public:
    data::DailyTaskConfigData dailyTaskConfig;
    void Init(const std::string& configString) override;
};

class DeveloperDeviceIdConfig : public BaseRemoteConfig {
public:
    std::vector<std::string> deviceIds;
    void Init(const std::string& configString) override;
};

class EnergyPurchaseConfig : public BaseRemoteConfig {
public:
    void Init(const std::string& configString) override;
};

class GameUpdateConfig : public BaseRemoteConfig {
public:
    data::GameUpdateConfigData configData;
    void Init(const std::string& configString) override;
};

class IAPOffersConfig : public BaseRemoteConfig {
public:
    void Init(const std::string& configString) override;
};

class IAPProductConfig : public BaseRemoteConfig {
public:
    void Init(const std::string& configString) override;
};

class RewardRoadConfig : public BaseRemoteConfig {
public:
    void Init(const std::string& configString) override;
};

class TreasureHuntConfig : public BaseRemoteConfig {
public:
    void Init(const std::string& configString) override;
};

// A consumer of that class name ("AdsLimitConfig"); none for an unknown name.
std::unique_ptr<BaseRemoteConfig> MakeRemoteConfig(const std::string& name);

}  // namespace dunmere::services::remote
