/*
 * Checks how the start-up list of managers is parsed and that the shipped list keeps the order the
 * managers depend on. The first test feeds small texts to the parser; the second loads the real
 * file and compares positions, so moving an entry there can fail here.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "scenes/BootList.hpp"

using namespace dunmere;

TEST(BootList, ReadsNamesAndGatesAndLeavesBadEntriesOut) {
    // Of the five entries, the third has no name and the fourth has an unknown loading type. Both
    // are dropped and the others close up, so the fifth entry ends at index 2.
    const auto list = scenes::BootList::Parse(R"({"managers": [
        {"name": "TimeManager"},
        {"name": "InternetManager", "loadingType": "Manual"},
        {"loadingType": "Manual"},
        {"name": "Odd", "loadingType": "Sometimes"},
        {"name": "DataManager", "loadingType": "Manual"}]})");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->managers.size(), 3u);
    EXPECT_EQ(list->managers[0].name, "TimeManager");
    // An entry without a loading type counts as automatic.
    EXPECT_EQ(list->managers[0].loadingType, frame::LoadingType::Auto);
    EXPECT_EQ(list->managers[1].loadingType, frame::LoadingType::Manual);
    EXPECT_EQ(list->managers[2].name, "DataManager");

    // A bad entry costs only itself, but text that is not JSON, or managers that are not an array,
    // gives no list at all.
    EXPECT_FALSE(scenes::BootList::Parse("not json"));
    EXPECT_FALSE(scenes::BootList::Parse(R"({"managers": 3})"));
}

TEST(BootList, ShippedListPutsTheClockAndInternetCheckBeforeTheData) {
    const auto list = scenes::BootList::Load(std::filesystem::path(DUNMERE_CONTENT_DIR) / "scenes/intro.json");
    ASSERT_TRUE(list);
    auto at = [&](const std::string& name) {
        for (size_t i = 0; i < list->managers.size(); ++i)
            if (list->managers[i].name == name) return int(i);
        // A missing name gives -1, so a comparison fails when its right-hand name is not in the
        // list.
        return -1;
    };
    EXPECT_LT(at("GlobalUIManager"), at("InternetManager"));
    EXPECT_LT(at("TimeManager"), at("InternetManager"));
    EXPECT_LT(at("InternetManager"), at("DataManager"));
    EXPECT_LT(at("InternetManager"), at("AreaAssetStateManager"));
    EXPECT_LT(at("InternetManager"), at("IAPManager"));
    EXPECT_LT(at("SceneManager"), at("ResourceManager"));
    EXPECT_LT(at("AreaAssetStateManager"), at("AreaManager"));
    // The launch counter keeps its id through the save gate the data opens, before the daily tasks read it;
    // the update gate reads the versions the remote configuration has applied.
    EXPECT_LT(at("DataManager"), at("SessionManager"));
    EXPECT_LT(at("SessionManager"), at("DailyTaskManager"));
    EXPECT_LT(at("FirebaseManager"), at("GameUpdateManager"));
    EXPECT_EQ(at("GameplayLoader"), int(list->managers.size()) - 1);
    for (const char* manual : {"InternetManager", "TermsOfServiceManager", "DataManager", "GameUpdateManager",
                               "ResourceManager", "AreaManager", "GameplayLoader"})
        EXPECT_EQ(list->managers[size_t(at(manual))].loadingType, frame::LoadingType::Manual) << manual;
}
