/*
 * Turns the help's data file into a title and at most six rows.
 */
#include "town/ui/HowToUpgradeView.hpp"

#include "data/ContentReader.hpp"

namespace dunmere::town::ui {

namespace {
constexpr size_t MAX_ROWS = 6;  // what the popup has room for
}

HowToUpgradeView::Content HowToUpgradeView::LoadContent() {
    Content content;
    const auto file = data::ContentReader::Open(FILE_NAME, "the help shows its title only");
    if (!file.Ok()) return content;
    const data::ContentValue root = file.Root();
    root.ReadMember("title", content.title);
    for (const data::ContentValue& row : root["rows"].Elements()) {
        // Counts only the rows kept, so a row dropped for want of text takes no room. The first
        // surplus row is logged and ends the reading.
        if (content.rows.size() == MAX_ROWS) {
            row.Error("more rows than the help has room for; left out");
            break;
        }
        Row line;
        row.ReadMember("icon", line.icon);
        // Text is required, an icon is not.
        if (row.ReadMember("text", line.text)) content.rows.push_back(std::move(line));
    }
    return content;
}

}  // namespace dunmere::town::ui
