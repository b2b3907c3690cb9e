/*
 * Carries each remote key's text into the tuning that the game reads. An Init() first gets a
 * checked document from Document(), then reads it in one of two ways. Fresh() starts from the
 * type's defaults, so members left out lose their earlier values, while Populate() starts from the
 * present asset and keeps them. Where a value could make the tuning unusable, the merge and the
 * repair are done on a copy, and the asset is assigned only after both. MakeRemoteConfig() creates
 * the consumers by class name.
 */
#include "services/remote/RemoteConfigs.hpp"

#include <functional>
#include <utility>

#include <spdlog/spdlog.h>

#include "board/bubbles/BubbleSpawnConfigData.hpp"
#include "data/AdLimitConfigsData.hpp"
#include "data/IAPProductIds.hpp"
#include "frame/util/DeviceManager.hpp"
#include "orders/daily/DailyTaskDataSO.hpp"

namespace dunmere::services::remote {

using platform::Json;
using Shape = Json::value_t;

// The live events' documents: the cycle's duration and interval must stay positive.
template <typename Config>
void BaseRemoteConfig::PopulateLiveEvent(const BaseRemoteConfig& self, const std::string& configString, Config& asset) {
    // This template's body is here and not in the header, so the Init() of a further live event
    // has to be defined here too.
    const auto document = self.Document(configString, Shape::object);
    if (!document) return;
    // Populate() leaves its target alone when it fails, but the range checks come after it. The
    // copy keeps an unchecked duration or interval out of the asset and leaves the old values at
    // hand for the repair.
    Config result = asset;
    if (!self.Populate(*document, result)) return;
    // Each value is repaired on its own: with 7 in the asset, a document with duration 0 and
    // eventInterval 3 ends as 7 and 3, and its other members still apply.
    if (result.duration <= 0) {
        result.duration = asset.duration;
        self.KeepInvalid("duration", "is not a period");
    }
    if (result.eventInterval <= 0) {
        result.eventInterval = asset.eventInterval;
        self.KeepInvalid("eventInterval", "is not an interval");
    }
    asset = std::move(result);
}

void AdjustEventConfig::Init(const std::string& configString) {
    const auto document = Document(configString, Shape::object);
    if (!document) return;
    auto fresh = Fresh<data::AdjustEventConfigData>(*document);
    if (!fresh) return;
    // Copied before the next line moves the value out; the consumer and the shared asset both end
    // up with the whole document.
    configData = *fresh;
    data::RemoteAsset<data::AdjustEventConfigData>() = std::move(*fresh);
}

void AdsLimitConfig::Init(const std::string& configString) {
    const auto document = Document(configString, Shape::object);
    if (!document) return;
    auto asset = data::AdLimitConfigsData::Asset();
    // The state before the merge is kept apart, because the loop below looks up the former refresh
    // times while it changes the result.
    const data::AdLimitConfigsData before = *asset;
    data::AdLimitConfigsData result = before;
    if (!Populate(*document, result)) return;
    for (auto& [placement, limit] : result.adLimitConfigDatas) {
        if (limit.limitRefreshTime > 0) continue;
        data::AdLimitConfigData editor;
        // A placement that was there before gets its former time back; one that the document
        // introduces has none, so it takes the type's default. Its other limits stay as the
        // document gave them.
        limit.limitRefreshTime = before.TryToGetAdLimitConfigData(placement, editor) ? editor.limitRefreshTime
                                                                                    : data::AdLimitConfigData{}.limitRefreshTime;
        KeepInvalid("limitRefreshTime of " + std::string(platform::EnumName(placement)), "is not a period");
    }
    *asset = std::move(result);
}

void BalloonRiseConfig::Init(const std::string& configString) {
    PopulateLiveEvent(*this, configString, data::RemoteAsset<data::BalloonRiseConfigData>());
}

void BubbleSpawnConfig::Init(const std::string& configString) {
    const auto document = Document(configString, Shape::object);
    if (!document) return;
    auto& asset = data::RemoteAsset<data::BubbleSpawnConfigData>();
    // The designers' values are the board's content; the document changes only what it holds.
    if (asset.bubbleLimitDatas.empty()) asset = board::bubbles::LoadBubbleSpawnConfig();
    // Taken after the designers' values are loaded, so that both the merge and the two fallbacks
    // below start from them and not from an empty asset.
    auto result = asset;
    if (!Populate(*document, result)) return;
    if (result.limitResetInterval <= 0) {
        result.limitResetInterval = asset.limitResetInterval;
        KeepInvalid("limitResetInterval", "is not an interval");
    }
    // An empty list in the document is well-formed and replaces the asset's list in the merge, so
    // it has to be caught here.
    if (result.bubbleLimitDatas.empty()) {
        result.bubbleLimitDatas = asset.bubbleLimitDatas;
        KeepInvalid("bubbleLimitDatas", "lists no level range");
    }
    asset = std::move(result);
}

void DailyTaskConfig::Init(const std::string& configString) {
    const auto document = Document(configString, Shape::object);
    if (!document) return;
    auto fresh = Fresh<data::DailyTaskConfigData>(*document);
    if (!fresh) return;
    dailyTaskConfig = *fresh;
    // A document without a set would leave the challenge nothing to hand out: the designers' sets stay.
    if (!orders::DailyTaskDataSO::Asset()->ApplyRemote(*fresh)) KeepInvalid("dailyTaskDatas", "lists no set");
    // The move comes last because ApplyRemote() above still reads the document.
    data::RemoteAsset<data::DailyTaskConfigData>() = std::move(*fresh);
}

void DeveloperDeviceIdConfig::Init(const std::string& configString) {
    const auto document = Document(configString, Shape::array);
    // Starts empty and is assigned even without a usable document, so in that case the list is
    // cleared, unlike in the other consumers. Only an array with elements of the wrong type
    // returns early and keeps the old ids.
    std::vector<std::string> ids;
    if (document) {
        auto fresh = Fresh<std::vector<std::string>>(*document);
        if (!fresh) return;
        ids = std::move(*fresh);
    }
    deviceIds = ids;
    // The device manager may not exist yet; deviceIds holds the list either way. The copy above
    // must come before this move.
    if (auto* device = frame::DeviceManager::Instance()) device->SetDeviceIds(std::move(ids));
}

void EnergyPurchaseConfig::Init(const std::string& configString) {
    const auto document = Document(configString, Shape::object);
    if (!document) return;
    auto& asset = data::RemoteAsset<data::EnergyPurchaseData>();
    auto result = asset;
    // Both lists are emptied on the copy, so one that the document leaves out ends empty instead
    // of keeping the asset's entries. If the document is refused, the copy is dropped and the
    // asset keeps both.
    result.gemEnergyDatas.clear();
    result.energyIAPOfferDatas.clear();
    if (Populate(*document, result)) asset = std::move(result);
}

void GameUpdateConfig::Init(const std::string& configString) {
    const auto document = Document(configString, Shape::object);
    if (!document) return;
    // Read from the defaults and not merged: a field that the document leaves out goes back to its
    // default.
    auto fresh = Fresh<data::GameUpdateConfigData>(*document);
    if (!fresh) return;
    configData = *fresh;
    data::RemoteAsset<data::GameUpdateConfigData>() = std::move(*fresh);
}

void IAPOffersConfig::Init(const std::string& configString) {
    const auto document = Document(configString, Shape::array);
    if (!document) return;
    auto fresh = Fresh<std::vector<data::IAPOfferData>>(*document);
    // The offers are replaced as a whole, and an empty array is accepted: it leaves no offers.
    if (fresh) data::RemoteAsset<data::IAPOffersConfigData>().iAPOfferDatas = std::move(*fresh);
}

void IAPProductConfig::Init(const std::string& configString) {
    const auto document = Document(configString, Shape::array);
    if (!document) return;
    auto fresh = Fresh<std::vector<std::string>>(*document);
    if (!fresh) return;
    // An empty array reads without error, so without this check it would wipe the product ids. The
    // return logs the reason and leaves the asset as it is.
    if (fresh->empty()) return KeepInvalid("the product list", "is empty");
    data::IAPProductIds::Asset()->productIds = std::move(*fresh);
}

void RewardRoadConfig::Init(const std::string& configString) {
    PopulateLiveEvent(*this, configString, data::RemoteAsset<data::RewardRoadConfigData>());
}

void TreasureHuntConfig::Init(const std::string& configString) {
    const auto document = Document(configString, Shape::object);
    if (!document) return;
    auto& asset = data::RemoteAsset<data::TreasureHuntConfigData>();
    auto result = asset;
    // Emptied on the copy so that the days come from the document alone: if it leaves them out,
    // the list ends empty, while other members left out keep the asset's values.
    result.dayOfWeeks.clear();
    if (Populate(*document, result)) asset = std::move(result);
}

std::unique_ptr<BaseRemoteConfig> MakeRemoteConfig(const std::string& name) {
    using Maker = std::function<std::unique_ptr<BaseRemoteConfig>()>;
    // Built once, on the first call. A new consumer needs a row here, under the exact name the
    // content uses, or it cannot be made.
    static const std::pair<const char*, Maker> MAKERS[] = {
        {"AdjustEventConfig", [] { return std::make_unique<AdjustEventConfig>(); }},
        {"AdsLimitConfig", [] { return std::make_unique<AdsLimitConfig>(); }},
        {"BalloonRiseConfig", [] { return std::make_unique<BalloonRiseConfig>(); }},
        {"BubbleSpawnConfig", [] { return std::make_unique<BubbleSpawnConfig>(); }},
        {"DailyTaskConfig", [] { return std::make_unique<DailyTaskConfig>(); }},
        {"DeveloperDeviceIdConfig", [] { return std::make_unique<DeveloperDeviceIdConfig>(); }},
        {"EnergyPurchaseConfig", [] { return std::make_unique<EnergyPurchaseConfig>(); }},
        {"GameUpdateConfig", [] { return std::make_unique<GameUpdateConfig>(); }},
        {"IAPOffersConfig", [] { return std::make_unique<IAPOffersConfig>(); }},
        {"IAPProductConfig", [] { return std::make_unique<IAPProductConfig>(); }},
        {"RewardRoadConfig", [] { return std::make_unique<RewardRoadConfig>(); }},
        {"TreasureHuntConfig", [] { return std::make_unique<TreasureHuntConfig>(); }},
    };
    // The name is compared as text and with case, so "adsLimitConfig" finds nothing.
    for (const auto& [known, make] : MAKERS)
        if (name == known) return make();
    // Callers must test for null before they use the result.
    return nullptr;
}

}  // namespace dunmere::services::remote
