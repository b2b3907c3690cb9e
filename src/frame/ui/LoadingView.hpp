// LoadingView covers the screen during start-up, with the download bar of the town's content. It is
// open from the boot scene's first frame and closes when the board has been entered.
#pragma once

#include <string>

#include "frame/ui/BaseView.hpp"

namespace dunmere::frame::ui {

class LoadingView : public BaseView {
public:
    LoadingView() {
        canAddInOpenView = false;
        enableBackButton = false;
    }

    void ShowDownloadbar(const std::string& totalDownloadSize);
    void UpdateDownloadProgress(float amount, const std::string& downloadedSize, const std::string& totalDownloadSize);
    void HideDownloadbar();
    const std::string& DownloadText() const { return downloadText_; }
    float DownloadFill() const { return downloadFill_; }

protected:
    // Life cycle: Update every frame while open, until start-up has entered the board.
    void Update() override;
    bool WantsUpdate() const override { return true; }
    void OnViewHideDone() override;

private:
    std::string downloadText_;
    float downloadFill_ = 0;
    bool downloadBarShown_ = false;
};

}  // namespace dunmere::frame::ui
