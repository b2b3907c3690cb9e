// AreaAssetStateManager makes sure every town area's content is on the device before the town is built:
// after an internet check it asks, area by area from Area1, whether the key exists and whether its
// content is here; the first key that does not exist ends the count. The missing areas are then
// downloaded one after another under the loading view's download line, and only then does the manager
// report loaded. A failure waits a little, longer each time, for a passed internet check and resumes
// where it stopped; after a few failures in a row the retry view lets the player decide when to go on.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/Manager.hpp"
#include "town/assets/AddressableManager.hpp"

namespace dunmere::town {

class AreaAssetStateManager : public frame::SerializedManager<AreaAssetStateManager> {
public:
    // The number of the first area that does not exist: areas 1 to TotalArea() - 1 exist.
    static int TotalArea();

    std::vector<std::pair<std::string, assets::AssetState>> areaAssetStates;  // in area order
    int totalArea = 1;
    int64_t totalDownloadSize = 0;  // bytes of every area still to download
    int64_t downloadedSize = 0;     // bytes fetched of the area downloading now
    int64_t finishedSize = 0;       // bytes of the areas already downloaded in this run

    // Automatic retries after a failed check or download: the n-th in a row waits
    // retryPauseSeconds * 2^(n-1); past retryLimit the retry view asks the player instead.
    double retryPauseSeconds = 1;
    int retryLimit = 4;
    int failedAttempts = 0;  // failures since the last area that arrived whole

    // Progress over everything still to download: the finished areas' bytes and the current one's.
    float DownloadProgress() const;
    // The pause before the automatic retry after `failures` failures in a row; none past the limit.
    std::optional<double> RetryPause(int failures) const;
    // Checks the areas' kept bundles again, against a fresh catalogue, and fetches those that do not match
    // (for areas whose content would not load); `done` runs once they are whole again.
    void RecheckAreas(const std::vector<std::string>& addresses, std::function<void()> done);

protected:
    void OnManagerAwake() override;
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void CheckAllAreaState();
    engine::Routine CheckAllAreaAssetStates();
    void CheckToDownloadAreas();
    void DownloadArea(const std::string& address);
    engine::Routine StartDownloadArea(std::shared_ptr<assets::DownloadOperation> operation);
    void OnAreaDownloadComplete();
    void DownloadFail();
    void Redownload();
    void AreasReady();
    void SetAssetState(const std::string& address, assets::AssetState state);
    std::vector<std::string> GetNotDownloadedAreas() const;
    void ShowProgress();

    std::vector<std::function<void()>> onAreasReady_;
};

}  // namespace dunmere::town
