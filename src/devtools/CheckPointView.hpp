// CheckPointView is the developer panel's snapshot popup: it saves the game as it stands to a snapshot
// file, and restores a chosen snapshot, after which the game restarts on it (see SaveSnapshot).
#pragma once

#include <functional>
#include <map>
#include <string>

#include "frame/ui/BaseView.hpp"

namespace dunmere::engine::ui {
class Dropdown;
class Text;
}  // namespace dunmere::engine::ui

namespace dunmere::devtools {

class CheckPointView : public frame::ui::BaseView {
public:
    // Brings the game up anew from the store (the application sets it; a test may record it).
    static inline std::function<void()> restartAction;

    // --- Scene data ---
    engine::Ref<engine::ui::Dropdown> filesDropDown;
    engine::Ref<engine::ui::Text> statusText;

    // File name to full path, rebuilt at every showing.
    std::map<std::string, std::string> checkPointFilesData;

    // Fills the list ("Select", then the files, newest name first), then shows the view.
    void Show(std::function<void()> action = {}) override;
    // The save button.
    void SaveCheckPointData();
    // The load button: with a file chosen, restores it and restarts; a file that does not check out is
    // refused with a message and nothing written.
    void LoadCheckPointData();

private:
    void FillDropDown();
    void SetStatus(const std::string& message);
};

}  // namespace dunmere::devtools
