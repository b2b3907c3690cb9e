// The whole game over a content folder with one file broken: it starts on the defaults and names the file and
// the value, or, without its boot list, stops at start-up with a line saying why; it never aborts or hangs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/JsonRecord.hpp"
#include "platform/Platform.hpp"
#include "scenes/SceneRegistry.hpp"
#include "support/CaseNames.hpp"
#include "support/ErrorLines.hpp"
#include "support/GameHarness.hpp"
#include "support/TempDir.hpp"

using namespace dunmere;
namespace fs = std::filesystem;

namespace {

// One row describes one broken file and serves both suites. The fields are bare pointers that own
// nothing, so a text built at run time, such as DEEP_BOARD, must live at namespace scope to
// outlast the tests. An empty text and a null one differ: the first leaves an empty file, the
// second no file.
struct Breakage {
    const char* name;
    const char* file;     // under the content folder
    const char* pointer;  // the value replaced; "" for the whole file
    const char* text;     // the value (or the file's text) put in its place; nullptr removes the file
    const char* line;     // a part of the error line that must name it
};

// A copy of the shipped content with one file changed, which the game then reads.
class BrokenContentFolder {
public:
    // The whole content folder is copied first, so the edit touches the copy alone and the other
    // files stay as shipped.
    explicit BrokenContentFolder(const Breakage& b) {
        fs::copy(DUNMERE_CONTENT_DIR, dir_.Path(), fs::copy_options::recursive);
        const fs::path file = dir_ / b.file;
        // This has to come before the text is used, since a std::string cannot be built from a
        // null pointer.
        if (!b.text) {
            fs::remove(file);
            return;
        }
        std::string text = b.text;
        // With a pointer, the text is parsed as JSON and put at that place, so a string value
        // needs its own quotes: "/centre/0" with "left" in quotes turns the first number of centre
        // into a string. Without a pointer the text is written as it stands, which lets a case
        // hold something that is not JSON.
        if (*b.pointer) {
            std::ifstream in(file);
            platform::Json doc = platform::Json::parse(in);
            doc[platform::Json::json_pointer(b.pointer)] = platform::Json::parse(b.text);
            text = doc.dump(1);
        }
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before a game opens it.
        std::ofstream(file, std::ios::trunc) << text;
    }
    const fs::path& Path() const { return dir_.Path(); }

private:
    // Owns the copy, so the path handed out above is good only while this object lives.
    support::TempDir dir_;
};

// A board file whose centre is nested 40000 levels deep (80 KB).
const std::string DEEP_BOARD = R"({"centre": )" + std::string(40000, '[') + std::string(40000, ']') + "}";

class BrokenContent : public ::testing::TestWithParam<Breakage> {};

TEST_P(BrokenContent, GameReachesTheBoardAndNamesTheValue) {
    const Breakage& b = GetParam();
    // Declared before the game so that it is destroyed after it, and the folder outlives whatever
    // reads from it. The error collector also comes first, to be listening when the boot begins.
    BrokenContentFolder content(b);
    support::ErrorLines errors;
    support::GameHarness game;
    // The content folder must be switched before the boot, or the game would load unbroken files
    // and the expected line would not appear.
    platform::Platform::Paths().SetContentDir(content.Path());
    EXPECT_TRUE(game.BootToBoard()) << errors.Text();
    EXPECT_TRUE(errors.Has(b.line)) << "expected \"" << b.line << "\" among:\n" << errors.Text();
}

// The expected lines spell a pointer as a path: "/tierColours/1/2" is reported as
// tierColours[1][2], and in a file whose root is a list the path starts at the index, as in
// [0].loop. The whole-file cases tell apart a missing file, an empty one, broken syntax, too deep
// nesting, and valid JSON with the wrong root, such as [] where an object belongs. ToastPool's
// line stops before the range, so that limit can change without touching this case, while PoolSize
// fixes 0..200.
INSTANTIATE_TEST_SUITE_P(
    OneFile, BrokenContent,
    ::testing::Values(
        Breakage{"BoardCentre", "board/board.json", "/centre/0", R"("left")",
                 "board/board.json: centre[0]: expected a number"},
        Breakage{"TierColour", "board/sprites.json", "/tierColours/1/2", R"("green")",
                 "board/sprites.json: tierColours[1][2]: expected a number"},
        Breakage{"CurvePoint", "board/item_animations.json", "/wobble/_wabbleCurve/1/1", R"("high")",
                 "board/item_animations.json: wobble._wabbleCurve[1][1]: expected a number"},
        Breakage{"SoundLoop", "sounds/sounds.json", "/0/loop", R"("yes")",
                 "sounds/sounds.json: [0].loop: expected true or false"},
        Breakage{"SoundBus", "sounds/sounds.json", "/1/bus", "3", "sounds/sounds.json: [1].bus: expected a string"},
        Breakage{"LoadingType", "scenes/intro.json", "/managers/0/loadingType", "1",
                 "scenes/intro.json: managers[0].loadingType: expected a string"},
        Breakage{"PoolSize", "board/pools.json", "/pools/0/initialPoolSize", "100000000",
                 "board/pools.json: pools[0].initialPoolSize: 100000000 is beyond 0..200"},
        Breakage{"ToastPool", "ui/toasts.json", "/initObjects", "1000000", "ui/toasts.json: initObjects: 1000000 is beyond"},
        Breakage{"ItemName", "board/catalogue.json", "/categories/0/items/1/itemName", "5",
                 "board/catalogue.json: categories[0].items[1].itemName: expected a string"},
        Breakage{"SellingPrice", "board/prices.json", "/itemCostDatas/0/sellingCostData/2", R"("ten")",
                 "board/prices.json: itemCostDatas[0].sellingCostData[2]: expected a number"},
        Breakage{"DecorationSize", "scenes/main.json", "/decorations/1/size", R"("huge")",
                 "scenes/main.json: decorations[1].size: expected a number"},
        Breakage{"SwitchDefault", "ui/switches.json", "/music", R"("on")", "ui/switches.json: music: expected true or false"},
        Breakage{"BoardNotJson", "board/board.json", "", R"({"cellSize": )", "board/board.json: the file is not JSON"},
        Breakage{"BoardNestedTooDeep", "board/board.json", "", DEEP_BOARD.c_str(),
                 "board/board.json: the file is nested more than 64 levels deep"},
        Breakage{"LiveEventPeriod", "liveops/balloon-rise.json", "/duration", "0",
                 "liveops/balloon-rise.json: duration: 0 is not a period of minutes; 4320 is used"},
        Breakage{"SpritesEmpty", "board/sprites.json", "", "", "board/sprites.json: the file is empty"},
        Breakage{"AnimationsList", "board/item_animations.json", "", "[]",
                 "board/item_animations.json: the file is not a JSON object"},
        Breakage{"SoundsObject", "sounds/sounds.json", "", "{}", "sounds/sounds.json: the file is not a JSON list"},
        Breakage{"ToastsMissing", "ui/toasts.json", "", nullptr, "ui/toasts.json: the file cannot be read"},
        Breakage{"PoolsMissing", "board/pools.json", "", nullptr, "board/pools.json: the file cannot be read"}),
    support::CaseName{});

class BrokenBootList : public ::testing::TestWithParam<Breakage> {};

TEST_P(BrokenBootList, GameStopsAtStartUpWithALineSayingWhy) {
    const Breakage& b = GetParam();
    BrokenContentFolder content(b);
    support::ErrorLines errors;
    // The harness is told not to register the scenes, because this test registers them itself to
    // pass its own stop callback, which only sets a flag.
    support::GameHarness game(support::GameHarness::Options{.registerScenes = false});
    platform::Platform::Paths().SetContentDir(content.Path());
    bool stopped = false;
    scenes::RegisterScenes(game.world(), [&] { stopped = true; });
    game.Boot();
    // The wait is bounded, so a game that neither stops nor proceeds fails the test instead of
    // hanging it.
    EXPECT_TRUE(game.StepUntil([&] { return stopped; }, 10)) << errors.Text();
    EXPECT_TRUE(errors.Has(b.line)) << "expected \"" << b.line << "\" among:\n" << errors.Text();
    // Two lines are expected: the one above gives the cause, this one the consequence.
    EXPECT_TRUE(errors.Has("scenes/intro.json: the boot list does not read, so the game stops")) << errors.Text();
}

// These cases leave no usable list of managers, unlike LoadingType above, which spoils one field
// of the same file and still reaches the board. In NoneLeft the list itself is well formed, but
// one entry has no name and the other is a number, so nothing remains to start.
INSTANTIATE_TEST_SUITE_P(
    IntroFile, BrokenBootList,
    ::testing::Values(Breakage{"NotJson", "scenes/intro.json", "", "{\"managers\": [", "scenes/intro.json: the file is not JSON"},
                      Breakage{"Missing", "scenes/intro.json", "", nullptr, "scenes/intro.json: the file cannot be read"},
                      Breakage{"NoList", "scenes/intro.json", "/managers", R"({"name": "TimeManager"})",
                               "scenes/intro.json: managers: expected the list of managers"},
                      Breakage{"NoneLeft", "scenes/intro.json", "/managers", R"([{"loadingType": "Auto"}, 3])",
                               "scenes/intro.json: managers: no manager is left"}),
    support::CaseName{});

}  // namespace
