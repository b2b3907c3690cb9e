#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame/PlayerData.hpp"
#include "platform/JsonRecord.hpp"

using namespace dunmere::platform;

namespace dunmere::textsample {

enum class Currency { Coin = 4, Gem = 5 };
DUNMERE_ENUM_NAMES(Currency, Coin, Gem)

struct Leaf {
    int id = 0;
    std::string name;
    bool operator==(const Leaf&) const = default;
};
DUNMERE_RECORD(Leaf, id, name)

struct Everything {
    int small = -7;
    int64_t large = std::numeric_limits<int64_t>::min();
    uint64_t unsignedLarge = std::numeric_limits<uint64_t>::max();
    bool flag = true;
    Currency currency = Currency::Gem;
    float ratio = 0.1f;
    float nan = std::nanf("");
    double exact = 1e21;
    float whole = 3.0f;
    std::string text;
    DateTime when{2026, 6, 1, 12, 30, 5};
    TimeSpan span = TimeSpan::FromSeconds(-3725);
    std::optional<int> none;
    std::optional<Leaf> some = Leaf{1, "a"};
    JsonInString<std::vector<Leaf>> nested = std::vector<Leaf>{{2, "say \"hi\""}, {3, ""}};
    std::map<Currency, int> byCurrency{{Currency::Coin, 1}, {static_cast<Currency>(9), 2}};
    OrderedMap<int, OrderedMap<int, bool>> discoveries;
    OrderedMapKeepingUnknown<Currency, int> keeping;
    std::vector<Leaf> leaves{{4, "x"}, {5, "y"}};
    std::vector<int> empty;
    Json tree = Json{{"b", {1, 2.5, "c\n"}}, {"a", nullptr}};
    bool operator==(const Everything&) const = default;
};
DUNMERE_RECORD(Everything, small, large, unsignedLarge, flag, currency, ratio, nan, exact, whole, text, when,
               span, none, some, nested, byCurrency, discoveries, keeping, leaves, empty, tree)

}  // namespace dunmere::textsample

namespace {

using dunmere::textsample::Everything;

std::string ThroughTheTree(const Everything& value) {
    return ToJson(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The text written straight from a record is the one the tree would give, byte for byte, for every kind of
// member and for the strings that need escaping, non-ASCII text and bytes that are not UTF-8.
TEST(JsonText, IsTheTextOfTheTree) {
    const struct {
        const char* name;
        std::function<void(Everything&)> change;
    } rows[] = {
        {"defaults", [](Everything&) {}},
        {"escapes", [](Everything& e) { e.text = "quote \" backslash \\ tab \t nl \n cr \r bs \b ff \f bell \a del \x7f"; }},
        {"control bytes", [](Everything& e) { e.text = std::string("\0\x01\x1f", 3); }},
        {"emoji and accents", [](Everything& e) { e.text = "emoji:🍎 café"; }},
        {"not UTF-8", [](Everything& e) { e.text = "bad \xff\xfe end"; }},
        {"maps and unknown entries", [](Everything& e) {
             e.discoveries[7][2] = true;
             e.discoveries[3][1] = false;
             e.keeping[dunmere::textsample::Currency::Coin] = 5;
             e.keeping.unknownEntries["Ruby"] = 3;
         }},
        {"numbers at their edges", [](Everything& e) {
             e.ratio = 1e-7f;
             e.whole = -0.0f;
             e.exact = 123456789.125;
             e.nan = std::numeric_limits<float>::infinity();
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Everything value;
        row.change(value);
        EXPECT_EQ(ToJsonText(value), ThroughTheTree(value));
    }
}

// Each cell keeps its record's JSON form between saves: a changed record, a copied board and a record that
// did not read all come out as the tree writes them.
TEST(JsonText, CellRecordsKeptBetweenSavesFollowEveryChange) {
    using dunmere::frame::CellData;
    dunmere::frame::PlayerData player;
    dunmere::frame::BoardPlayerData board;
    for (int i = 0; i < 4; ++i)
        board.gridData.push_back({{i, 1}, {R"({"itemId":{"categoryId":16,"tier":)" + std::to_string(i + 1) + "}}"}});
    board.gridData.push_back(CellData{});
    board.gridData.back().unreadRecord = Json{{"cellId", {{"row", "3"}}}};
    player.gameplayData.boardPlayerData = board;
    player.gameplayData.rewardStackData = {{16, 2}, {-3, 2147483647}};
    auto tree = [](const dunmere::frame::PlayerData& p) {
        return ToJson(p).dump(-1, ' ', false, Json::error_handler_t::replace);
    };

    EXPECT_EQ(player.ToJson(), tree(player));
    auto& cells = player.gameplayData.boardPlayerData->gridData;
    cells[1].data.itemData = R"({"itemId":{"categoryId":17,"tier":9},"note":"a \"b\""})";
    cells[2].data.itemData.clear();
    EXPECT_EQ(player.ToJson(), tree(player));

    dunmere::frame::PlayerData copy = player;
    copy.gameplayData.boardPlayerData->gridData[0].data.itemData = "{}";
    EXPECT_EQ(copy.ToJson(), tree(copy));
    EXPECT_EQ(player.ToJson(), tree(player));
    EXPECT_NE(copy, player);
}

}  // namespace
