// The town's area content comes from the back end's catalogue: downloaded once into the data folder,
// checked byte for byte before it is kept, and waited for when the back end cannot be reached.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Time.hpp"
#include "frame/GameplayLoader.hpp"
#include "frame/InternetManager.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/LoadingView.hpp"
#include "platform/FileBytes.hpp"
#include "platform/Platform.hpp"
#include "platform/Sha256.hpp"
#include "support/CaseNames.hpp"
#include "support/DevServer.hpp"
#include "support/ErrorLines.hpp"
#include "support/GameHarness.hpp"
#include "support/TempDir.hpp"
#include "town/AreaAssetStateManager.hpp"
#include "town/AreaManager.hpp"
#include "town/BuildingGroup.hpp"
#include "town/assets/AddressableManager.hpp"

namespace dunmere::town {
namespace {

using assets::AddressableManager;

// Points the game at a content address for one test.
struct ContentAddress {
    explicit ContentAddress(std::string address) { AddressableManager::contentAddress = std::move(address); }
    ~ContentAddress() { AddressableManager::contentAddress.clear(); }
};

bool OnTheBoard() {
    const auto* loader = frame::GameplayLoader::Instance();
    return loader && loader->IsLoaded();
}

int BuildingsInTown() {
    const auto* areas = AreaManager::Instance();
    const Area* area = areas ? areas->GetArea(1) : nullptr;
    return area ? int(area->buildings.size()) : 0;
}

const frame::ui::LoadingView& Loading() {
    return *frame::ui::GlobalUIManager::Instance()->GetView<frame::ui::LoadingView>();
}

int Requests(const support::DevServer& server, const std::string& path) {
    int n = 0;
    for (const auto& line : server.LogLines("request")) n += line.value("path", "") == path;
    return n;
}

std::string Shipped(int bundle) {
    return *platform::ReadFileBytes(support::DevServer::DefaultContentDir() / "areas" / "Area1" /
                                    (std::to_string(bundle) + ".json"));
}

TEST(AreaDownload, TheFirstStartDownloadsTheAreaAndTheSecondFindsItKept) {
    support::DevServer server;
    ContentAddress address(server.baseUrl() + "/areas/");
    support::TempDir data;
    {
        support::GameHarness game({data.Path(), true, server.baseUrl()});
        game.Boot();
        ASSERT_TRUE(game.StepUntilAnswered(OnTheBoard, 30));
        EXPECT_EQ(BuildingsInTown(), 5);
        EXPECT_EQ(AreaAssetStateManager::TotalArea(), 2);
        // The download line ran to its end over the two bundles.
        EXPECT_FLOAT_EQ(Loading().DownloadFill(), 1.f);
        EXPECT_EQ(platform::ReadFileBytes(data.Path() / "areas" / "Area1" / "1.json"), Shipped(1));
        EXPECT_EQ(platform::ReadFileBytes(data.Path() / "areas" / "Area1" / "2.json"), Shipped(2));
    }
    EXPECT_EQ(Requests(server, "/areas/Area1/1"), 1);
    {
        support::GameHarness game({data.Path(), true, server.baseUrl()});
        game.Boot();
        ASSERT_TRUE(game.StepUntilAnswered(OnTheBoard, 30));
        EXPECT_EQ(BuildingsInTown(), 5);
        EXPECT_TRUE(Loading().DownloadText().empty());  // no download line this time
    }
    EXPECT_EQ(Requests(server, "/areas/Area1/1"), 1);
    EXPECT_EQ(Requests(server, "/areas/Area1/2"), 1);
    EXPECT_EQ(Requests(server, "/areas/catalogue"), 2);
}

// The catalogue the fake peer serves: the shipped bundles with their true sizes and checksums.
// A catalogue of areas, each with its bundles' contents (bundle ids from 1), their true sizes and checksums.
std::string CatalogueOf(const std::map<std::string, std::vector<std::string>>& areas) {
    platform::Json catalogue{{"areas", platform::Json::object()}};
    for (const auto& [key, contents] : areas) {
        platform::Json bundles = platform::Json::array();
        for (size_t i = 0; i < contents.size(); ++i)
            bundles.push_back({{"id", i + 1}, {"size", contents[i].size()}, {"sha256", platform::Sha256Hex(contents[i])}});
        catalogue["areas"][key] = {{"bundles", bundles}};
    }
    return catalogue.dump();
}

std::string Catalogue() { return CatalogueOf({{"Area1", {Shipped(1), Shipped(2)}}}); }

constexpr const char* FAKE = "http://areas.test/areas/";

void ServeGood(support::GameHarness& game) {
    game.http().Respond(std::string(FAKE) + "catalogue", 200, {}, Catalogue());
    game.http().Respond(std::string(FAKE) + "Area1/1", 200, {}, Shipped(1));
    game.http().Respond(std::string(FAKE) + "Area1/2", 200, {}, Shipped(2));
}

// The first bundle with one byte changed: the same size, another checksum.
std::string Damaged() {
    std::string damaged = Shipped(1);
    damaged[damaged.size() / 2] ^= 0x20;
    return damaged;
}

bool RetryViewShown() {
    const auto* internet = frame::InternetManager::Instance();
    return internet && internet->IsNoInternetViewShown();
}

TEST(AreaDownload, ADamagedBundleIsRefusedAndFetchedAgain) {
    support::GameHarness game;
    ContentAddress address(FAKE);
    ServeGood(game);
    game.http().Respond(std::string(FAKE) + "Area1/1", 200, {}, Damaged());
    game.Boot();
    ASSERT_TRUE(game.StepUntil([&] { return game.http().RequestsTo(std::string(FAKE) + "Area1/1").size() >= 2; }));
    EXPECT_FALSE(OnTheBoard());
    EXPECT_FALSE(platform::ReadFileBytes(game.dataDir() / "areas" / "Area1" / "1.json").has_value());

    game.http().Respond(std::string(FAKE) + "Area1/1", 200, {}, Shipped(1));
    ASSERT_TRUE(game.StepUntil(OnTheBoard, 900));
    EXPECT_EQ(platform::ReadFileBytes(game.dataDir() / "areas" / "Area1" / "1.json"), Shipped(1));
    EXPECT_EQ(BuildingsInTown(), 5);
}

TEST(AreaDownload, ABundleThatStaysDamagedIsTriedAfterGrowingPausesThenLeftToThePlayer) {
    support::GameHarness game;
    ContentAddress address(FAKE);
    ServeGood(game);
    const std::string bundle = std::string(FAKE) + "Area1/1";
    game.http().Respond(bundle, 200, {}, Damaged());
    game.Boot();
    std::vector<double> sentAt;  // game time of each request for the bundle
    ASSERT_TRUE(game.StepUntil([&] {
        while (sentAt.size() < game.http().RequestsTo(bundle).size()) sentAt.push_back(engine::Time::time);
        return RetryViewShown();
    }, 60 * 60));
    const AreaAssetStateManager& content = *AreaAssetStateManager::Instance();
    ASSERT_EQ(sentAt.size(), size_t(content.retryLimit) + 1);
    for (size_t i = 1; i < sentAt.size(); ++i) {
        const double pause = sentAt[i] - sentAt[i - 1];
        EXPECT_GE(pause, *content.RetryPause(int(i)) - support::GameHarness::FrameSeconds) << i;
        if (i > 1) {
            EXPECT_GT(pause, sentAt[i - 1] - sentAt[i - 2]) << i;
        }
    }
    // The limit holds: nothing more is fetched while the retry view waits for the player.
    game.Step(60 * 20);
    EXPECT_EQ(game.http().RequestsTo(bundle).size(), sentAt.size());
    EXPECT_FALSE(OnTheBoard());

    // Mended on the back end, the bundle comes with the player's retry.
    game.http().Respond(bundle, 200, {}, Shipped(1));
    frame::InternetManager::Instance()->OnNoInternetRetry();
    ASSERT_TRUE(game.StepUntil(OnTheBoard, 900));
    EXPECT_EQ(game.http().RequestsTo(bundle).size(), sentAt.size() + 1);
    EXPECT_EQ(platform::ReadFileBytes(game.dataDir() / "areas" / "Area1" / "1.json"), Shipped(1));
    EXPECT_EQ(BuildingsInTown(), 5);
}

TEST(AreaDownload, ABundleLongerThanItsCatalogueEntryIsCutOffThereAndRefusedAsDamaged) {
    support::GameHarness game;
    ContentAddress address(FAKE);
    ServeGood(game);
    const std::string bundle = std::string(FAKE) + "Area1/1";
    // The promised bytes, then far more.
    game.http().Respond(bundle, 200, {}, Shipped(1) + std::string(size_t(4) << 20, ' '));
    support::ErrorLines errors;
    game.Boot();
    ASSERT_TRUE(game.StepUntil([&] { return game.http().RequestsTo(bundle).size() >= 2; }, 900));
    // Every try asks for no more than the catalogue promised.
    for (const platform::HttpRequest& request : game.http().RequestsTo(bundle))
        EXPECT_EQ(request.maxBodyBytes, Shipped(1).size());
    EXPECT_TRUE(errors.Has("bundle 1 of Area1 is damaged")) << errors.Text();
    EXPECT_FALSE(platform::ReadFileBytes(game.dataDir() / "areas" / "Area1" / "1.json").has_value());
    EXPECT_FALSE(OnTheBoard());

    game.http().Respond(bundle, 200, {}, Shipped(1));
    ASSERT_TRUE(game.StepUntil(OnTheBoard, 900));
    EXPECT_EQ(BuildingsInTown(), 5);
}

// Catalogue entries for Area1 that name the area but cannot be had.
struct UnusableEntry {
    const char* name;
    platform::Json entry;
};

class AnUnusableArea : public ::testing::TestWithParam<UnusableEntry> {};

TEST_P(AnUnusableArea, IsRetriedThenLeftToThePlayerNeverLeftOutOfTheTown) {
    support::GameHarness game;
    ContentAddress address(FAKE);
    ServeGood(game);
    const std::string catalogue = std::string(FAKE) + "catalogue";
    game.http().Respond(catalogue, 200, {}, platform::Json{{"areas", {{"Area1", GetParam().entry}}}}.dump());
    game.Boot();
    ASSERT_TRUE(game.StepUntil(RetryViewShown, 60 * 60));
    EXPECT_FALSE(OnTheBoard());
    EXPECT_EQ(BuildingsInTown(), 0);
    // Every attempt read the catalogue anew.
    EXPECT_EQ(game.http().RequestsTo(catalogue).size(), size_t(AreaAssetStateManager::Instance()->retryLimit) + 1);
    EXPECT_TRUE(game.http().RequestsTo(std::string(FAKE) + "Area1/1").empty());

    // Mended on the back end, the area comes with the player's retry.
    ServeGood(game);
    frame::InternetManager::Instance()->OnNoInternetRetry();
    ASSERT_TRUE(game.StepUntil(OnTheBoard, 900));
    EXPECT_EQ(BuildingsInTown(), 5);
    EXPECT_EQ(AreaAssetStateManager::TotalArea(), 2);
}

platform::Json BundleEntryOf(int64_t size, const std::string& sha256) {
    return {{"id", 1}, {"size", size}, {"sha256", sha256}};
}

INSTANTIATE_TEST_SUITE_P(
    Town, AnUnusableArea,
    ::testing::Values(
        UnusableEntry{"ChecksumThatIsNoChecksum", {{"bundles", {BundleEntryOf(int64_t(Shipped(1).size()), "not hex")}}}},
        UnusableEntry{"SizePastTheBound", {{"bundles", {BundleEntryOf(int64_t(1) << 40, platform::Sha256Hex(Shipped(1)))}}}},
        UnusableEntry{"NoBundles", {{"bundles", platform::Json::array()}}},
        UnusableEntry{"NotAnEntry", "Area1"}),
    support::CaseName{});

TEST(AreaDownload, AKeptBundleThatNoLongerMatchesIsDownloadedAgain) {
    support::GameHarness game;
    ContentAddress address(FAKE);
    ServeGood(game);
    ASSERT_TRUE(platform::WriteFileWhole(game.dataDir() / "areas" / "Area1" / "1.json", Shipped(1) + " "));
    ASSERT_TRUE(platform::WriteFileWhole(game.dataDir() / "areas" / "Area1" / "2.json", Shipped(2)));
    ASSERT_TRUE(game.BootToBoard(900));
    EXPECT_EQ(game.http().RequestsTo(std::string(FAKE) + "Area1/1").size(), 1u);
    EXPECT_TRUE(game.http().RequestsTo(std::string(FAKE) + "Area1/2").empty());
    EXPECT_EQ(platform::ReadFileBytes(game.dataDir() / "areas" / "Area1" / "1.json"), Shipped(1));
}

TEST(AreaDownload, WithTheBackEndDownStartUpWaitsOnTheRetryView) {
    support::GameHarness game;
    ContentAddress address(FAKE);
    game.http().Fail(std::string(FAKE) + "catalogue", platform::HttpError::CouldNotConnect);
    game.Boot();
    ASSERT_TRUE(game.StepUntil([&] { return !game.http().RequestsTo(std::string(FAKE) + "catalogue").empty(); }));
    game.http().SetOffline(true);
    ASSERT_TRUE(game.StepUntil([] { return frame::InternetManager::Instance()->IsNoInternetViewShown(); }));
    game.Step(120);
    EXPECT_FALSE(OnTheBoard());

    game.http().SetOffline(false);
    ServeGood(game);
    frame::InternetManager::Instance()->OnNoInternetRetry();
    ASSERT_TRUE(game.StepUntil(OnTheBoard, 900));
    EXPECT_EQ(BuildingsInTown(), 5);
}

// A catalogue whose one bundle is whole and true to its checksum but holds no area.
// Areas 1 to `areas`, each with one bundle that is whole and true to its checksum but holds no area.
void ServeNotAnArea(support::GameHarness& game, int areas = 1, const std::string& notAnArea = R"({"groups": "none"})") {
    std::map<std::string, std::vector<std::string>> catalogue;
    for (int n = 1; n <= areas; ++n) {
        catalogue[assets::GetAreaAssetAddress(n)] = {notAnArea};
        game.http().Respond(std::string(FAKE) + assets::GetAreaAssetAddress(n) + "/1", 200, {}, notAnArea);
    }
    game.http().Respond(std::string(FAKE) + "catalogue", 200, {}, CatalogueOf(catalogue));
}

TEST(AreaDownload, ContentThatIsNoAreaHoldsStartUpOnTheRetryView) {
    support::GameHarness game;
    ContentAddress address(FAKE);
    ServeNotAnArea(game);
    game.Boot();
    ASSERT_TRUE(game.StepUntil([] { return AreaManager::Instance() && AreaManager::Instance()->failedAreas == 1; }, 900));
    EXPECT_TRUE(frame::InternetManager::Instance()->IsNoInternetViewShown());
    EXPECT_FALSE(AreaManager::Instance()->IsLoaded());
    EXPECT_FALSE(OnTheBoard());
}

// A bundle true to its checksum whose groups are nested 60000 levels deep (120 KB) is refused as it is read,
// before its members are copied into the area: start-up holds on the retry view with a line saying why.
TEST(AreaDownload, ABundleNestedTooDeepHoldsStartUpOnTheRetryView) {
    support::GameHarness game;
    ContentAddress address(FAKE);
    ServeNotAnArea(game, 1, R"({"groups": )" + std::string(60000, '[') + std::string(60000, ']') + "}");
    support::ErrorLines errors;
    game.Boot();
    ASSERT_TRUE(game.StepUntil([] { return AreaManager::Instance() && AreaManager::Instance()->failedAreas == 1; }, 900));
    EXPECT_TRUE(RetryViewShown());
    EXPECT_FALSE(OnTheBoard());
    EXPECT_TRUE(errors.Has("1.json is nested more than 64 levels deep; Area1 is not loaded")) << errors.Text();
}

TEST(AreaDownload, TheRetryAfterAnAreaThatWouldNotLoadFetchesOnlyWhatTheBackEndNowServesDifferently) {
    support::GameHarness game;
    ContentAddress address(FAKE);
    ServeNotAnArea(game);
    const std::string first = std::string(FAKE) + "Area1/1";
    game.Boot();
    const auto failedOnce = [] { return AreaManager::Instance() && AreaManager::Instance()->failedAreas == 1 && RetryViewShown(); };
    ASSERT_TRUE(game.StepUntil(failedOnce, 900));

    // Nothing changed on the back end: the kept bundle still matches, nothing is fetched, the load fails again.
    const size_t catalogues = game.http().RequestsTo(std::string(FAKE) + "catalogue").size();
    frame::InternetManager::Instance()->OnNoInternetRetry();
    ASSERT_TRUE(game.StepUntil(failedOnce, 900));
    EXPECT_EQ(game.http().RequestsTo(first).size(), 1u);
    EXPECT_GT(game.http().RequestsTo(std::string(FAKE) + "catalogue").size(), catalogues);

    // The back end now serves the real area: the retry fetches what no longer matches and the town is built.
    ServeGood(game);
    frame::InternetManager::Instance()->OnNoInternetRetry();
    ASSERT_TRUE(game.StepUntil(OnTheBoard, 900));
    EXPECT_EQ(game.http().RequestsTo(first).size(), 2u);
    EXPECT_EQ(platform::ReadFileBytes(game.dataDir() / "areas" / "Area1" / "1.json"), Shipped(1));
    EXPECT_EQ(BuildingsInTown(), 5);
    EXPECT_EQ(AreaManager::Instance()->failedAreas, 0);
}

TEST(AreaDownload, OneRetryMendsEveryAreaThatWouldNotLoad) {
    support::GameHarness game;
    ContentAddress address(FAKE);
    ServeNotAnArea(game, 2);
    game.Boot();
    ASSERT_TRUE(game.StepUntil([] { return AreaManager::Instance() && AreaManager::Instance()->failedAreas == 2 && RetryViewShown(); }, 900));

    // The back end now serves both areas; the second is the sample area under another number.
    platform::Json second = platform::Json::parse(Shipped(1));
    second["areaId"] = 2;
    const std::string secondBundle = second.dump();
    ServeGood(game);
    game.http().Respond(std::string(FAKE) + "catalogue", 200, {},
                        CatalogueOf({{"Area1", {Shipped(1), Shipped(2)}}, {"Area2", {secondBundle}}}));
    game.http().Respond(std::string(FAKE) + "Area2/1", 200, {}, secondBundle);
    frame::InternetManager::Instance()->OnNoInternetRetry();
    ASSERT_TRUE(game.StepUntil(OnTheBoard, 900));
    EXPECT_NE(AreaManager::Instance()->GetArea(1), nullptr);
    EXPECT_NE(AreaManager::Instance()->GetArea(2), nullptr);
    EXPECT_EQ(AreaManager::Instance()->failedAreas, 0);
    EXPECT_EQ(platform::ReadFileBytes(game.dataDir() / "areas" / "Area2" / "1.json"), secondBundle);
}

TEST(AreaDownload, SizesReadInWholeUnits) {
    struct Case {
        int64_t bytes;
        const char* text;
    };
    for (const Case& c : {Case{0, "0 B"}, Case{1023, "1023 B"}, Case{1024, "1 KB"}, Case{1536, "1 KB"},
                          Case{1048575, "1023 KB"}, Case{int64_t(3) << 30, "3 GB"}, Case{int64_t(2048) << 40, "2048 TB"}})
        EXPECT_EQ(assets::ConvertBytesToReadableSize(c.bytes), c.text) << c.bytes;
}

TEST(AreaDownload, OnlyAreaKeysNameAnArea) {
    EXPECT_EQ(assets::GetAreaAssetAddress(3), "Area3");
    EXPECT_EQ(assets::AreaNumberOf("Area12"), 12);
    for (const char* key : {"Area0", "Area", "Area1/../x", "area1", "Area-1", "Area1 "})
        EXPECT_FALSE(assets::AreaNumberOf(key).has_value()) << key;
}

}  // namespace
}  // namespace dunmere::town
