/*
 * Checks how the answer to one connectivity request decides two things at start-up: whether the
 * game counts as online, and which server time the game clock starts from. Three fixture tests
 * script the replies and the network state in a small world, one puts the real curl client in
 * front of a local development server, and the last two boot the whole game. The order of steps
 * matters: TimeManager is added before InternetManager, and the URL and the reply are in place
 * before the frames that send the request.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "frame/FrameTestWorld.hpp"
#include "frame/GameplayLoader.hpp"
#include "frame/InternetManager.hpp"
#include "frame/TimeManager.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/NoInternetView.hpp"
#include "platform/CurlHttpClient.hpp"
#include "support/DevServer.hpp"
#include "support/GameHarness.hpp"

using namespace dunmere;
using frame::InternetManager;
using frame::LoadingType;
using frame::TimeManager;
using platform::DateTime;
using platform::HttpError;
using platform::HttpHeaders;

namespace {

const std::string kUrl = "http://backend.test/time";
const char* kDate = "Mon, 01 Jun 2026 10:00:00 GMT";

class InternetCheck : public ::testing::Test {
protected:
    // Returns before any frame has run, so a test can still change the manager's settings, such as
    // the interval of the watch, before the check goes out.
    InternetManager& Boot() {
        w.AddManager<TimeManager>("TimeManager", LoadingType::Auto);
        auto& im = w.AddManager<InternetManager>("InternetManager", LoadingType::Manual);
        im.netCheckURL = kUrl;
        return im;
    }
    support::FrameTestWorld w;
};

TEST_F(InternetCheck, AnswersTable) {
    struct Row {
        const char* what;
        int status;  // 0: the request fails with `error`
        HttpError error;
        HttpHeaders headers;
        bool online;
        // Empty means the clock must not have been started: the start time still equals a default
        // DateTime and nothing ticks.
        std::optional<DateTime> anchor;
    };
    const DateTime ten(2026, 6, 1, 10, 0, 0);
    // Being online and anchoring the clock are separate outcomes, as the 204 row shows. Age is
    // added to Date, so 10:00:00 with an Age of 30 anchors at 10:00:30. The range limit applies to
    // that sum: 23:59:00 on 31 December 2199 plus 3600 s lands at 00:59:00 on 1 January 2200 and
    // is refused.
    const std::vector<Row> rows = {
        {"200 with Date and Age", 200, HttpError::None, {{"Date", kDate}, {"Age", "30"}}, true, ten.AddSeconds(30)},
        {"200 with Date", 200, HttpError::None, {{"Date", kDate}}, true, ten},
        {"200 without Date", 200, HttpError::None, {}, false, std::nullopt},
        {"200 with an unreadable Date", 200, HttpError::None, {{"Date", "yesterday"}}, false, std::nullopt},
        {"200 with a negative Age", 200, HttpError::None, {{"Date", kDate}, {"Age", "-5"}}, false, std::nullopt},
        {"200 with a non-numeric Age", 200, HttpError::None, {{"Date", kDate}, {"Age", "old"}}, false, std::nullopt},
        // A clock anchored decades away would end every timer at once, or none for ever.
        {"200 with a Date in year 9999", 200, HttpError::None, {{"Date", "Fri, 31 Dec 9999 23:59:59 GMT"}}, false, std::nullopt},
        {"200 with a Date in 1999", 200, HttpError::None, {{"Date", "Fri, 31 Dec 1999 23:59:59 GMT"}}, false, std::nullopt},
        {"200 whose Age carries it past 2200", 200, HttpError::None, {{"Date", "Wed, 31 Dec 2199 23:59:00 GMT"}, {"Age", "3600"}}, false, std::nullopt},
        {"204 anchors but is offline", 204, HttpError::None, {{"Date", kDate}}, false, ten},
        {"404 is offline and moves nothing", 404, HttpError::None, {{"Date", kDate}}, false, std::nullopt},
        {"time-out", 0, HttpError::Timeout, {}, false, std::nullopt},
        {"no connection", 0, HttpError::CouldNotConnect, {}, false, std::nullopt},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // A world per row keeps the request count at one and lets a row without an anchor see a
        // default start time, although earlier rows started the clock.
        support::FrameTestWorld fresh;
        fresh.AddManager<TimeManager>("TimeManager", LoadingType::Auto);
        if (r.status)
            fresh.http->Respond(kUrl, r.status, r.headers);
        else
            fresh.http->Fail(kUrl, r.error);
        auto& im = fresh.AddManager<InternetManager>("InternetManager", LoadingType::Manual);
        im.netCheckURL = kUrl;
        fresh.world->StepFrames(4);

        // Also proves that a failed check does not repeat itself within the four frames. It is an
        // assertion that stops the test, because the next lines index the first request.
        ASSERT_EQ(fresh.http->RequestsTo(kUrl).size(), 1u);
        EXPECT_EQ(fresh.http->RequestsTo(kUrl)[0].method, platform::HttpMethod::Head);
        EXPECT_EQ(fresh.http->RequestsTo(kUrl)[0].timeout, std::chrono::milliseconds(5000));
        // The loaded flag and the view are opposites in each row: an offline answer leaves the
        // manager unloaded, which is what holds start-up back.
        EXPECT_EQ(im.IsLoaded(), r.online);
        EXPECT_EQ(im.IsNoInternetViewShown(), !r.online);
        EXPECT_EQ(TimeManager::StartTime(), r.anchor.value_or(DateTime()));
        EXPECT_EQ(TimeManager::Instance()->IsTicking(), r.anchor.has_value());
    }
}

TEST_F(InternetCheck, WithoutANetworkTheViewShowsAtOnceAndRetryGoesOn) {
    w.device->SetNetworkReachable(false);
    auto& im = Boot();
    w.world->StepFrames(3);
    EXPECT_TRUE(im.IsNoInternetViewShown());
    // Reachability is looked at before the request is made, so with no network nothing is sent and
    // there is no time-out to wait for.
    EXPECT_TRUE(w.http->Requests().empty());
    EXPECT_FALSE(im.IsLoaded());

    w.device->SetNetworkReachable(true);
    // The network and the reply must both be in place before the retry, which runs the check
    // again.
    w.http->Respond(kUrl, 200, {{"Date", kDate}});
    im.OnNoInternetRetry();
    w.world->StepFrames(2);
    EXPECT_TRUE(im.IsLoaded());
    EXPECT_FALSE(im.IsNoInternetViewShown());
    // The reply has no Age, so the recorded check time is exactly the Date header.
    EXPECT_EQ(im.LastCheckTime, DateTime(2026, 6, 1, 10, 0, 0));
}

TEST_F(InternetCheck, WatchShowsTheViewOnceWhileTheNetworkIsGoneAndRestartsAfterARetry) {
    w.http->Respond(kUrl, 200, {{"Date", kDate}});
    auto& im = Boot();
    // With an interval of 2 s, the 7 s stepped below cover the looks at 2, 4 and 6 s.
    im.internetCheckingInterval = 2;
    w.world->StepFrames(2);
    ASSERT_TRUE(im.IsLoaded());
    im.StartInternetCheckingInRepeat();
    // Taken after the start-up check, so the comparisons below count just the requests that the
    // watch or the retry adds.
    const size_t requests = w.http->Requests().size();

    w.device->SetNetworkReachable(false);
    w.StepSeconds(7);  // three intervals
    EXPECT_TRUE(im.IsNoInternetViewShown());
    EXPECT_EQ(w.http->Requests().size(), requests);  // the watch notices the network, it sends nothing

    w.device->SetNetworkReachable(true);
    im.OnNoInternetRetry();
    w.world->StepFrames(2);
    EXPECT_FALSE(im.IsNoInternetViewShown());
    // The retry sends one real request; a reachable network alone does not close the view.
    EXPECT_EQ(w.http->Requests().size(), requests + 1);
    w.StepSeconds(5);  // the watch runs again and sees the network
    EXPECT_FALSE(im.IsNoInternetViewShown());
}

TEST_F(InternetCheck, DevelopmentBackEndAnchorsTheClockAndTheTickRuns) {
    support::DevServer server;
    // Replaces the scripted client of the test world. It has to happen before the frames below, or
    // the request would go to the scripted one.
    platform::Platform::SetHttp(std::make_shared<platform::CurlHttpClient>());
    w.AddManager<TimeManager>("TimeManager", LoadingType::Auto);
    auto& im = w.AddManager<InternetManager>("InternetManager", LoadingType::Manual);
    im.netCheckURL = server.baseUrl() + "/time";
    // A real reply arrives in wall-clock time, not after a known number of frames, so the loop
    // steps and sleeps until either outcome shows. The deadline keeps a silent server from hanging
    // the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!im.IsLoaded() && !im.IsNoInternetViewShown() && std::chrono::steady_clock::now() < deadline) {
        w.world->StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(im.IsLoaded());
    // The back end's clock is this machine's clock.
    const auto realUtc = platform::DateTime::FromUnixMilliseconds(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count());
    // The tolerance is needed because an HTTP date carries whole seconds and the loop above takes
    // real time.
    EXPECT_LT((TimeManager::StartTime() - realUtc).Duration(), platform::TimeSpan(0, 1, 0));

    std::vector<DateTime> ticks;
    TimeManager::Instance()->RegisterTimerTickEvent(nullptr, "ticks", [&](DateTime t) { ticks.push_back(t); });
    w.clock->AdvanceSeconds(3);
    w.StepSeconds(3);
    // Stops here if too few ticks came, since front and back need a non-empty list.
    ASSERT_GE(ticks.size(), 3u);
    EXPECT_GT(ticks.back(), ticks.front());
}


// The refused date is handled like a missing connection: the view opens, the clock keeps its
// default start, and a later retry with a usable date completes start-up.
TEST(InternetCheckInTheGame, ServerDateAtTheEndOfTheCalendarHoldsStartUpOfflineInsteadOfAborting) {
    support::GameHarness game;
    game.http().Respond(InternetManager::defaultNetCheckURL, 200, {{"Date", "Fri, 31 Dec 9999 23:59:59 GMT"}});
    game.Boot();
    game.Step(30);
    auto* view = frame::ui::GlobalUIManager::Instance()->GetView<frame::ui::NoInternetView>();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->IsActive());
    EXPECT_EQ(TimeManager::StartTime(), DateTime());

    // The harness clock supplies the Date, so the start time can be compared with that same clock
    // at the end.
    game.http().Respond(InternetManager::defaultNetCheckURL, 200, {{"Date", game.clock().UtcNow().ToHttpDate()}});
    InternetManager::Instance()->OnNoInternetRetry();
    // The loader does not exist until start-up gets that far, so the condition tests the pointer
    // before asking whether it is loaded.
    EXPECT_TRUE(game.StepUntil([] {
        auto* loader = frame::GameplayLoader::Instance();
        return loader && loader->IsLoaded();
    }));
    EXPECT_LT((TimeManager::StartTime() - game.clock().UtcNow()).Duration(), platform::TimeSpan(0, 1, 0));
}

TEST(InternetCheckInTheGame, StartUpWaitsBehindTheNoInternetViewUntilARetrySucceeds) {
    support::GameHarness game;
    game.http().Fail(InternetManager::defaultNetCheckURL, HttpError::CouldNotConnect);
    game.Boot();
    game.Step(30);
    auto* view = frame::ui::GlobalUIManager::Instance()->GetView<frame::ui::NoInternetView>();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->IsActive());
    // Start-up stops before the gameplay loader is even created, so nothing behind the view can
    // run on an unset clock.
    EXPECT_FALSE(frame::GameplayLoader::Instance());

    game.http().Respond(InternetManager::defaultNetCheckURL, 200, {{"Date", game.clock().UtcNow().ToHttpDate()}});
    InternetManager::Instance()->OnNoInternetRetry();
    EXPECT_TRUE(game.StepUntil([] {
        auto* loader = frame::GameplayLoader::Instance();
        return loader && loader->IsLoaded();
    }));
    // The same view object is asked again: the successful retry closes it, and the clock is then
    // running.
    EXPECT_FALSE(view->IsActive());
    EXPECT_TRUE(TimeManager::Instance()->IsTicking());
}

}  // namespace
