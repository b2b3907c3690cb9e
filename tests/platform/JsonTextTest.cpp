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
#include "platform/SavedPart.hpp"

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

// The same members, plain and kept between saves: both must read and write one stored form.
struct PlainMembers {
    std::vector<int> stack{1, 2};
    std::optional<Json> town;
    OrderedMap<int, OrderedMap<int, bool>> found;
    bool operator==(const PlainMembers&) const = default;
};
DUNMERE_RECORD(PlainMembers, stack, town, found)

struct KeptMembers {
    SavedPart<std::vector<int>> stack = std::vector<int>{1, 2};
    SavedPart<std::optional<Json>> town;
    SavedPart<OrderedMap<int, OrderedMap<int, bool>>> found;
    bool operator==(const KeptMembers&) const = default;
};
DUNMERE_RECORD(KeptMembers, stack, town, found)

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
    player.gameplayData.rewardStackData.Set({{16, 2}, {-3, 2147483647}});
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

// A member kept between saves writes and reads exactly the text the plain member did, both ways, so old
// saves load and new ones read in older builds as they were.
TEST(JsonText, KeptMembersHaveThePlainMembersStoredForm) {
    using dunmere::textsample::KeptMembers;
    using dunmere::textsample::PlainMembers;
    const std::string texts[] = {
        "{}",
        R"({"stack":[],"town":null,"found":{}})",
        R"({"stack":[3,4,5],"town":{"areas":[{"id":1}],"currentArea":2},"found":{"22":{"2":true,"1":false},"3":{"1":true}}})",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const auto plain = FromJsonText<PlainMembers>(text);
        const auto kept = FromJsonText<KeptMembers>(text);
        ASSERT_TRUE(plain && kept);
        EXPECT_EQ(ToJsonText(*kept), ToJsonText(*plain));
        EXPECT_EQ(ToJson(*kept), ToJson(*plain));
        EXPECT_EQ(FromJsonText<PlainMembers>(ToJsonText(*kept)), plain);
        EXPECT_EQ(FromJsonText<KeptMembers>(ToJsonText(*plain)), kept);
    }
}

// A record saved again after each kind of change writes what it holds, never the text kept from before: a
// change, a change that saves half-way, a new value, a copy changed apart from its source, a record moved
// from, a record read back over it.
TEST(JsonText, MembersKeptBetweenSavesFollowEveryChange) {
    using dunmere::frame::PlayerData;
    auto tree = [](const PlayerData& p) { return ToJson(p).dump(-1, ' ', false, Json::error_handler_t::replace); };
    PlayerData player;
    const struct {
        const char* name;
        std::function<void(PlayerData&)> change;
    } steps[] = {
        {"a discovery", [](PlayerData& p) { p.discoveries.Change([](auto& d) { d[22][2] = true; }); }},
        {"a claim", [](PlayerData& p) { p.discoveries.Change([](auto& d) { d[22][2] = false; }); }},
        {"a town", [](PlayerData& p) { p.areasPlayerData.Set(Json{{"currentArea", 2}}); }},
        {"no town", [](PlayerData& p) { p.areasPlayerData.Set(std::nullopt); }},
        {"a saving change", [](PlayerData& p) {
             p.gameplayData.rewardStackData.Change([&](auto& stack) {
                 stack.push_back({16, 2});
                 (void)p.ToJson();
                 stack.push_back({17, 3});
             });
         }},
        {"materials", [](PlayerData& p) { p.materialsPlayerData.Change([](Json& m) { m["materialsData"]["203"] = 4; }); }},
        {"a tutorial", [](PlayerData& p) {
             p.tutorialPlayerDatas.Change([](auto& t) { t[dunmere::tutorial::TutorialType::SourceMerge] = {}; });
         }},
        {"a copy changed", [](PlayerData& p) {
             PlayerData copy = p;
             copy.gameplayData.rewardStackData.Change([](auto& stack) { stack.clear(); });
             EXPECT_EQ(copy.ToJson(), ToJson(copy).dump());
         }},
        {"moved from", [](PlayerData& p) {
             PlayerData taken = std::move(p);
             EXPECT_EQ(taken.ToJson(), ToJson(taken).dump());
         }},
        {"read back", [](PlayerData& p) {
             p = PlayerData::FromJson(R"({"discoveries":{"7":{"1":true}},"gameplayData":{"rewardStackData":[{"categoryId":5,"tier":1}]}})")
                     .value();
         }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        (void)player.ToJson();  // the save before: every member keeps its text
        step.change(player);
        EXPECT_EQ(player.ToJson(), tree(player));
    }
}

}  // namespace
