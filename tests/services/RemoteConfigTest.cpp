/*
 * Checks how remote configuration documents reach the game's tuning, along two paths: a whole
 * launch in a harness, whose answer comes from a development server or a canned HTTP response, and
 * a direct Init call on a single config object. Both end in the shared assets behind
 * data::RemoteAsset and data::AdLimitConfigsData, and most checks read the result there. Those
 * assets outlast a game object, so they are reset before a launch, and a canned answer and the log
 * capture must be in place before the boot. Sources are told apart by their numbers: the balloon
 * event unlocks at 5 from the back end and at 6 from content.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/AdLimitConfigsData.hpp"
#include "data/IAPProductIds.hpp"
#include "data/RemoteTuning.hpp"
#include "economy/store/LogCapture.hpp"
#include "frame/util/DeviceManager.hpp"
#include "platform/analytics/AnalyticsServices.hpp"
#include "platform/analytics/EventSink.hpp"
#include "services/FirebaseManager.hpp"
#include "services/FirebaseRemoteConfig.hpp"
#include "services/remote/RemoteConfigs.hpp"
#include "support/CaseNames.hpp"
#include "support/DevServer.hpp"
#include "support/ErrorLines.hpp"
#include "support/GameHarness.hpp"
#include "support/TempDir.hpp"

namespace dunmere {
namespace {

using platform::Json;
using platform::analytics::MemoryEventSink;

// Each launch starts from the assets' editor values.
class RemoteConfigTest : public testing::Test {
protected:
    // The assets and the analytics sink are reached through static functions, so what one test
    // writes would still be there for the next. Both keyed assets are cleared here besides the
    // general reset, because the tests change them too.
    RemoteConfigTest() : sink(std::make_shared<MemoryEventSink>()) {
        data::ResetRemoteAssets();
        data::AdLimitConfigsData::SetAsset(nullptr);
        data::IAPProductIds::SetAsset(nullptr);
        platform::analytics::SetSink(sink);
    }
    // The sink is detached before the fixture's own pointer to it goes. The dependency status is
    // put back because the boot test that sets it ends on a round with a throwing check, which
    // would otherwise reach later tests.
    ~RemoteConfigTest() override {
        platform::analytics::SetSink(nullptr);
        platform::analytics::ServicesCore::SetCheckResult(platform::analytics::DependencyStatus::Available);
    }
    std::shared_ptr<MemoryEventSink> sink;
};

// The game against its development back end: the services start in order, all twelve documents arrive
// and each lands in the tuning it belongs to.
TEST_F(RemoteConfigTest, TheBackEndsTwelveDocumentsAreAppliedAtStartUp) {
    support::DevServer server;
    support::GameHarness game({.backEndUrl = server.baseUrl()});
    game.Boot();
    // The manager may not exist during the first steps, hence the null check in the condition.
    // ASSERT rather than EXPECT, because the code below dereferences the instance.
    ASSERT_TRUE(game.StepUntilAnswered([] {
        auto* firebase = services::FirebaseManager::Instance();
        return firebase && firebase->IsLoaded();
    }));
    const auto& calls = sink->CallLog();
    // Only the opening twelve calls are compared, so later analytics events do not matter. The min
    // keeps the end iterator inside a shorter log: with 9 calls, 9 are copied and the comparison
    // fails instead of reading past the end.
    const std::vector<std::string> startUp(calls.begin(), calls.begin() + std::min<std::size_t>(calls.size(), 12));
    EXPECT_EQ(startUp, (std::vector<std::string>{
                           "game-analytics initialize", "attribution start", "app-analytics collection", "app-analytics user_property",
                           "app-analytics user_id", "app-analytics session_timeout", "app-analytics GameStart",
                           "crash-reporting user_id", "remote-config set_defaults", "remote-config fetch",
                           "remote-config fetched", "remote-config activate"}));

    auto* remote = services::FirebaseManager::Instance()->firebaseRemoteConfig.Get();
    // The count has to hold before the values mean anything: with a document lost, an asset could
    // still show a plausible default.
    ASSERT_EQ(remote->configs.size(), 12u);
    EXPECT_EQ(data::RemoteAsset<data::AdjustEventConfigData>().s2sURL, server.baseUrl() + "/purchase-report");
    // One placement from each source: SourceRecharge goes from the editor's 8 to the back end's
    // 10, while ClaimBubble is not in the document and must survive the update of its neighbour.
    data::AdLimitConfigData recharge, bubble;
    ASSERT_TRUE(data::AdLimitConfigsData::Asset()->TryToGetAdLimitConfigData(economy::AdPlacement::SourceRecharge, recharge));
    EXPECT_EQ(recharge.maxAdCount, 10) << "the back end's value";
    ASSERT_TRUE(data::AdLimitConfigsData::Asset()->TryToGetAdLimitConfigData(economy::AdPlacement::ClaimBubble, bubble));
    EXPECT_EQ(bubble.maxAdCount, 5) << "a placement the document leaves out keeps the editor's caps";
    EXPECT_EQ(data::RemoteAsset<data::BalloonRiseConfigData>().unlockLevel, 5);
    // The launch without a bubbleBurstTime from the back end, further down, ends at 60, so 90 can
    // only come from this document.
    EXPECT_EQ(data::RemoteAsset<data::BubbleSpawnConfigData>().bubbleBurstTime, 90);
    EXPECT_EQ(data::RemoteAsset<data::BubbleSpawnConfigData>().bubbleLimitDatas.size(), 2u) << "the board's bands stay";
    ASSERT_EQ(data::RemoteAsset<data::DailyTaskConfigData>().dailyTaskDatas.size(), 3u);
    EXPECT_EQ(data::RemoteAsset<data::DailyTaskConfigData>().dailyTaskDatas[0].taskDatas.size(), 3u);
    EXPECT_TRUE(frame::DeviceManager::Instance()->deviceIds.empty());
    EXPECT_EQ(data::RemoteAsset<data::EnergyPurchaseData>().gemEnergyDatas.size(), 3u);
    EXPECT_EQ(data::RemoteAsset<data::GameUpdateConfigData>().activeVersion, std::vector<int>{21});
    EXPECT_EQ(data::RemoteAsset<data::IAPOffersConfigData>().iAPOfferDatas.size(), 2u);
    EXPECT_EQ(data::IAPProductIds::Asset()->productIds.size(), 11u);
    EXPECT_EQ(data::RemoteAsset<data::RewardRoadConfigData>().themeId, 1);
    EXPECT_EQ(data::RemoteAsset<data::TreasureHuntConfigData>().dayOfWeeks,
              (std::vector<platform::DayOfWeek>{platform::DayOfWeek::Saturday, platform::DayOfWeek::Sunday}));
}

// A back end that throttles the fetch: the defaults from content are applied and start-up goes on.
TEST_F(RemoteConfigTest, AThrottledFetchAppliesTheDefaultsAndStartUpGoesOn) {
    // Declared ahead of the server and the game, so it is destroyed after both and the content
    // directory outlives its users. Working on a copy keeps the throttle file out of the default
    // content that other tests are served from.
    support::TempDir content;
    std::filesystem::copy(support::DevServer::DefaultContentDir(), content.Path(),
                          std::filesystem::copy_options::recursive);
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before the server is constructed on the directory.
    std::ofstream(content / "remote-config.throttle") << "120";
    support::DevServer server(content.Path());
    support::LogCapture log;
    support::GameHarness game({.backEndUrl = server.baseUrl()});
    game.Boot();
    ASSERT_TRUE(game.StepUntilAnswered([] {
        auto* firebase = services::FirebaseManager::Instance();
        return firebase && firebase->IsLoaded();
    }));
    EXPECT_TRUE(log.Has("Fetch throttled until ")) << log.Text();
    // The same server content gives 5 when the fetch succeeds, so 6 shows that the fetched value
    // was not used. The recharge cap below works the same way, with 8 instead of 10.
    EXPECT_EQ(data::RemoteAsset<data::BalloonRiseConfigData>().unlockLevel, 6) << "the content default";
    data::AdLimitConfigData recharge;
    ASSERT_TRUE(data::AdLimitConfigsData::Asset()->TryToGetAdLimitConfigData(economy::AdPlacement::SourceRecharge, recharge));
    EXPECT_EQ(recharge.maxAdCount, 8) << "the editor's cap";
}

// Without an answer, and with a dependency check that fails or throws, the game still boots on its defaults.
TEST_F(RemoteConfigTest, NoAnswerOrFailedServicesStillBootOnTheDefaults) {
    for (const auto& [status, throws] : std::vector<std::pair<platform::analytics::DependencyStatus, bool>>{
             {platform::analytics::DependencyStatus::Available, false},
             {platform::analytics::DependencyStatus::UnavailableMissing, false},
             {platform::analytics::DependencyStatus::Available, true}}) {
        // The fixture's constructor runs once per test, but this loop launches three games, so
        // each round has to reset the assets itself.
        data::ResetRemoteAssets();
        platform::analytics::ServicesCore::SetCheckResult(status, throws);
        // Constructed before the game, so that errors logged while the harness is set up are
        // caught as well.
        support::ErrorLines errors;
        support::GameHarness game;  // nothing answers the fetch
        ASSERT_TRUE(game.BootToBoard()) << platform::analytics::DependencyStatusName(status) << throws;
        EXPECT_EQ(data::RemoteAsset<data::TreasureHuntConfigData>().unlockAt, 5);
        // The throwing case is tested first because its status is also Available; judged by status
        // alone it would fall through to the fetch error branch and look for the wrong line.
        if (throws) {
            EXPECT_TRUE(errors.Has("Async task failed")) << errors.Text();
        } else if (status != platform::analytics::DependencyStatus::Available) {
            EXPECT_TRUE(errors.Has("UnavailableMissing")) << errors.Text();
        } else {
            EXPECT_TRUE(errors.Has("Fetch encountered an error.")) << errors.Text();
        }
    }
}

// A JSON text `levels` deep, a few bytes a level.
std::string Nested(int levels, const std::string& open = "[", const std::string& close = "]") {
    // The innermost value is 1, and each level adds one opening and one closing piece: Nested(2)
    // gives [[1]], and with the object pieces it gives {"a":{"a":1}}. The text is built in loops,
    // so the depth costs no stack here.
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    text += "1";
    for (int i = 0; i < levels; ++i) text += close;
    return text;
}

// One case: text is sent as the document under key, and logged is a fragment that must turn up in
// the log. The text is a std::string because some cases build theirs at run time.
struct BadDocument {
    const char* name;
    const char* key;
    std::string text;
    const char* logged;
};
// Not derived from RemoteConfigTest, so that fixture's resets do not run for these cases; the test
// body resets the remote assets itself.
class BadDocuments : public testing::TestWithParam<BadDocument> {};

// One bad document is logged and leaves its tuning on the defaults; every other document still applies.
TEST_P(BadDocuments, AreLoggedAndTheOthersStillApply) {
    data::ResetRemoteAssets();
    support::GameHarness game;
    const BadDocument& bad = GetParam();
    // Each document is a JSON string inside the answer, not a nested object. dump() escapes the
    // text, so even a truncated document leaves the answer itself valid JSON, and the failure
    // stays with that one key.
    Json documents = Json::object();
    documents["balloonRiseConfig"] = R"({"isEnable":false,"unlockLevel":9,"referenceDate":"2026-01-05T00:00:00","duration":72,"eventInterval":168})";
    documents["treasureHuntConfig"] = R"({"isEnable":true,"unlockAt":7,"dayOfWeeks":[1]})";
    documents["rewardRoadConfig"] = R"({"themeId":3})";
    // Replaces the good document of the same key. In the NotJson case the treasure hunt text is
    // swapped for the broken one, while the balloon and reward road documents above stay good.
    documents[bad.key] = bad.text;
    game.http().Respond(services::FirebaseRemoteConfig::remoteConfigURL, 200, {}, documents.dump());
    support::LogCapture log;
    ASSERT_TRUE(game.BootToBoard());
    EXPECT_TRUE(log.Has(bad.logged)) << log.Text();
    const auto& balloon = data::RemoteAsset<data::BalloonRiseConfigData>();
    const auto& hunt = data::RemoteAsset<data::TreasureHuntConfigData>();
    const auto& road = data::RemoteAsset<data::RewardRoadConfigData>();
    // Wrapped in std::string so that the characters are compared; two const char pointers would
    // compare addresses.
    if (std::string(bad.key) != "balloonRiseConfig") {
        EXPECT_EQ(balloon.unlockLevel, 9);
        EXPECT_FALSE(balloon.isEnable);
    } else {
        EXPECT_EQ(balloon.unlockLevel, 9) << "the rest of the document is applied";
        // A refused field does not refuse its document: in ZeroPeriod the unlock level 9 is taken,
        // while the duration of 0 is dropped and 4320 stays.
        EXPECT_EQ(balloon.duration, 3 * 24 * 60) << "the period keeps the designers' value";
    }
    if (std::string(bad.key) != "treasureHuntConfig") {
        EXPECT_EQ(hunt.unlockAt, 7);
    } else {
        // The ObjectsNestedTooDeep text has a well-formed unlockAt of 7 in front of the deep
        // member, and the default is still expected: such a document is refused whole, not applied
        // up to the fault.
        EXPECT_EQ(hunt.unlockAt, data::TreasureHuntConfigData{}.unlockAt) << "the editor's value";
    }
    // Holds in every case, also for UnknownKey, whose bad document is the reward road's own: an
    // unknown member is logged and the known ones are still applied.
    EXPECT_EQ(road.themeId, 3);
}

// The sizes keep the two limits apart. Huge pads with 1,100,000 characters, just above the
// 1,048,576 bytes of 1 MiB. The deep arrays take about 60,000 bytes and the deep objects about
// 180,000, both well below it, so only the depth check can refuse them.
INSTANTIATE_TEST_SUITE_P(
    Documents, BadDocuments,
    testing::Values(
        BadDocument{"NotJson", "treasureHuntConfig", "{\"isEnable\": tru", "treasureHuntConfig: the document is not JSON"},
        BadDocument{"WrongShape", "treasureHuntConfig", "[1, 2, 3]", "treasureHuntConfig: the document is not a JSON object"},
        BadDocument{"WrongType", "treasureHuntConfig", R"({"unlockAt":"seven"})", "treasureHuntConfig: "},
        BadDocument{"Huge", "treasureHuntConfig", R"({"isEnable":true,"pad":")" + std::string(1100000, 'x') + "\"}",
                    "over the limit of 1 MiB"},
        BadDocument{"UnknownKey", "rewardRoadConfig", R"({"themeId":3,"colour":"blue"})", "the unknown key \"colour\""},
        BadDocument{"ZeroPeriod", "balloonRiseConfig", R"({"isEnable":false,"unlockLevel":9,"duration":0})",
                    "balloonRiseConfig: duration is not a period; the editor value is kept"},
        BadDocument{"NestedTooDeep", "treasureHuntConfig", R"({"isEnable":true,"dayOfWeeks":)" + Nested(30000) + "}",
                    "treasureHuntConfig: the document is nested more than 64 levels deep; the document is not applied"},
        BadDocument{"ObjectsNestedTooDeep", "treasureHuntConfig",
                    R"({"unlockAt":7,"isEnable":)" + Nested(30000, "{\"a\":", "}") + "}",
                    "treasureHuntConfig: the document is nested more than 64 levels deep"}),
    support::CaseName{});

// Populating keeps what the document leaves out; keyed entries replace that key's whole record.
TEST_F(RemoteConfigTest, PopulatedDocumentsChangeOnlyWhatTheyHold) {
    services::remote::AdsLimitConfig limits;
    limits.liveRemoteId = "adLimitsConfig";
    // The entry names one placement and only its count, so three outcomes show at once: the count
    // becomes 1, the period of that record stays 720, and SourceRecharge, which is not named,
    // keeps 8.
    limits.Init(R"({"adLimitConfigDatas":{"HotSaleRefresh":{"maxAdCount":1}}})");
    data::AdLimitConfigData hotSale, recharge;
    ASSERT_TRUE(data::AdLimitConfigsData::Asset()->TryToGetAdLimitConfigData(economy::AdPlacement::HotSaleRefresh, hotSale));
    ASSERT_TRUE(data::AdLimitConfigsData::Asset()->TryToGetAdLimitConfigData(economy::AdPlacement::SourceRecharge, recharge));
    EXPECT_EQ(hotSale.maxAdCount, 1);
    EXPECT_EQ(hotSale.limitRefreshTime, 720) << "a zero period is not taken; the editor's stays";
    EXPECT_EQ(recharge.maxAdCount, 8);

    services::remote::EnergyPurchaseConfig energy;
    // The seeded row makes the clearing visible. This list is an exception to keeping what a
    // document leaves out: the text below does not mention it, yet it is empty afterwards, so a
    // document that omits the ladder leaves none.
    data::RemoteAsset<data::EnergyPurchaseData>().gemEnergyDatas = {{100, 20}};
    energy.Init(R"({"freeEnergyByAd":30})");
    EXPECT_TRUE(data::RemoteAsset<data::EnergyPurchaseData>().gemEnergyDatas.empty()) << "the ladder is emptied first";
    EXPECT_EQ(data::RemoteAsset<data::EnergyPurchaseData>().freeEnergyByAd, 30);

    services::remote::DeveloperDeviceIdConfig devices;
    devices.Init(R"(["a-device"])");
    EXPECT_EQ(devices.deviceIds, std::vector<std::string>{"a-device"});
    // Run on the same object to show that the earlier id does not linger. The text null is valid
    // JSON and empties the list, unlike the empty text given to GameUpdateConfig below, which
    // changes nothing.
    devices.Init("null");
    EXPECT_TRUE(devices.deviceIds.empty()) << "a missing list is an empty one";

    services::remote::BubbleSpawnConfig bubbles;
    // Seeded so that an empty list in the document can be told from a replacement: the one range
    // must survive while unlockAtLevel from the same document is taken.
    data::RemoteAsset<data::BubbleSpawnConfigData>().bubbleLimitDatas = {{1, 99, 0, 1, 1, 1}};
    bubbles.Init(R"({"bubbleLimitDatas":[], "unlockAtLevel": 4})");
    EXPECT_EQ(data::RemoteAsset<data::BubbleSpawnConfigData>().bubbleLimitDatas.size(), 1u) << "no ranges: kept";
    EXPECT_EQ(data::RemoteAsset<data::BubbleSpawnConfigData>().unlockAtLevel, 4);

    services::remote::GameUpdateConfig update;
    data::RemoteAsset<data::GameUpdateConfigData>().activeVersion = {21};
    update.Init("");
    EXPECT_EQ(data::RemoteAsset<data::GameUpdateConfigData>().activeVersion, std::vector<int>{21}) << "empty text keeps it";
}

// A fresh document replaces its target whole; a populated one with a single member changes that member alone.
TEST_F(RemoteConfigTest, FreshDocumentsReplaceAndASingleMemberChangesAlone) {
    auto& tasks = data::RemoteAsset<data::DailyTaskConfigData>();
    // Three records before and two in the document: a size of 2 rules out merging by index, which
    // would leave 3, and appending, which would give 5.
    tasks.dailyTaskDatas.resize(3);
    services::remote::DailyTaskConfig daily;
    daily.Init(R"({"isEnable":true,"dailyTaskDatas":[{"totalTimeToCompleteTaskInHour":24},{"totalTimeToCompleteTaskInHour":12}]})");
    ASSERT_EQ(tasks.dailyTaskDatas.size(), 2u);
    EXPECT_EQ(tasks.dailyTaskDatas[0].totalTimeToCompleteTaskInHour, 24);
    EXPECT_EQ(tasks.dailyTaskDatas[1].totalTimeToCompleteTaskInHour, 12);

    auto& balloon = data::RemoteAsset<data::BalloonRiseConfigData>();
    // Every field gets a value first, so a field reset to its default by Init would show. The
    // missing duration stays 72 because absence is not treated as a zero period.
    balloon = {true, 6, "2026-01-05T00:00:00", 72, 168};
    services::remote::BalloonRiseConfig rise;
    rise.Init(R"({"isEnable":false})");
    EXPECT_FALSE(balloon.isEnable);
    EXPECT_EQ(balloon.unlockLevel, 6);
    EXPECT_EQ(balloon.referenceDate, "2026-01-05T00:00:00");
    EXPECT_EQ(balloon.duration, 72);

    auto& hunt = data::RemoteAsset<data::TreasureHuntConfigData>();
    // The seeded Friday must disappear although the document says nothing about days; a populated
    // document would have kept it.
    hunt.dayOfWeeks = {platform::DayOfWeek::Friday};
    services::remote::TreasureHuntConfig treasure;
    treasure.Init(R"({"isEnable":true})");
    EXPECT_TRUE(hunt.dayOfWeeks.empty()) << "a document without days leaves no event day";
}

// An answer holding a value nested tens of thousands of levels deep is refused whole before anything walks
// it: the fetch counts as failed, with a line saying why, and start-up goes on with the default documents.
TEST_F(RemoteConfigTest, AnAnswerNestedTooDeepIsRefusedAndTheDefaultsApply) {
    // Arrays and objects are both tried, since a depth check that counted only one kind of bracket
    // would let the other through.
    for (const std::string& deep : {Nested(60000), Nested(30000, "{\"a\":", "}")}) {
        data::ResetRemoteAssets();
        support::GameHarness game;
        // Here the deep value sits in the answer itself, not inside a document's string as in
        // BadDocuments, so the outer JSON is what goes too deep. The good unlockAt of 7 beside it
        // must be lost with the rest, which is why 5 is expected below.
        game.http().Respond(services::FirebaseRemoteConfig::remoteConfigURL, 200, {},
                            R"({"treasureHuntConfig":"{\"unlockAt\":7}","adLimitsConfig":)" + deep + "}");
        support::LogCapture log;
        ASSERT_TRUE(game.BootToBoard());
        EXPECT_TRUE(log.Has("remote config: the answer is nested more than 64 levels deep; it is not applied"))
            << log.Text();
        EXPECT_EQ(data::RemoteAsset<data::TreasureHuntConfigData>().unlockAt, 5) << "the default document";
    }
}

// In a populated document a null member, keyed entry or entry field counts as absent: the asset keeps its
// value and the key is named in the log. (A fresh record would give 0 rewarded videos everywhere and bubbles
// that burst at once.)
TEST_F(RemoteConfigTest, ANullMemberOfAPopulatedDocumentKeepsTheAssetsValue) {
    support::GameHarness game;
    Json documents = Json::object();
    // The grandCondition of 2 sits next to the nulls on purpose: seeing it applied proves that the
    // nulls were skipped one by one and the document was not refused as a whole.
    documents["adLimitsConfig"] = R"({"adLimitConfigDatas":null,"adShowTime":null,"grandCondition":2})";
    documents["bubbleSpawnConfig"] = R"({"bubbleBurstTime":null,"unlockAtLevel":3})";
    game.http().Respond(services::FirebaseRemoteConfig::remoteConfigURL, 200, {}, documents.dump());
    support::LogCapture log;
    ASSERT_TRUE(game.BootToBoard());
    // A reference to the asset, not a copy, so the lookups after the second Init further down see
    // what that call changed.
    const auto& ads = *data::AdLimitConfigsData::Asset();
    EXPECT_EQ(ads.grandCondition, 2);
    EXPECT_EQ(ads.adShowTime, 15) << "the editor's value";
    data::AdLimitConfigData recharge;
    ASSERT_TRUE(ads.TryToGetAdLimitConfigData(economy::AdPlacement::SourceRecharge, recharge));
    EXPECT_EQ(recharge, (data::AdLimitConfigData{8, 360})) << "every placement keeps its caps";
    // A null map must not empty the table; all seven placements are still there.
    EXPECT_EQ(ads.adLimitConfigDatas.size(), 7u);
    const auto& bubbles = data::RemoteAsset<data::BubbleSpawnConfigData>();
    EXPECT_EQ(bubbles.bubbleBurstTime, 60) << "the board's content value";
    EXPECT_EQ(bubbles.unlockAtLevel, 3);
    for (const char* line : {"remote config adLimitsConfig: \"adLimitConfigDatas\" is null and counts as absent",
                             "remote config adLimitsConfig: \"adShowTime\" is null",
                             "remote config bubbleSpawnConfig: \"bubbleBurstTime\" is null"})
        EXPECT_TRUE(log.Has(line)) << line << " is not in the log:\n" << log.Text();

    // Inside a keyed object: a null entry keeps that key's record; a null field is as absent as a missing one.
    services::remote::AdsLimitConfig limits;
    limits.liveRemoteId = "adLimitsConfig";
    // Null at two depths. HotSaleRefresh is null as an entry and keeps its full record of 3 and
    // 720; ChestTimerSkip is null in one field, so its count becomes 4 and its period stays 360.
    limits.Init(R"({"adLimitConfigDatas":{"HotSaleRefresh":null,"ChestTimerSkip":{"maxAdCount":4,"limitRefreshTime":null}}})");
    data::AdLimitConfigData hotSale, chest;
    ASSERT_TRUE(ads.TryToGetAdLimitConfigData(economy::AdPlacement::HotSaleRefresh, hotSale));
    ASSERT_TRUE(ads.TryToGetAdLimitConfigData(economy::AdPlacement::ChestTimerSkip, chest));
    EXPECT_EQ(hotSale, (data::AdLimitConfigData{3, 720}));
    EXPECT_EQ(chest, (data::AdLimitConfigData{4, 360})) << "no period given: the editor's stays";
    // The log names the member by its dotted path from the document's root, so a null deep inside
    // an entry can be found.
    EXPECT_TRUE(log.Has("\"adLimitConfigDatas.HotSaleRefresh\" is null")) << log.Text();
    EXPECT_TRUE(log.Has("\"adLimitConfigDatas.ChestTimerSkip.limitRefreshTime\" is null")) << log.Text();
}

// A live event's document without a usable period falls back on the designers' values in content, never 0.
TEST_F(RemoteConfigTest, ALiveEventWithoutAUsablePeriodKeepsTheDesignersPeriod) {
    support::GameHarness game;
    Json documents = Json::object();
    // Zero and a negative number are both unusable periods, each refused on its own: isEnable is
    // still applied, and the two periods end at the content's 4320 and 5760.
    documents["balloonRiseConfig"] = R"({"isEnable":true,"duration":0,"eventInterval":-5})";
    documents["rewardRoadConfig"] = R"({"themeId":2})";
    game.http().Respond(services::FirebaseRemoteConfig::remoteConfigURL, 200, {}, documents.dump());
    support::LogCapture log;
    ASSERT_TRUE(game.BootToBoard());
    const auto& balloon = data::RemoteAsset<data::BalloonRiseConfigData>();
    EXPECT_TRUE(balloon.isEnable);
    EXPECT_EQ(balloon.unlockLevel, 6) << "the content's value";
    EXPECT_EQ(balloon.duration, 3 * 24 * 60);
    EXPECT_EQ(balloon.eventInterval, 4 * 24 * 60);
    EXPECT_TRUE(log.Has("balloonRiseConfig: eventInterval is not an interval; the editor value is kept")) << log.Text();
    const auto& road = data::RemoteAsset<data::RewardRoadConfigData>();
    EXPECT_EQ(road.themeId, 2);
    // The reward road's document leaves its periods and date out instead of giving bad ones, and
    // the result is the same: the content's values stand beside the new themeId of 2.
    EXPECT_EQ(road.duration, 96);
    EXPECT_EQ(road.eventInterval, 168);
    EXPECT_EQ(road.referenceDate, "2026-01-08T00:00:00");
}

}  // namespace
}  // namespace dunmere
