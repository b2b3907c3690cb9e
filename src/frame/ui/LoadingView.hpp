// LoadingView covers the screen during start-up: a bar that climbs in fixed stages as the managers of
// the staged start-up report loaded, and the download bar of the town's content. It is open from the
// boot scene's first frame and closes itself when the last stage is done.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Routine.hpp"
#include "frame/ui/BaseView.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::ui {
class Text;
}

namespace dunmere::frame::ui {

class RectFillBar;

class LoadingView : public BaseView {
public:
    // Seconds of game time each step of the bar lasts at least.
    static constexpr double STEP_SECONDS = 0.01;

    // One stage: the bar climbs from `start` to `end` (both shown), then waits for a manager.
    struct Stage {
        int start = 0;
        int end = 0;
        std::string managerName;  // for the log; empty: the stage waits for nothing
        // Whether the manager reports loaded; none while its singleton does not exist yet.
        std::function<std::optional<bool>()> isLoaded;
    };

    // --- Scene data ---
    engine::Ref<RectFillBar> fillImage;
    engine::Ref<engine::ui::Text> textLoadingProgress;
    engine::Ref<engine::GameObject> downloadbar;
    engine::Ref<RectFillBar> downloadFillbar;
    engine::Ref<engine::ui::Text> downloadProgressText;
    // How long (unscaled seconds) a stage waits for its manager before the retry view is offered.
    double managerTimeoutSeconds = 30;
    // The stages in order; the boot scene's own when left empty (set before the view's object wakes).
    std::vector<Stage> stages;

    LoadingView() { enableBackButton = false; }

    // The stages of the boot scene: terms, advertisements, resources, areas, the board loader.
    static std::vector<Stage> StartupStages();

    // "Loading..." with the whole percent, and the bar at the same fraction.
    void SetLoadingBar(float amount);
    const std::string& LoadingText() const { return loadingText_; }

    // The download bar, driven by the area download on its own, whatever stage the loading bar is in.
    void ShowDownloadbar(const std::string& totalDownloadSize);
    void UpdateDownloadProgress(float amount, const std::string& downloadedSize, const std::string& totalDownloadSize);
    void HideDownloadbar();
    const std::string& DownloadText() const { return downloadText_; }
    float DownloadFill() const { return downloadFill_; }
    bool IsDownloadbarShown() const { return downloadBarShown_; }

protected:
    // Life cycle: OnViewAwake once, when the boot scene switches the view's object on: starts the stages
    // and counts the view as open, so queued popups wait behind it.
    void OnViewAwake() override;
    void OnViewHideDone() override;

private:
    engine::Routine Progress();
    engine::Routine DoProgress(int start, int end);
    engine::Routine WaitStep();
    engine::Routine WaitForManager(const Stage& stage);
    // True when the retry view was shown for this stage.
    bool OfferRetry(const Stage& stage);

    std::string loadingText_;
    std::string downloadText_;
    float downloadFill_ = 0;
    bool downloadBarShown_ = false;
    // Game time the bar has been given but not yet spent on steps, so a long frame carries several steps.
    double stepCredit_ = 0;
    int retries_ = 0;  // presses of the retry view this view offered
};

}  // namespace dunmere::frame::ui
