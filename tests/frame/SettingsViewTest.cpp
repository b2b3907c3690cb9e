/*
 * Works the settings popup in a booted game, mostly by tapping buttons and stepping frames, and
 * reads the outcome from the drawn switches, the audio buses, the vibration list and the store.
 * OpenSettings is the common way in, and Press and Drawn handle the four switches. Tests about a
 * restart run two games one after the other on the same data directory, so what the second shows
 * must have been saved by the first. Links and name entries run as tables of cases.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/DataManager.hpp"
#include "frame/HapticFeedbackManager.hpp"
#include "frame/PlayerData.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/SoundManager.hpp"
#include "frame/SwitchDefaults.hpp"
#include "frame/ui/GameQuitView.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/ui/SettingToggleView.hpp"
#include "frame/ui/SettingsView.hpp"
#include "frame/ui/ToastMessageView.hpp"
#include "frame/util/Constants.hpp"
#include "platform/Links.hpp"
#include "platform/Platform.hpp"
#include "services/LocalNotificationManager.hpp"
#include "support/CaseNames.hpp"
#include "support/GameHarness.hpp"
#include "support/TempDir.hpp"

using namespace dunmere;
using frame::ui::SettingsView;

namespace {

// Boots to the board, walks to the town and opens the settings popup with the home view's button.
SettingsView& OpenSettings(support::GameHarness& game) {
    // GoogleTest allows ASSERT only in functions that return void, so a failed step here is
    // reported and the function goes on.
    EXPECT_TRUE(game.BootToTown());
    auto& settings = *frame::ui::MainUIManager::Instance()->GetView<SettingsView>();
    auto* home = frame::ui::MainUIManager::Instance()->GetView<frame::ui::HomeView>();
    game.Tap(*home->gameObject().FindChild("SettingsButton"));
    // Opening takes some frames; waiting for canHide hands the caller a popup that can be closed
    // straight away.
    EXPECT_TRUE(game.StepUntil([&] { return settings.canHide; }, 60));
    return settings;
}

// Taps whichever face of the switch is drawn.
void Press(support::GameHarness& game, frame::ui::SettingToggleView& toggle) {
    // The two faces are separate buttons, so the one to tap is chosen from what is drawn now. The
    // same call therefore turns a switch on or off.
    game.Tap(toggle.IsDrawnOn() ? *toggle.onButton : *toggle.offButton);
    game.Step();
}

// The order is effects, music, notifications, haptics, and the expected vectors in the tests
// depend on it: {true, true, true, false} means that only haptics are off.
std::vector<bool> Drawn(const SettingsView& s) {
    return {s.toggleViewSfx->IsDrawnOn(), s.toggleViewMusic->IsDrawnOn(), s.toggleNotification->IsDrawnOn(),
            s.toogleHaptic->IsDrawnOn()};
}

TEST(SettingsView, SwitchesApplyAtOnceAndSurviveARestart) {
    support::TempDir dir;
    {
        // The inner scope ends this game before the next one opens the same directory, while dir
        // outlives both.
        support::GameHarness game({.dataDir = dir.Path()});
        SettingsView& settings = OpenSettings(game);
        EXPECT_EQ(Drawn(settings), (std::vector<bool>{true, true, true, false})) << "the first run's defaults";

        for (auto* toggle : {settings.toggleViewSfx.Get(), settings.toggleViewMusic.Get(),
                             settings.toggleNotification.Get(), settings.toogleHaptic.Get()})
            Press(game, *toggle);
        EXPECT_EQ(Drawn(settings), (std::vector<bool>{false, false, false, true}));
        EXPECT_TRUE(game.audio().IsBusMuted(engine::SfxBus));
        EXPECT_TRUE(game.audio().IsBusMuted(engine::MusicBus));
        // Only the growth of the list is checked, so vibrations from earlier taps do not matter.
        const size_t before = game.vibrations().size();
        frame::HapticFeedbackManager::Instance()->LightFeedback();
        EXPECT_EQ(game.vibrations().size(), before + 1) << "haptics are on from the press";
        game.Step(2);
    }
    support::GameHarness again({.dataDir = dir.Path()});
    // The default of -1 tells a key that was not saved from a saved 0.
    EXPECT_EQ(again.store().GetInt("Sound", -1), 0);
    EXPECT_EQ(again.store().GetInt("Music", -1), 0);
    EXPECT_EQ(again.store().GetInt("isNotificationOn", -1), 0);
    EXPECT_EQ(again.store().GetInt("Vibration", -1), 1);
    SettingsView& settings = OpenSettings(again);
    // Nothing has been pressed in this second game, so the muted buses come from the stored
    // values.
    EXPECT_TRUE(again.audio().IsBusMuted(engine::SfxBus));
    EXPECT_TRUE(again.audio().IsBusMuted(engine::MusicBus));
    EXPECT_EQ(Drawn(settings), (std::vector<bool>{false, false, false, true}));
}

// A first run takes its switches from the designers' content, reaching the buses and haptics at once.
TEST(SettingsView, AFirstRunStartsWithTheSwitchesTheContentNames) {
    support::TempDir content;
    // The whole content is copied so that the game finds everything else unchanged, and only the
    // copy's switches file is rewritten.
    std::filesystem::copy(DUNMERE_CONTENT_DIR, content.Path(), std::filesystem::copy_options::recursive);
    std::ofstream(content.Path() / frame::SWITCHES_CONTENT, std::ios::trunc)
        << R"({"sound": false, "music": false, "notifications": false, "vibration": true})";
    support::GameHarness game;
    // The path must point at the copy before OpenSettings boots the game, because a first run
    // takes its switches from the content.
    platform::Platform::Paths().SetContentDir(content.Path());
    SettingsView& settings = OpenSettings(game);
    // All four values are the reverse of the usual first-run defaults, so a switch that ignored
    // the file would show here.
    EXPECT_EQ(Drawn(settings), (std::vector<bool>{false, false, false, true}));
    EXPECT_TRUE(game.audio().IsBusMuted(engine::SfxBus));
    EXPECT_TRUE(game.audio().IsBusMuted(engine::MusicBus));
    const size_t before = game.vibrations().size();
    frame::HapticFeedbackManager::Instance()->LightFeedback();
    EXPECT_EQ(game.vibrations().size(), before + 1);
}

// The popup keeps no copy of the switches: what changed while it was closed, through the owners or in
// the saved settings themselves, is what it draws when it opens again.
TEST(SettingsView, ReopenedItShowsSwitchesChangedWhileItWasClosed) {
    support::GameHarness game;
    SettingsView& settings = OpenSettings(game);
    EXPECT_EQ(Drawn(settings), (std::vector<bool>{true, true, true, false}));
    settings.Hide();
    // Hiding takes some frames too, and the changes below have to fall while the popup is closed.
    ASSERT_TRUE(game.StepUntil([&] { return !settings.IsActive(); }, 60));

    frame::SoundManager::Instance()->SetSFXVolume(false);
    frame::SoundManager::Instance()->SetMusicVolume(false);
    services::LocalNotificationManager::SetNotificationStatus(false);
    // Haptics are changed by writing the key directly, while the three switches above go through
    // their owners.
    frame::PlayerPrefsHelper::SetInt(frame::HapticFeedbackManager::VIBRATION_KEY, 1);
    game.Step();

    auto* home = frame::ui::MainUIManager::Instance()->GetView<frame::ui::HomeView>();
    game.Tap(*home->gameObject().FindChild("SettingsButton"));
    ASSERT_TRUE(game.StepUntil([&] { return settings.canHide; }, 60));
    EXPECT_EQ(Drawn(settings), (std::vector<bool>{false, false, false, true}));

    // And a press starts from what it found: the sound switch turns the effects back on.
    ASSERT_TRUE(game.audio().IsBusMuted(engine::SfxBus));
    // Had the popup remembered the effects as on, this press would have switched them off and the
    // bus would have stayed muted.
    Press(game, *settings.toggleViewSfx);
    EXPECT_TRUE(settings.toggleViewSfx->IsDrawnOn());
    EXPECT_TRUE(frame::SoundManager::IsSoundOn());
    EXPECT_FALSE(game.audio().IsBusMuted(engine::SfxBus));
}

// The four features still to come each say "Coming Soon!" where the player is looking: the toast stands
// inside the panel, centred on it, in the tapped button's row, and stays long enough to be read.
TEST(SettingsView, FeaturesStillToComeSayComingSoonInThePanelAtTheTappedRow) {
    support::GameHarness game;
    SettingsView& settings = OpenSettings(game);
    // Asking for the pool gives the toast objects themselves, so the test can follow one toast
    // from its rise until it is gone.
    const auto& pool = frame::ui::MainUIManager::Instance()->GetView<frame::ui::ToastMessageView>()->Pool(
        frame::ui::StyleType::Default);
    ASSERT_FALSE(pool.empty());
    for (engine::ui::RectTransform* button : {settings.languageBtnTransform.Get(), settings.saveProgressBtnTransform.Get(),
                                              settings.communityBtnTransform.Get(), settings.moreGamesBtnTransform.Get()}) {
        const std::string name = button->gameObject().name();
        // The button's direct parent is taken as the panel, so the checks below rest on the
        // buttons staying its immediate children.
        auto* panel = engine::ui::RectTransform::Of(*button->gameObject().parent());
        game.Tap(button->gameObject());
        game.Step(2);
        // The same first toast serves each of the four buttons, because the loop at the end of a
        // round waits until it has gone.
        engine::GameObject& toast = *pool[0];
        ASSERT_TRUE(toast.activeInHierarchy()) << name;
        EXPECT_EQ(toast.GetComponentInChildren<engine::ui::Text>(true)->text(), SettingsView::COMING_SOON);
        // Counts frames since the tap, starting with the two already stepped.
        int shownFrames = 2;
        game.Step(30);  // risen
        shownFrames += 30;
        // Corner 0 is the bottom left, 1 the top left and 2 the top right. So x is compared
        // between corners 0 and 2, and y between corners 0 and 1.
        const auto plate = engine::ui::RectTransform::Of(toast)->GetWorldCorners();
        const auto frame = panel->GetWorldCorners();
        const auto row = button->GetWorldCorners();
        EXPECT_NEAR((plate[0].x + plate[2].x) / 2, (frame[0].x + frame[2].x) / 2, 1e-3) << name << ": centred on the panel";
        EXPECT_GE(plate[0].x, frame[0].x) << name << ": inside the panel";
        EXPECT_LE(plate[2].x, frame[2].x) << name << ": inside the panel";
        const float middle = (plate[0].y + plate[1].y) / 2;
        EXPECT_GT(middle, row[0].y) << name << ": in the tapped button's row";
        EXPECT_LT(middle, row[1].y) << name << ": in the tapped button's row";
        // The limit of 600 ends the loop even if the toast stays up; the upper bound below then
        // fails instead of the test hanging.
        while (toast.activeSelf() && shownFrames < 600) {
            game.Step();
            ++shownFrames;
        }
        // The bounds assume 60 frames a second: 90 frames are 1.5 seconds and 120 are 2 seconds.
        EXPECT_GE(shownFrames, 90) << name << ": on screen for at least 1.5 s";
        EXPECT_LE(shownFrames, 120) << name << ": gone within 2 s";
    }
    EXPECT_TRUE(settings.IsActive());
}

// A fresh player has no id yet: the popup shows no id line instead of a placeholder; a known id is shown.
TEST(SettingsView, TheIdLineShowsThePlayersIdOrNothingWhileThereIsNone) {
    {
        support::GameHarness game;
        SettingsView& settings = OpenSettings(game);
        EXPECT_FALSE(settings.userIdText->gameObject().activeInHierarchy());
        // The hidden text is checked as well, so a placeholder cannot sit there and appear if the
        // line is switched on.
        EXPECT_EQ(settings.userIdText->text().find("NONE"), std::string::npos);
    }
    support::TempDir dir;
    {
        support::GameHarness game({.dataDir = dir.Path()});
        ASSERT_TRUE(game.BootToBoard());
        // The id is set in the record and saved by hand; the second game can know it only by
        // reading it back from the directory.
        frame::DataManager::PlayerData().userId = "P-7731";
        frame::DataManager::Instance()->SavePlayerData();
        game.Step(2);
    }
    support::GameHarness again({.dataDir = dir.Path()});
    SettingsView& settings = OpenSettings(again);
    EXPECT_TRUE(settings.userIdText->gameObject().activeInHierarchy());
    EXPECT_EQ(settings.userIdText->text(), "USER ID: P-7731");
}

TEST(SettingsView, TheBackKeyClosesSettingsThenOffersQuitThenClosesIt) {
    support::GameHarness game;
    SettingsView& settings = OpenSettings(game);
    auto& quit = *frame::ui::GlobalUIManager::Instance()->GetView<frame::ui::GameQuitView>();
    int quits = 0;
    // The action is static and refers to the local counter, so it has to be cleared before the
    // test returns.
    frame::ui::GameQuitView::quitAction = [&] { ++quits; };

    game.PressBack();
    // The frames let the closing finish, so the next press meets a settled screen and not a view
    // on its way out.
    game.Step(40);
    EXPECT_FALSE(settings.IsActive());
    EXPECT_FALSE(quit.IsActive()) << "one press closes one view";

    game.PressBack();
    game.Step(40);
    EXPECT_TRUE(quit.IsActive());
    game.PressBack();
    game.Step(40);
    EXPECT_FALSE(quit.IsActive());
    // Leaving the quit view with the back key counts as declining, so the quit action must not
    // have run.
    EXPECT_EQ(quits, 0);
    frame::ui::GameQuitView::quitAction = nullptr;
}

struct LinkCase {
    const char* name;
    // A pointer to the click handler: the case calls it directly on the popup and does not tap a
    // button.
    void (SettingsView::*press)();
    std::string opened;
    // False for the rating link, whose handler also closes the popup.
    bool settingsStayOpen;
};

class SettingsLinks : public ::testing::TestWithParam<LinkCase> {};

// Each link reaches the opener as one argument of an argument vector.
TEST_P(SettingsLinks, OpenThroughTheLinkOpener) {
    const LinkCase& c = GetParam();
    support::GameHarness game;
    SettingsView& settings = OpenSettings(game);
    std::vector<std::vector<std::string>> launched;
    // This opener only records its arguments and reports success, so no browser or mail program
    // starts during the test. It is put in place after the popup is open and before the handler
    // runs.
    platform::Platform::SetLinks(std::make_shared<platform::Links>([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    }));
    (settings.*c.press)();
    // Gives the popup time to close where it should, and a second launch time to show up in the
    // count.
    game.Step(30);
    ASSERT_EQ(launched.size(), 1u);
    // The whole vector is compared, so an extra argument or a split address would fail.
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", c.opened}));
    EXPECT_EQ(settings.IsActive(), c.settingsStayOpen);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, SettingsLinks,
    ::testing::Values(LinkCase{"Help", &SettingsView::OnHelpClick,
                               "mailto:support@dunmere.example?subject=Dunmere%20Feedback%20", true},
                      LinkCase{"Privacy", &SettingsView::OnPrivacyPolicyClick, "https://dunmere.example/privacy", true},
                      LinkCase{"RateUs", &SettingsView::OnRateUsClick, "https://dunmere.example/app", false}),
    support::CaseName{});

struct NameCase {
    const char* name;
    // An empty kept means that the name from before the edit is expected to stay.
    std::string typed, kept;
};

class SettingsName : public ::testing::TestWithParam<NameCase> {};

// The name is edited in place; an empty entry keeps the old one; either way the record is saved, and a
// name with quotes and backslashes reads back whole.
TEST_P(SettingsName, EndingTheEditSavesTheName) {
    const NameCase& c = GetParam();
    support::GameHarness game;
    SettingsView& settings = OpenSettings(game);
    // A copy and not a reference, since the edit changes the record this value is compared with.
    const std::string old = frame::DataManager::PlayerData().userName;
    settings.OnEditUsernameClick();
    auto& field = *settings.usernameInputField;
    EXPECT_TRUE(field.gameObject().activeSelf());
    EXPECT_FALSE(settings.usernameText->gameObject().activeSelf());
    EXPECT_EQ(field.text(), old);

    field.SetText(c.typed);
    // Ending the input is what commits the name: the label returns, the field hides and the record
    // is saved.
    field.DeactivateInputField();
    game.Step(2);
    const std::string expected = c.kept.empty() ? old : c.kept;
    EXPECT_EQ(settings.usernameText->text(), expected);
    EXPECT_TRUE(settings.usernameText->gameObject().activeSelf());
    EXPECT_FALSE(field.gameObject().activeSelf());
    // Read from the store and parsed again, so the check covers the escaping in the saved JSON and
    // not just the name in memory.
    auto saved = frame::PlayerData::FromJson(game.store().GetString(frame::PrefsConstant::PlayerData));
    // The parse can come back empty, and the result is dereferenced next, so the test has to stop
    // here in that case.
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->userName, expected);
}

// The quoted entry ends in a backslash, which in JSON lands right before the closing quote; left
// unescaped, it would swallow that quote and spoil the record.
INSTANTIATE_TEST_SUITE_P(Entries, SettingsName,
                         ::testing::Values(NameCase{"Plain", "Mara", "Mara"}, NameCase{"Empty", "", ""},
                                           NameCase{"Quoted", "Mo \"the\" \\Bold\\", "Mo \"the\" \\Bold\\"}),
                         support::CaseName{});

}  // namespace
