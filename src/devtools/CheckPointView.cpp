/*
 * Runs the snapshot popup: it lists the saved files, writes a new one, or restores the chosen one
 * and asks for a restart. The file map and the drop-down are filled together, with option 0 kept
 * for the placeholder. Loading takes the file name from the chosen option's text.
 */
#include "devtools/CheckPointView.hpp"

#include <spdlog/spdlog.h>

#include "devtools/SaveSnapshot.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Text.hpp"
#include "frame/TimeManager.hpp"

namespace dunmere::devtools {

namespace {
constexpr const char* SELECT = "Select";
}

void CheckPointView::Show(std::function<void()> action) {
    FillDropDown();
    SetStatus("");
    BaseView::Show(std::move(action));
}

void CheckPointView::FillDropDown() {
    checkPointFilesData.clear();
    std::vector<std::string> options{SELECT};
    for (const std::string& name : SaveSnapshot::List()) {
        checkPointFilesData[name] = (SaveSnapshot::Folder() / name).string();
        options.push_back(name);
    }
    if (auto* dropdown = filesDropDown.Get()) {
        dropdown->ClearOptions();
        dropdown->AddOptions(options);
        // The reset to the placeholder is done quietly, so a refill does not pass for a choice by
        // the user.
        dropdown->SetValueWithoutNotify(0);
        dropdown->RefreshShownValue();
    }
}

void CheckPointView::SaveCheckPointData() {
    std::string error;
    if (auto path = SaveSnapshot::Save(frame::TimeManager::Now(), &error)) {
        // The refill brings the new file into the list and puts the choice back on the
        // placeholder.
        FillDropDown();
        SetStatus("Saved " + path->filename().string());
    } else {
        spdlog::error("{}", error);
        SetStatus(error);
    }
}

void CheckPointView::LoadCheckPointData() {
    auto* dropdown = filesDropDown.Get();
    if (!dropdown || dropdown->value() <= 0 || dropdown->value() >= int(dropdown->options.size())) return;
    const std::string name = dropdown->options[dropdown->value()].text;
    std::string error;
    const auto contents = SaveSnapshot::Read(name, &error);
    // Apply runs only on contents that were read, and the error text comes from whichever step
    // failed. Either failure returns before the restart.
    if (!contents || !SaveSnapshot::Apply(*contents, &error)) {
        spdlog::error("The snapshot {} is not restored: {}", name, error);
        SetStatus(error);
        return;
    }
    if (restartAction) restartAction();
}

void CheckPointView::SetStatus(const std::string& message) {
    if (auto* text = statusText.Get()) text->SetText(message);
}

}  // namespace dunmere::devtools
