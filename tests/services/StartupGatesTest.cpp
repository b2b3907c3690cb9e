#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/RemoteTuning.hpp"
#include "economy/currency/XP.hpp"
#include "economy/store/LogCapture.hpp"
#include "engine/GameObject.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "frame/DataManager.hpp"
#include "frame/GameplayLoader.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/ui/GameQuitView.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "platform/Platform.hpp"
#include "services/FirebaseRemoteConfig.hpp"
#include "services/GameUpdateManager.hpp"
#include "services/RateUsManager.hpp"
#include "services/SessionManager.hpp"
#include "services/TermsOfServiceManager.hpp"
#include "services/ui/ComingSoonView.hpp"
#include "services/ui/ForceUpdateView.hpp"
#include "services/ui/NudgeUpdateView.hpp"
#include "services/ui/RateUsView.hpp"
#include "services/ui/TermsOfServiceView.hpp"
#include "support/CaseNames.hpp"
#include "support/GameHarness.hpp"
#include "support/ManagerObject.hpp"
#include "support/OfferPopups.hpp"
#include "support/TempDir.hpp"
#include "support/Tutorials.hpp"
#include "tutorial/TutorialManager.hpp"

namespace dunmere {
namespace {

using platform::Json;

template <typename V> V* GlobalView() { return frame::ui::GlobalUIManager::Instance()->GetView<V>(); }

bool StartupDone() {
    const auto* loader = frame::GameplayLoader::Instance();
    return loader && loader->IsLoaded();
}

// Every address the game hands to the desktop's opener.
struct OpenedLinks {
    std::vector<std::string> urls;
    OpenedLinks() {
        platform::Platform::SetLinks(std::make_shared<platform::Links>([this](const std::vector<std::string>& argv) {
            urls.push_back(argv.back());
            return true;
        }));
    }
};

// --- Update gate -------------------------------------------------------------------------------------------

struct UpdateCase {
    const char* name;
    const char* document;  // the remote update document as text; nullptr: none sent
    enum Gate { None, Nudge, Force } gate;
};

class UpdateGate : public testing::TestWithParam<UpdateCase> {};

// The versions of the update document decide the gate: a build not among the active versions stays behind
// the forced-update view; a nudged build shows the optional view, and start-up goes on once it is closed;
// no document, an empty or null one, or one without active versions gates nothing.
TEST_P(UpdateGate, VersionsDecideWhetherStartUpWaits) {
    const UpdateCase& c = GetParam();
    data::ResetRemoteAssets();
    support::GameHarness game;
    Json documents = Json::object();
    if (c.document) documents["gameUpdateConfig"] = c.document;
    game.http().Respond(services::FirebaseRemoteConfig::remoteConfigURL, 200, {}, documents.dump());
    OpenedLinks links;
    game.Boot();
    const bool passed = game.StepUntil(StartupDone, 900);
    auto* force = GlobalView<services::ui::ForceUpdateView>();
    auto* nudge = GlobalView<services::ui::NudgeUpdateView>();
    EXPECT_EQ(force->IsActive(), c.gate == UpdateCase::Force);
    EXPECT_EQ(nudge->IsActive(), c.gate == UpdateCase::Nudge);
    EXPECT_EQ(passed, c.gate == UpdateCase::None);
    if (c.gate != UpdateCase::None) {
        game.PressBack();
        game.Step(30);
        EXPECT_TRUE(force->IsActive() || nudge->IsActive()) << "the back key closes no gate";
    }
    if (c.gate == UpdateCase::Force) {
        force->OnUpdateClick();
        EXPECT_EQ(links.urls, std::vector<std::string>{"https://dunmere.example/app"});
        EXPECT_FALSE(game.StepUntil(StartupDone, 300));
    }
    if (c.gate == UpdateCase::Nudge) {
        nudge->OnUpdateClick();
        EXPECT_EQ(links.urls, std::vector<std::string>{"https://dunmere.example/app"});
        EXPECT_FALSE(game.StepUntil(StartupDone, 120)) << "start-up waits until the view is closed";
        game.Tap(*nudge->gameObject().FindChild("Panel/Later"));
        EXPECT_TRUE(game.StepUntil(StartupDone, 900)) << "closing the optional view lets start-up go on";
        EXPECT_FALSE(nudge->IsActive());
    }
    data::ResetRemoteAssets();
}

INSTANTIATE_TEST_SUITE_P(
    Documents, UpdateGate,
    testing::Values(UpdateCase{"Current", R"({"activeVersion":[21],"nudgeVersion":[]})", UpdateCase::None},
                    UpdateCase{"NudgedButActive", R"({"activeVersion":[20,21],"nudgeVersion":[21]})", UpdateCase::Nudge},
                    UpdateCase{"Retired", R"({"activeVersion":[22],"nudgeVersion":[]})", UpdateCase::Force},
                    UpdateCase{"RetiredAndNudged", R"({"activeVersion":[22],"nudgeVersion":[21]})", UpdateCase::Force},
                    UpdateCase{"NudgeOfAnotherBuild", R"({"activeVersion":[21,22],"nudgeVersion":[20]})", UpdateCase::None},
                    UpdateCase{"NoActiveVersions", R"({"activeVersion":[],"nudgeVersion":[21]})", UpdateCase::None},
                    UpdateCase{"EmptyDocument", "", UpdateCase::None},
                    UpdateCase{"NullDocument", "null", UpdateCase::None},
                    UpdateCase{"NoDocument", nullptr, UpdateCase::None}),
    support::CaseName{});

// --- Terms gate --------------------------------------------------------------------------------------------

// A first start waits behind the terms view, which the back key cannot close and whose links open the terms
// page; agreeing stores the agreement and start-up goes on, and the next launch passes without the view.
TEST(TermsGate, FirstStartWaitsUntilAgreedAndLaterStartsPass) {
    support::TempDir dir;
    {
        support::GameHarness::Options options;
        options.dataDir = dir.Path();
        options.termsAgreed = false;
        support::GameHarness game(options);
        OpenedLinks links;
        game.Boot();
        EXPECT_FALSE(game.StepUntil(StartupDone, 300));
        auto* terms = GlobalView<services::ui::TermsOfServiceView>();
        ASSERT_TRUE(terms->IsActive());
        game.PressBack();
        game.Step(30);
        EXPECT_TRUE(terms->IsActive()) << "the back key cannot close the terms view";
        terms->OnTermsOfServiceClick();
        terms->OnPrivacyPolicyClick();
        EXPECT_EQ(links.urls, (std::vector<std::string>{"https://dunmere.example/privacy", "https://dunmere.example/privacy"}));
        EXPECT_FALSE(game.store().HasKey(services::TermsOfServiceManager::IS_AGREE_TERMS));
        game.Tap(*terms->gameObject().FindChild("Panel/Agree"));
        ASSERT_TRUE(game.StepUntil(StartupDone, 900));
        EXPECT_EQ(game.store().GetInt(services::TermsOfServiceManager::IS_AGREE_TERMS), 1);
        EXPECT_TRUE(game.store().HasKey(services::TermsOfServiceManager::NPA_VALUE));
        EXPECT_EQ(game.store().GetInt(services::TermsOfServiceManager::NPA_VALUE, -1), 0);
    }
    support::GameHarness::Options options;
    options.dataDir = dir.Path();
    options.termsAgreed = false;
    support::GameHarness game(options);
    ASSERT_TRUE(game.BootToBoard());
    EXPECT_FALSE(GlobalView<services::ui::TermsOfServiceView>()->IsActive());
}

// --- Sessions ----------------------------------------------------------------------------------------------

struct Launch {
    platform::DateTime utc;
    int count;
    bool dayChanged, sessionChanged;
};

// Launches on one day count up from 1; the first launch of a new day starts again at 1. The very first
// launch is logged, changes the day and leaves the count at its default.
TEST(Sessions, CountLaunchesPerDeviceDay) {
    support::GameHarness game(support::GameHarness::Options{.registerScenes = false});
    game.clock().SetZone(platform::TimeSpan(2, 0, 0));
    const std::vector<Launch> launches = {
        {platform::DateTime(2026, 3, 9, 8, 0, 0), 1, true, false},
        {platform::DateTime(2026, 3, 9, 9, 30, 0), 2, false, true},
        {platform::DateTime(2026, 3, 9, 21, 59, 0), 3, false, true},
        // 22:00 UTC is midnight of the next local day.
        {platform::DateTime(2026, 3, 9, 22, 0, 0), 1, true, true},
        {platform::DateTime(2026, 3, 10, 7, 0, 0), 2, false, true},
        {platform::DateTime(2026, 3, 12, 7, 0, 0), 1, true, true},
    };
    frame::PlayerPrefsHelper::SetSaveData(true);
    for (size_t i = 0; i < launches.size(); ++i) {
        const Launch& launch = launches[i];
        game.clock().SetUtcNow(launch.utc);
        support::LogCapture log;
        // A launch is a fresh manager over the kept store.
        frame::PlayerPrefsHelper::ResetForNewStore();
        frame::PlayerPrefsHelper::SetSaveData(true);
        auto& sessions = support::AddManagerObject<services::SessionManager>(game.world(), "SessionManager",
                                                                              frame::LoadingType::Auto);
        SCOPED_TRACE(testing::Message() << "launch " << i);
        EXPECT_EQ(services::SessionManager::SessionCount(), launch.count);
        EXPECT_EQ(sessions.IsDayChanged(), launch.dayChanged);
        EXPECT_EQ(sessions.IsSessionChanged(), launch.sessionChanged);
        EXPECT_EQ(log.Has("First Session Detected."), i == 0);
        ASSERT_EQ(sessions.currentSessionID.size(), 12u);
        const platform::DateTime local = launch.utc + platform::TimeSpan(2, 0, 0);
        EXPECT_EQ(sessions.currentSessionID.substr(0, 8), services::SessionManager::MakeSessionId(local, 0).substr(0, 8));
        EXPECT_EQ(game.store().GetString(services::SessionManager::LAST_SESSION_ID), sessions.currentSessionID);
        sessions.gameObject().Destroy();
        game.Step();
    }
}

// --- Rate us -----------------------------------------------------------------------------------------------

// The popup waits for its level, shows at most once a run, never over a tutorial, and never again once
// the player has rated; its rate button stores the click and opens the store page.
TEST(RateUs, ShowsFromItsLevelOncePerRunUntilRated) {
    support::GameHarness game;
    ASSERT_TRUE(game.BootToTown());
    support::CloseOfferPopups();
    game.Step(5);
    auto* rateUs = services::RateUsManager::Instance();
    ASSERT_NE(rateUs, nullptr);
    auto* view = frame::ui::MainUIManager::Instance()->GetView<services::ui::RateUsView>();
    auto shownAfterAsking = [&] {
        rateUs->ShowRateUs(false);
        game.Step(60);
        const bool shown = view->IsActive();
        if (shown) view->OnCloseClick();
        game.Step(60);
        return shown;
    };
    EXPECT_EQ(rateUs->unlockAt, 5);
    frame::DataManager::Level()->SetValue(3);  // shown as level 4
    EXPECT_FALSE(shownAfterAsking());
    frame::DataManager::Level()->SetValue(4);
    auto* tutorials = tutorial::TutorialManager::Instance();
    support::StartWaitingTutorial(game);
    ASSERT_TRUE(tutorials->IsTutorialRunning());
    EXPECT_FALSE(shownAfterAsking()) << "not over a running tutorial";
    tutorials->ForceFullyStopTutorial();
    EXPECT_TRUE(shownAfterAsking());
    EXPECT_FALSE(shownAfterAsking()) << "once a run";

    rateUs->isRateUsShown = false;  // a later run
    OpenedLinks links;
    rateUs->ShowRateUs(false);
    game.Step(60);
    ASSERT_TRUE(view->IsActive());
    view->OnRateClick();
    game.Step(60);
    EXPECT_FALSE(view->IsActive());
    EXPECT_EQ(links.urls, std::vector<std::string>{"https://dunmere.example/app"});
    EXPECT_TRUE(services::RateUsManager::IsRateUsClicked());
    rateUs->isRateUsShown = false;
    EXPECT_FALSE(shownAfterAsking()) << "never again after rating";
}

// --- Coming soon -------------------------------------------------------------------------------------------

// Half a second after the town asks, the screen shows the document's texts; closing it flies the saucer out
// before it goes, and its exit button quits.
TEST(ComingSoon, ShowsTheDocumentsTextsAndItsExitQuits) {
    support::GameHarness game;
    ASSERT_TRUE(game.BootToBoard());
    auto* updates = services::GameUpdateManager::Instance();
    updates->gameUpdateConfigData.message = "The harbour is being built.";
    updates->gameUpdateConfigData.updateTime = "In May";
    auto* view = GlobalView<services::ui::ComingSoonView>();
    updates->ShowCommingSoonView();
    game.Step(20);
    EXPECT_FALSE(view->IsActive());
    game.Step(30);
    ASSERT_TRUE(view->IsActive());
    EXPECT_EQ(view->messageText->text(), "The harbour is being built.");
    EXPECT_EQ(view->timeText->text(), "In May");

    int quits = 0;
    frame::ui::GameQuitView::quitAction = [&] { ++quits; };
    view->OnExitClick();
    EXPECT_EQ(quits, 1);
    frame::ui::GameQuitView::quitAction = nullptr;

    game.Step(30);
    view->Hide();
    EXPECT_EQ(view->ufoAnimator->GetCurrentState().name, services::ui::ComingSoonView::UFO_OUT);
    game.Step(20);
    EXPECT_TRUE(view->IsActive()) << "the saucer is still on its way out";
    EXPECT_TRUE(game.StepUntil([&] { return !view->IsActive(); }, 60));
}

}  // namespace
}  // namespace dunmere
