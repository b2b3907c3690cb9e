/*
 * Checks how records declared with DUNMERE_RECORD become JSON text and are read back. Small sample
 * records cover numbers, strings, enums, optionals, lists, maps, dates and JSON held inside a
 * string, and one filled sample is the common starting value. It is written and read whole first,
 * then single values are spoiled: a strict read fails and leaves its target as it was, while a
 * tolerant read drops the bad value and lists its path in a report. The closing tests cover the
 * length bound on lists and maps, and map entries with unknown names that must survive a save.
 */
#include <gtest/gtest.h>

#include "platform/JsonRecord.hpp"

using namespace dunmere::platform;

namespace dunmere::sample {

// The numbers are part of the stored form: a plain member is written as its number, Gem as 5,
// while a map key is written by name, "Gem". Renumbering or renaming an entry therefore changes
// what existing text means.
enum class Currency { Coin = 4, Gem = 5, Energy = 3 };
DUNMERE_ENUM_NAMES(Currency, Coin, Gem, Energy)

enum class Mood { Calm, Busy };  // no names: written and read as numbers

struct ItemData {
    int id = 0;
    // Not empty, so a test can tell a kind that was missing from the text ("stone") from one that
    // was read as empty.
    std::string kind = "stone";
    bool operator==(const ItemData&) const = default;
};
DUNMERE_RECORD(ItemData, id, kind)

struct CellData {
    int x = 0, y = 0;
    // An empty item is written as null; the member is not left out of the text.
    std::optional<ItemData> item;
    bool operator==(const CellData&) const = default;
};
// The order of the names here is the order in which the members are written.
DUNMERE_RECORD(CellData, x, y, item)

struct PlayerData {
    int level = 1;
    int64_t totalPlaySeconds = 0;
    float musicVolume = 0.8f;
    bool sound = true;
    std::string name = "Guest";
    Currency favourite = Currency::Coin;
    Mood mood = Mood::Calm;
    std::vector<int> unlockedAreas;
    std::map<Currency, int> balance;
    OrderedMap<std::string, int> seenHeroes;
    std::map<int, std::string> notes;
    std::vector<CellData> cells;
    DateTime lastLogin;
    TimeSpan offset;
    std::optional<int> streak;
    // Written as one JSON string whose content is itself JSON, so the inner quotes come out
    // escaped. Error paths run straight through it, as in storage[0].id.
    JsonInString<std::vector<ItemData>> storage;
    // Compares every member, so a newly added one takes part in all the equality checks below
    // without further work.
    bool operator==(const PlayerData&) const = default;
};
DUNMERE_RECORD(PlayerData, level, totalPlaySeconds, musicVolume, sound, name, favourite, mood, unlockedAreas,
               balance, seenHeroes, notes, cells, lastLogin, offset, streak, storage)

struct Progress {
    // Entries whose key names no Currency are held apart from the known ones: they do not count in
    // size() and are written after them.
    OrderedMapKeepingUnknown<Currency, int> found;
    bool operator==(const Progress&) const = default;
};
DUNMERE_RECORD(Progress, found)

}  // namespace dunmere::sample

namespace {

using namespace dunmere::sample;

// Each member gets a value different from its default, so one that is lost in writing or reading
// shows up as a difference. Keep to this when adding a member.
PlayerData Sample() {
    PlayerData p;
    p.level = 12;
    // Needs more than 32 bits, so a narrowing anywhere on the way would show.
    p.totalPlaySeconds = 5'000'000'000;
    // Widened to double this would print as 0.10000000149011612. The expected text has 0.1, so a
    // float must be written in its own precision.
    p.musicVolume = 0.1f;
    p.sound = false;
    p.name = "Ailsa \"the\" Merger \xE2\x9C\xA8";
    p.favourite = Currency::Gem;
    p.mood = Mood::Busy;
    p.unlockedAreas = {1, 2, 5};
    p.balance = {{Currency::Coin, 250}, {Currency::Gem, 7}};
    p.seenHeroes["zora"] = 3;
    p.seenHeroes["abel"] = 1;  // after zora: insertion order, not sorted
    // std::map sorts by number, so -2 is written before 10 although it is given second here.
    p.notes = {{10, "ten"}, {-2, "minus two"}};
    p.cells = {{0, 1, ItemData{7, "apple"}}, {3, 4, std::nullopt}};
    // A tick is 100 nanoseconds, so 1234567 of them give the fraction .1234567, all seven digits
    // of which must survive. The Utc kind becomes the closing Z.
    p.lastLogin = DateTime(2026, 12, 29, 6, 30, 15, DateTimeKind::Utc).AddTicks(1234567);
    p.offset = -TimeSpan(4, 0, 0);
    p.streak = 3;
    p.storage = std::vector<ItemData>{{1, "seed"}, {2, "sprout"}};
    return p;
}

// A list of n numbers and a map of n entries, as JSON text.
std::string LongList(size_t n) {
    std::string text = "[";
    // The comma goes before each number but the first: n = 3 gives [0,1,2] and n = 0 gives [].
    for (size_t i = 0; i < n; ++i) text += (i ? "," : "") + std::to_string(i);
    return text + "]";
}
std::string LongMap(size_t n) {
    std::string text = "{";
    // The keys are distinct numbers, so the text suits a map with int keys and reads back as
    // exactly n entries: n = 2 gives {"0":"x","1":"x"}.
    for (size_t i = 0; i < n; ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + "\":\"x\"";
    return text + "}";
}

TEST(JsonRecord, RoundTripWritesTheAgreedShape) {
    const PlayerData p = Sample();
    const std::string text = ToJsonText(p);
    // Compares the whole text, so a renamed, reordered or differently formatted member fails here
    // even if it would still read back equal.
    EXPECT_EQ(
        text,
        R"({"level":12,"totalPlaySeconds":5000000000,"musicVolume":0.1,"sound":false,)"
        R"("name":"Ailsa \"the\" Merger ✨","favourite":5,"mood":1,"unlockedAreas":[1,2,5],)"
        R"("balance":{"Coin":250,"Gem":7},"seenHeroes":{"zora":3,"abel":1},"notes":{"-2":"minus two","10":"ten"},)"
        R"("cells":[{"x":0,"y":1,"item":{"id":7,"kind":"apple"}},{"x":3,"y":4,"item":null}],)"
        R"("lastLogin":"2026-12-29T06:30:15.1234567Z","offset":"-04:00:00","streak":3,)"
        R"("storage":"[{\"id\":1,\"kind\":\"seed\"},{\"id\":2,\"kind\":\"sprout\"}]"})");
    std::string error;
    const auto back = FromJsonText<PlayerData>(text, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, p);
    // Order and date kind are checked by themselves, so they stay pinned whatever the equality
    // above takes into account.
    EXPECT_EQ(back->seenHeroes.begin()->first, "zora");
    EXPECT_EQ(back->lastLogin.Kind(), DateTimeKind::Utc);

    // nlohmann's own conversions use the same mapping.
    const Json j = p;
    EXPECT_EQ(j.dump(), text);
    EXPECT_EQ(j.get<PlayerData>(), p);
}

TEST(JsonRecord, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    // Differs from the text below only in its last member, so the mood alone makes this read fail.
    // A string that merely starts with a digit does not pass for a number.
    const auto p = FromJsonText<PlayerData>(
        R"({"level":3,"futureFeature":{"a":[1,2]},"balance":{"Coin":5,"Stardust":9},"streak":null,"name":null,)"
        R"("cells":[{"x":2,"item":{"id":4,"colour":"red"}}],"storage":"","mood":"1x"})");
    EXPECT_FALSE(p);  // "1x" is no mood

    std::string error;
    const auto q = FromJsonText<PlayerData>(
        R"({"level":3,"futureFeature":{"a":[1,2]},"balance":{"Coin":5,"Stardust":9},"streak":null,"name":null,)"
        R"("cells":[{"x":2,"item":{"id":4,"colour":"red"}}],"storage":"","favourite":"Energy"})",
        &error);
    ASSERT_TRUE(q) << error;
    const PlayerData fresh;
    EXPECT_EQ(q->level, 3);
    // A null for a member that is not optional counts as missing, so the name stays "Guest".
    EXPECT_EQ(q->name, fresh.name);
    EXPECT_EQ(q->musicVolume, fresh.musicVolume);
    EXPECT_EQ(q->balance, (std::map<Currency, int>{{Currency::Coin, 5}}));  // an unknown name is skipped
    EXPECT_FALSE(q->streak);
    ASSERT_EQ(q->cells.size(), 1u);
    // Defaults apply inside nested records too: y and kind are absent and keep 0 and "stone", and
    // the unknown colour is ignored.
    EXPECT_EQ(q->cells[0], (CellData{2, 0, ItemData{4, "stone"}}));
    EXPECT_TRUE(q->storage->empty());
    EXPECT_EQ(q->favourite, Currency::Energy);  // a value may also be given by name
    EXPECT_EQ(EnumName(Currency::Gem), "Gem");
    EXPECT_EQ(EnumFromName<Currency>("Energy"), Currency::Energy);
}

TEST(JsonRecord, BadTextFailsWithoutThrowingAndNamesTheMember) {
    struct Case {
        const char* text;
        const char* error;  // a part of the message
    };
    // The path in a message joins members and map keys with dots and gives list positions in
    // brackets, counted from zero: the second cell's x is cells[1].x. Text that is not JSON, or
    // whose root is not an object, fails before there is a member to name.
    const Case cases[] = {
        {"", "not JSON"},
        {"{\"level\":", "not JSON"},
        {"[1,2]", "expected an object"},
        {R"({"level":"twelve"})", "level: expected a number"},
        {R"({"level":1.5})", "level: expected a whole number"},
        {R"({"level":99999999999})", "level: the number is out of range"},
        {R"({"sound":1})", "sound: expected true or false"},
        {R"({"cells":[{"x":1},{"x":"a"}]})", "cells[1].x: expected a number"},
        {R"({"cells":[{"item":{"kind":5}}]})", "cells[0].item.kind: expected a string"},
        {R"({"lastLogin":"yesterday"})", "lastLogin: \"yesterday\" is not an ISO 8601 date"},
        {R"({"offset":"99:00"})", "offset: \"99:00\" is not a time span"},
        {R"({"storage":"[{\"id\":"})", "storage: the text inside the string is not JSON"},
        {R"({"storage":"[{\"id\":\"x\"}]"})", "storage[0].id: expected a number"},
        {R"({"notes":{"ten":"x"}})", "notes: the key \"ten\" is not a number"},
        {R"({"balance":{"Coin":"many"}})", "balance.Coin: expected a number"},
        {R"({"unlockedAreas":{"a":1}})", "unlockedAreas: expected an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts from the filled sample, not from defaults, so a partial write would show. In the
        // cells rows, for instance, nothing read before the bad value may reach the target.
        PlayerData kept = Sample();
        std::string error;
        EXPECT_FALSE(ReadJsonText(c.text, kept, &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(kept, Sample());  // a failed read changes nothing
    }
}

// One bad value in an otherwise good record: the tolerant read leaves out that value alone, says where it
// was, and keeps everything else.
TEST(JsonRecord, TolerantReadLeavesOutOnlyWhatDoesNotRead) {
    struct Case {
        const char* member;
        std::string value;  // put in place of the member's good value
        const char* path;   // what the report names
        // A plain function pointer is enough because none of the lambdas below captures anything.
        void (*expect)(PlayerData&);  // the sample as it should come back
    };
    // What replaces a bad value depends on where it sits. A member falls back to its default, so
    // level becomes 1 and not the sample's 12. A list or map entry is dropped and later ones move
    // up: [1,"two",5] reads as {1, 5}. A field of a nested record keeps its default while its
    // neighbours are read, so {"x":"a","y":4} gives {0, 4}. An unknown name in a plain map is
    // skipped by a strict read too, but here it is also reported.
    const Case cases[] = {
        {"level", R"("twelve")", "level", [](PlayerData& p) { p.level = 1; }},
        {"sound", "1", "sound", [](PlayerData& p) { p.sound = true; }},
        {"lastLogin", R"("yesterday")", "lastLogin", [](PlayerData& p) { p.lastLogin = {}; }},
        {"unlockedAreas", R"({"a":1})", "unlockedAreas", [](PlayerData& p) { p.unlockedAreas.clear(); }},
        {"unlockedAreas", R"([1,"two",5])", "unlockedAreas[1]", [](PlayerData& p) { p.unlockedAreas = {1, 5}; }},
        {"cells", R"([{"x":1},{"x":"a","y":4}])", "cells[1].x",
         [](PlayerData& p) { p.cells = {{1, 0, std::nullopt}, {0, 4, std::nullopt}}; }},
        {"balance", R"({"Coin":"many","Gem":7})", "balance.Coin",
         [](PlayerData& p) { p.balance = {{Currency::Gem, 7}}; }},
        {"balance", R"({"Stardust":3,"Gem":7})", "balance.Stardust",
         [](PlayerData& p) { p.balance = {{Currency::Gem, 7}}; }},
        {"notes", R"({"ten":"x","10":"ten"})", "notes.ten", [](PlayerData& p) { p.notes = {{10, "ten"}}; }},
        {"storage", R"("[{\"id\":\"x\"},{\"id\":2}]")", "storage[0].id",
         [](PlayerData& p) { p.storage = std::vector<ItemData>{{0, "stone"}, {2, "stone"}}; }},
        {"storage", R"("[{")", "storage", [](PlayerData& p) { p.storage = {}; }},
        // Longer than any game makes: damage, and never walked entry by entry.
        {"unlockedAreas", LongList(LONGEST_SAVED_LIST + 1), "unlockedAreas", [](PlayerData& p) { p.unlockedAreas.clear(); }},
        {"notes", LongMap(LONGEST_SAVED_LIST + 1), "notes", [](PlayerData& p) { p.notes.clear(); }},
        {"storage", ToJson(std::vector<ItemData>(LONGEST_SAVED_LIST + 1)).dump(), "storage",
         [](PlayerData& p) { p.storage = {}; }},
    };
    for (const Case& c : cases) {
        // Cut to 40 characters, since the overlong lists would flood the output of a failing row.
        SCOPED_TRACE(std::string(c.member) + " = " + c.value.substr(0, 40));
        Json doc = ToJson(Sample());
        doc[c.member] = Json::parse(c.value);
        // The target holds defaults and the document holds the sample, so a skipped member shows
        // its default and the rest must have come from the document.
        PlayerData read;
        JsonReadReport report;
        std::string error;
        // Leaving a value out is not a failure: the read returns true, and only the report tells
        // that something was skipped.
        ASSERT_TRUE(ReadJsonTolerant(doc, read, report, &error)) << error;
        PlayerData expected = Sample();
        c.expect(expected);
        EXPECT_EQ(read, expected);
        // One entry even for an overlong list, which is reported as a whole and not once per
        // element.
        ASSERT_EQ(report.Skipped().size(), 1u);
        EXPECT_EQ(report.Skipped()[0].path, c.path) << report.Skipped()[0].Text();
    }

    // A root that is not of the record's form fails the read as a whole, and so does text that is not JSON.
    JsonReadReport report;
    std::string error;
    PlayerData kept = Sample();
    // With a list as the root there is no member to leave out, so even the tolerant read returns
    // false and does not touch its target.
    EXPECT_FALSE(ReadJsonTolerant(Json::parse("[1,2]"), kept, report, &error));
    EXPECT_NE(error.find("expected an object"), std::string::npos) << error;
    EXPECT_EQ(kept, Sample());
    EXPECT_FALSE(FromJsonTextTolerant<PlayerData>("{\"level\":", report));
}

// The bound on lists and maps: one past it is named with its length, and fails a strict read too; one at it
// reads.
TEST(JsonRecord, ListsAndMapsReadUpToTheBound) {
    const std::string tooLong = R"({"unlockedAreas":)" + LongList(LONGEST_SAVED_LIST + 1) + "}";
    JsonReadReport report;
    std::string error;
    // The overlong list is dropped whole, not cut down to the bound, and the read still succeeds.
    ASSERT_TRUE(FromJsonTextTolerant<PlayerData>(tooLong, report, &error)) << error;
    ASSERT_EQ(report.Skipped().size(), 1u);
    EXPECT_NE(report.Skipped()[0].message.find(std::to_string(LONGEST_SAVED_LIST + 1) + " entries"), std::string::npos)
        << report.Skipped()[0].Text();
    EXPECT_FALSE(FromJsonText<PlayerData>(tooLong, &error));
    EXPECT_NE(error.find("unlockedAreas"), std::string::npos) << error;

    // The list and the map are both filled to the bound in one record: the bound holds for each
    // container by itself, not for their sum.
    const auto atBound = FromJsonText<PlayerData>(R"({"unlockedAreas":)" + LongList(LONGEST_SAVED_LIST) +
                                                  R"(,"notes":)" + LongMap(LONGEST_SAVED_LIST) + "}", &error);
    ASSERT_TRUE(atBound) << error;
    EXPECT_EQ(atBound->unlockedAreas.size(), LONGEST_SAVED_LIST);
    EXPECT_EQ(atBound->notes.size(), LONGEST_SAVED_LIST);
}

TEST(JsonRecord, MapKeepingUnknownWritesUnknownEntriesBackUnchanged) {
    const char* text = R"({"found":{"Gem":2,"Stardust":{"n":[1,2],"x":"y"},"Coin":1}})";
    // Both ways of reading must keep the unknown entry, so the same checks run for each.
    for (bool tolerant : {false, true}) {
        SCOPED_TRACE(tolerant ? "tolerant" : "strict");
        JsonReadReport report;
        std::string error;
        const auto p = tolerant ? FromJsonTextTolerant<Progress>(text, report, &error) : FromJsonText<Progress>(text, &error);
        ASSERT_TRUE(p) << error;
        // A kept entry is not a skipped one. In a plain std::map the same unknown name would be
        // reported by the tolerant read.
        EXPECT_TRUE(report.Empty());
        // Gem and Coin only; Stardust is kept but not counted.
        ASSERT_EQ(p->found.size(), 2u);
        EXPECT_EQ(p->found.begin()->first, Currency::Gem);
        EXPECT_EQ(p->found.at(Currency::Coin), 1);
        // Known entries first, then the kept ones as they were.
        EXPECT_EQ(ToJsonText(*p), R"({"found":{"Gem":2,"Coin":1,"Stardust":{"n":[1,2],"x":"y"}}})");
    }
}

}  // namespace
