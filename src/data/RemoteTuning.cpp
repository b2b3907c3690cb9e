#include "data/RemoteTuning.hpp"

namespace dunmere::data {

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
