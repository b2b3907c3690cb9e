// The developer id tables and the import helpers: the CSV reader on the designers' table shapes, the
// name-to-id table, and the central category table's lookups.
#include <gtest/gtest.h>

#include <string>

#include "devtools/CSVReader.hpp"
#include "devtools/CentralItemIdsSO.hpp"
#include "devtools/StringToIntIdConvertor.hpp"
#include "board/ItemDataSOHandler.hpp"
#include "data/CategoryDataSO.hpp"
#include "platform/AppPaths.hpp"

namespace dunmere::devtools {
namespace {

// A cell holds a whole number, a decimal or text, and the comparison covers the kind as well as
// the value: a 7 read as a decimal would not equal the expected 7.
struct CsvCase {
    const char* name;
    std::string text;
    std::vector<CsvRow> rows;
};

TEST(CsvReader, ReadsTheDesignersTables) {
    // Some results are easy to miss. "007" loses its zeros and becomes 7. "\n\r" counts as one
    // break just as "\r\n" does, so the mixed text gives four rows. The "ghost" row is dropped for
    // its empty first value although it has a name. In a short row the missing column has no key
    // at all, and in a long one the 6 has no header and is left out.
    const std::vector<CsvCase> cases = {
        {"no text", "", {}},
        {"a header alone", "id,name", {}},
        {"numbers, decimals and text", "id,price,name\n007,1.5,abc",
         {{{"id", 7}, {"price", 1.5f}, {"name", std::string("abc")}}}},
        {"a quoted comma stays in its field", "id,name\n1,\"Sand, Toys\"", {{{"id", 1}, {"name", std::string("Sand, Toys")}}}},
        {"quotes around a number are trimmed", "id\n\"12\"", {{{"id", 12}}}},
        {"backslashes are removed", "path\na\\b\\c", {{{"path", std::string("abc")}}}},
        {"every line break", "id\r\n1\n\r2\n3\r4", {{{"id", 1}}, {{"id", 2}}, {{"id", 3}}, {{"id", 4}}}},
        {"empty lines and empty first values are skipped", "id,name\n\n,ghost\n5,real\n",
         {{{"id", 5}, {"name", std::string("real")}}}},
        {"columns past the shorter side are left out", "a,b,c\n1,2\n3,4,5,6",
         {{{"a", 1}, {"b", 2}}, {{"a", 3}, {"b", 4}, {"c", 5}}}},
        {"a later equal column overwrites", "a,a\n1,2", {{{"a", 2}}}},
        {"a number beyond int becomes a decimal", "n\n99999999999", {{{"n", 99999999999.0f}}}},
    };
    for (const CsvCase& c : cases) EXPECT_EQ(CSVReader::Read(c.text), c.rows) << c.name;
}

TEST(CsvReader, SplitsAVeryLongQuotedLineInOnePass) {
    // Quoted fields full of commas: a backtracking expression would go through this line again for every
    // comma in it.
    std::string line;
    std::vector<std::string> fields;
    // Every field holds two commas of its own, so 40000 commas must not split the line while the
    // 19999 between the fields must.
    for (int i = 0; i < 20000; ++i) {
        if (i) line += ',';
        line += "\"a,b,c" + std::to_string(i) + "\"";
    }
    const auto split = CSVReader::SplitFields(line);
    ASSERT_EQ(split.size(), 20000u);
    // Splitting leaves the quotes on the field; they are trimmed only when Read turns the field
    // into a value.
    EXPECT_EQ(split[19999], "\"a,b,c19999\"");
    const auto rows = CSVReader::Read("name,rest\nx," + line);
    ASSERT_EQ(rows.size(), 1u);
    // The header has two columns, so of the 20001 values only "x" and the first long field are
    // kept.
    EXPECT_EQ(std::get<std::string>(rows[0].at("rest")), "a,b,c0");
}

TEST(StringToIntIds, FollowsTheTableBothWays) {
    const std::vector<std::tuple<std::string, int>> names = {
        {"PlayerLevel", 1}, {"Gems", 5}, {"Beach Shells", 16}, {"Sip Station", 28}, {"Sand Bucket", 51},
        {"Energy Chest", 107}, {"Tap Plus", 142}, {"Balloon", 176}, {"Wooden Planks", 204},
        {"Moriko Banker Chest", 215}, {"Captain Drell", 241}, {"RR Cine Quest Chest", 507}, {"Build", 2},
        {"Nothing", 0},
    };
    for (const auto& [name, id] : names) EXPECT_EQ(StringToIntIdConvertor::ConvertStringToIntId(name), id) << name;
    // Guards the size of the table, so an entry added or lost is noticed even if its name is not
    // in the list above.
    EXPECT_EQ(StringToIntIdConvertor::stringToId().size(), 58u);
    // Buy and Build share their numbers with the first two currencies, which come first.
    EXPECT_EQ(StringToIntIdConvertor::ConvertIntToStringId(1), "PlayerLevel");
    EXPECT_EQ(StringToIntIdConvertor::ConvertIntToStringId(2), "XP");
    // A number without a name gives an empty string, not an error.
    EXPECT_EQ(StringToIntIdConvertor::ConvertIntToStringId(999), "");
}

TEST(CentralItemIds, LooksUpNamesAndIdsGroupByGroup) {
    // The second group repeats a name and an id of the first, and its last entry has an id that is
    // not a number.
    const CentralItemIdsSO table = CentralItemIdsSO::Parse(R"({"groups": [
        {"groupName": "Chains", "ids": [{"id": 16, "name": "Bakery"}, {"id": 17, "name": "Orchard"}]},
        {"groupName": "Again", "ids": [{"id": 99, "name": "Bakery"}, {"id": 16, "name": "Second"}, {"id": "x"}]}]})");
    EXPECT_EQ(table.GetNameFromId(16), "Bakery");
    // Two ids may carry one name, and each still finds it. The way back is not even: "Bakery"
    // leads to 16, as the first group is searched first, and never to 99.
    EXPECT_EQ(table.GetNameFromId(99), "Bakery");
    EXPECT_EQ(table.GetNameFromId(5), "");
    EXPECT_EQ(table.GetIdFromName("Bakery"), 16);
    // Names are matched with their exact case, and an unknown one gives -1.
    EXPECT_EQ(table.GetIdFromName("bakery"), -1);
    EXPECT_EQ(table.GetIdFromName("None"), -1);
    // The entry with the unreadable id is left out while the rest of its group stays.
    EXPECT_EQ(table.groupIdsDatas[1].idsContainer->itemIdMapping.size(), 2u);
}

TEST(CentralItemIds, NamesEveryCategoryOfTheCatalogue) {
    const CentralItemIdsSO table = CentralItemIdsSO::Load();
    const auto catalogue = board::ItemDataSOHandler::LoadContainer(platform::AppPaths::DefaultContentDir() / "board/catalogue.json");
    ASSERT_TRUE(catalogue);
    for (const auto& [id, category] : catalogue->categoryDataDict) {
        const std::string name = table.GetNameFromId(id);
        EXPECT_NE(name, "") << id;
        // Going from id to name and back also proves the name unique: if two categories shared
        // one, the look-up would return the earlier id for both.
        EXPECT_EQ(table.GetIdFromName(name), id) << name;
    }
}

}  // namespace
}  // namespace dunmere::devtools
