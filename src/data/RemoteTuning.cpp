#include "data/RemoteTuning.hpp"

#include <tuple>

#include "data/ContentReader.hpp"

namespace dunmere::data {

namespace {

// A live event's schedule from its content file over `config`: a period that is not positive keeps the one
// given, with an error line, so that no cycle is ever 0 minutes long.
template <typename Config>
Config LiveEventContent(Config config) {
    const ContentReader reader = ContentReader::Open(Config::CONTENT_FILE, "the event stays off");
    if (!reader.Ok()) return config;
    const ContentValue root = reader.Root();
    const Config given = config;
    root.Read(config);
    for (auto [key, period, fallback] : {std::tuple{"duration", &config.duration, given.duration},
                                         std::tuple{"eventInterval", &config.eventInterval, given.eventInterval}}) {
        if (*period > 0) continue;
        root[key].Error(fmt::format("{} is not a period of minutes; {} is used", *period, fallback));
        *period = fallback;
    }
    return config;
}

}  // namespace

BalloonRiseConfigData BalloonRiseConfigData::LoadContent() {
    BalloonRiseConfigData off;
    off.duration = 3 * 24 * 60;
    off.eventInterval = 4 * 24 * 60;
    return LiveEventContent(off);
}

RewardRoadConfigData RewardRoadConfigData::LoadContent() {
    RewardRoadConfigData off;
    off.duration = 96;
    off.eventInterval = 168;
    return LiveEventContent(off);
}

void ResetRemoteAssets() {
    RemoteAssetSlot<AdjustEventConfigData>().reset();
    RemoteAssetSlot<GameUpdateConfigData>().reset();
    RemoteAssetSlot<BubbleSpawnConfigData>().reset();
    RemoteAssetSlot<BalloonRiseConfigData>().reset();
    RemoteAssetSlot<RewardRoadConfigData>().reset();
    RemoteAssetSlot<TreasureHuntConfigData>().reset();
    RemoteAssetSlot<EnergyPurchaseData>().reset();
    RemoteAssetSlot<IAPOffersConfigData>().reset();
    RemoteAssetSlot<DailyTaskConfigData>().reset();
}

}  // namespace dunmere::data
