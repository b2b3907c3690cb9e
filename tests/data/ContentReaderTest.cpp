/*
 * Gives the content reading code JSON that is broken, partly broken or out of range, and checks
 * two results side by side: the value the caller ends up with and the error lines written on the
 * way. Variables hold their defaults before a read, so a value that was refused shows as an
 * unchanged variable. An ErrorLines object is created before the calls whose lines it has to
 * catch. The first test goes through a real file in a temporary content folder, while the others
 * parse text held in the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "data/ContentReader.hpp"
#include "data/DefaultGridData.hpp"
#include "data/InfoFixedTextDataSO.hpp"
#include "platform/Platform.hpp"
#include "support/ErrorLines.hpp"
#include "support/TempDir.hpp"

using namespace dunmere;
using data::ContentReader;
using data::ContentValue;

namespace dunmere::data::sample {
// The defaults differ from what the tests put in the JSON, so a kept default can be told from a
// read value. The defaulted comparison lets a test check the whole record in one expectation.
struct Plate {
    int width = 620;
    std::string colour = "#333A40";
    bool operator==(const Plate&) const = default;
};
DUNMERE_RECORD(Plate, width, colour)
}  // namespace dunmere::data::sample

namespace {

// A file broken as a whole is named in one error line with what the game does instead, and reads as empty.
TEST(ContentReader, AFileBrokenAsAWholeIsNamedAndReadsAsEmpty) {
    struct Case {
        const char* text;  // nullptr: no such file
        ContentReader::RootKind kind;
        const char* says;
    };
    // The last case is sound JSON and is refused only because its root is an object where a list
    // was asked for.
    const Case cases[] = {
        {nullptr, ContentReader::RootKind::Object, "the file cannot be read"},
        {"", ContentReader::RootKind::Object, "the file is empty"},
        {" \n\t", ContentReader::RootKind::Object, "the file is empty"},
        {"{\"cellSize\": ", ContentReader::RootKind::Object, "the file is not JSON"},
        {"[1, 2]", ContentReader::RootKind::Object, "the file is not a JSON object"},
        {"{\"a\": 1}", ContentReader::RootKind::Array, "the file is not a JSON list"},
    };
    support::TempDir content;
    // Open is given a bare file name, so the content folder has to be set before the loop.
    platform::Platform::Paths().SetContentDir(content.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(missing)");
        // Clears what the previous case wrote. Removing a file that does not exist is no error, so
        // the missing-file case can stand anywhere in the table.
        std::filesystem::remove(content / "board.json");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Open reads the file.
        if (c.text) std::ofstream(content / "board.json") << c.text;
        support::ErrorLines errors;
        const ContentReader file = ContentReader::Open("board.json", "the built-in layout is used", c.kind);
        EXPECT_FALSE(file.Ok());
        EXPECT_FALSE(file.Root().Exists());
        // A root that does not exist can still be indexed and walked. It yields nothing, so
        // callers need no check between the steps.
        EXPECT_TRUE(file.Root()["cellSize"].Elements().empty());
        float cellSize = 0.74f;
        EXPECT_FALSE(file.Root().ReadMember("cellSize", cellSize));
        EXPECT_EQ(cellSize, 0.74f);
        const std::string text = errors.Text();
        // Searching backwards from position 0 can match only at the start, so this means "begins
        // with".
        EXPECT_EQ(text.rfind(std::string("board.json: ") + c.says, 0), 0u) << text;
        EXPECT_NE(text.find("; the built-in layout is used"), std::string::npos) << text;
        // The reads made above on the missing root must add no lines of their own to the one from
        // Open.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    }
    // The content folder was set on shared platform state and the temporary folder ends with this
    // test. The loop uses only EXPECT checks, which do not return, so this line is reached after a
    // failed case too.
    platform::Platform::Reset();
}

// Each value that does not read keeps its default and is named, with its file and the whole way to it, in
// an error line; what is missing keeps its default silently; the rest of the file is read.
TEST(ContentReader, AValueThatDoesNotReadKeepsItsDefaultAndIsNamed) {
    const ContentReader file = ContentReader::Parse(
        R"({"centre": ["x", -0.4], "cellSize": 0.8, "loop": "yes", "bus": 3, "types": [14, "one", 1],
            "plate": {"width": "wide", "colour": "#FFFFFF"}, "sprites": {"4": "emoji:a", "five": "emoji:b", "6": 7},
            "curve": [[0, 1], [0.5, "high"]], "nothing": null})",
        "board/board.json");
    ASSERT_TRUE(file.Ok());
    const ContentValue root = file.Root();
    support::ErrorLines errors;

    float x = 0, y = 0, cellSize = 0.74f, absent = 2;
    bool loop = false;
    std::string bus = "SFX";
    std::vector<int> types;
    data::sample::Plate plate;
    std::map<int, std::string> sprites;
    EXPECT_FALSE(root["centre"][0].Read(x));
    EXPECT_TRUE(root["centre"][1].Read(y));
    EXPECT_TRUE(root.ReadMember("cellSize", cellSize));
    EXPECT_FALSE(root.ReadMember("loop", loop));
    EXPECT_FALSE(root.ReadMember("bus", bus));
    // A list, record or map counts as read even when something inside it does not: the result is
    // true here although types[1] is text.
    EXPECT_TRUE(root.ReadMember("types", types));
    EXPECT_TRUE(root.ReadMember("plate", plate));
    EXPECT_TRUE(root.ReadMember("sprites", sprites));
    EXPECT_FALSE(root.ReadMember("absent", absent));
    EXPECT_FALSE(root.ReadMember("nothing", absent));
    EXPECT_EQ(root["curve"].Elements().size(), 2u);
    EXPECT_TRUE(root["cellSize"].Elements().empty());  // not a list: named, and nothing to walk

    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, -0.4f);
    EXPECT_EQ(cellSize, 0.8f);
    EXPECT_FALSE(loop);
    EXPECT_EQ(bus, "SFX");
    EXPECT_EQ(types, (std::vector<int>{14, 0, 1}));  // a table keeps its places
    EXPECT_EQ(plate, (data::sample::Plate{620, "#FFFFFF"}));
    // Unlike a list, a map has no places to keep, so a bad entry is dropped: "five" is not a whole
    // number as a key, and 6 holds a number where text is expected.
    EXPECT_EQ(sprites, (std::map<int, std::string>{{4, "emoji:a"}}));
    EXPECT_EQ(absent, 2);
    for (const char* line : {"board/board.json: centre[0]: expected a number", "board/board.json: loop: expected true or false",
                             "board/board.json: bus: expected a string", "board/board.json: types[1]: expected a number",
                             "board/board.json: plate.width: expected a number", "board/board.json: sprites.five:",
                             "board/board.json: sprites.6: expected a string", "board/board.json: cellSize: expected a list"})
        EXPECT_TRUE(errors.Has(line)) << line << " is not in:\n" << errors.Text();
    // A missing member and a null one both leave the variable at 2 without any line.
    EXPECT_FALSE(errors.Has("absent")) << errors.Text();
    EXPECT_FALSE(errors.Has("nothing")) << errors.Text();
}

TEST(ContentReader, SizesBeyondTheirBoundsAreCutWithAnErrorLine) {
    struct Case {
        const char* text;
        int expected;
        bool named;
    };
    // Both bounds are inclusive: 1 and 200 pass without a line, while 0 becomes 1 and 201 becomes
    // 200, each with a line. Text is not cut but leaves the default of 10 and is named, and a
    // missing member leaves 10 silently.
    const Case cases[] = {
        {R"({"size": 5})", 5, false},    {R"({"size": 1})", 1, false},   {R"({"size": 200})", 200, false},
        {R"({"size": 0})", 1, true},     {R"({"size": -3})", 1, true},   {R"({"size": 201})", 200, true},
        {R"({"size": 1e9})", 200, true}, {R"({"size": "big"})", 10, true}, {R"({})", 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        support::ErrorLines errors;
        int size = 10;
        ContentReader::Parse(c.text, "board/pools.json").Root().ReadBounded("size", size, 1, 200);
        EXPECT_EQ(size, c.expected);
        EXPECT_EQ(errors.Has("board/pools.json: size: "), c.named) << errors.Text();
    }
}

TEST(ContentReader, StartLayoutSidesAreBounded) {
    struct Case {
        const char* text;
        // Without a value, the whole layout is expected to be refused.
        std::optional<std::pair<int, int>> rowsAndColumns;
    };
    // A number out of range is cut to the nearest bound, so -1 becomes 1, but a side that is
    // missing or not a number refuses the layout, as no usable size can be made from it.
    const Case cases[] = {
        {R"({"row": 9, "column": 7})", std::pair{9, 7}},
        {R"({"row": 100000, "column": 7})", std::pair{data::DefaultGridData::MAX_SIDE, 7}},
        {R"({"row": 9, "column": -1})", std::pair{9, 1}},
        {R"({"row": "nine", "column": 7})", std::nullopt},
        {R"({"column": 7})", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        support::ErrorLines errors;
        const auto grid = data::DefaultGridData::Parse(c.text);
        // Past this check both optionals agree, so a parsed grid means there is an expected pair
        // to dereference.
        ASSERT_EQ(grid.has_value(), c.rowsAndColumns.has_value());
        if (grid) {
            EXPECT_EQ((std::pair{grid->row, grid->column}), *c.rowsAndColumns);
        }
        // This compares pointers, not text: only the first case has the first case's pointer, so
        // each other case must name the file. A missing side is therefore reported here, although
        // ReadMember passes over one in silence.
        EXPECT_EQ(errors.Has(data::DEFAULT_GRID_DATA_FILE), c.text != cases[0].text) << errors.Text();
    }
}

// Texts by type: one that is not text is named and left out, the others are kept.
TEST(ContentReader, InfoTextsLeaveOutOnlyWhatIsNotText) {
    support::ErrorLines errors;
    // "UndoSell" fails by its value and "Odd" by its name, since its value is good text. One entry
    // of the three remains.
    const auto texts = data::InfoFixedTextDataSO::Parse(R"({"Default": "Tap an item.", "UndoSell": [1], "Odd": "x"})");
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->infoDatas.size(), 1u);
    EXPECT_EQ(texts->GetDiscriptionByType(data::InfoType::Default), "Tap an item.");
    EXPECT_TRUE(errors.Has("board/info_texts.json: UndoSell: expected a string")) << errors.Text();
    EXPECT_TRUE(errors.Has("board/info_texts.json: Odd: ")) << errors.Text();
    // A root of the wrong kind gives no object at all, rather than one without texts.
    EXPECT_FALSE(data::InfoFixedTextDataSO::Parse("[]"));
}

}  // namespace
