// HowToUpgradeView is the help popup of the upgrade popup: how a building's steps are paid. It has no
// behaviour of its own beyond closing; what it says is designers' data (FILE_NAME), laid out by the town's
// scene builder.
#pragma once

#include <string>
#include <vector>

#include "frame/ui/BaseView.hpp"

namespace dunmere::town::ui {

class HowToUpgradeView : public frame::ui::BaseView {
public:
    static constexpr const char* FILE_NAME = "town/how_to_upgrade.json";

    // One line of the help: a picture and what it says.
    struct Row {
        std::string icon;
        std::string text;
    };
    struct Content {
        std::string title = "How to build";
        std::vector<Row> rows;
    };
    // The designers' text; a file that does not read gives the title alone, with an error line.
    static Content LoadContent();

    HowToUpgradeView() { blockRayCast = true; }
    void OnCloseClick() { Hide(); }
};

}  // namespace dunmere::town::ui
