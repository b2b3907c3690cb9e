/*
 * Drives the sound and haptic managers against a harness that records what is played, stopped,
 * defined and vibrated, so the tests compare lists instead of listening. The sound tests each
 * build their own small table, and the event picked for a kind depends on that table's order.
 * Saved settings live in a temporary directory that outlasts the harness, which lets one test
 * close the game and start another on the same store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "frame/HapticFeedbackManager.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/SoundManager.hpp"
#include "support/GameHarness.hpp"
#include "support/TempDir.hpp"

using namespace dunmere;
using frame::SFXType;

namespace {

// Leaves the design unset, so the manager has nothing to define for such an event unless a test
// adds one.
frame::FmodSoundEvent Event(const std::string& name, SFXType type, const char* bus = engine::SfxBus) {
    frame::FmodSoundEvent e;
    e.eventName = name;
    e.sfxType = type;
    e.bus = bus;
    return e;
}

class SoundAndHaptics : public ::testing::Test {
protected:
    // The object is made inactive first because the manager reads its table when it wakes: the
    // table has to be in place before SetActive(true), or the designs in it would be missed.
    frame::SoundManager& StartSound(std::vector<frame::FmodSoundEvent> table) {
        auto* g = game->world().PersistentScene().CreateGameObject("SoundManager");
        g->SetActive(false);
        auto& sound = g->AddComponent<frame::SoundManager>();
        sound.listFmodSoundEvents = std::move(table);
        g->SetActive(true);
        return sound;
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& p : game->audio().played) names.push_back(p.eventName);
        return names;
    }
    // Declared before the harness and so destroyed after it, since members go in reverse order;
    // the directory has to exist as long as the game is open.
    support::TempDir dataDir;
    std::unique_ptr<support::GameHarness> game =
        std::make_unique<support::GameHarness>(support::GameHarness::Options{dataDir.Path(), false});
};

TEST_F(SoundAndHaptics, KindsPlayTheirFirstEventAndOneInstanceRestarts) {
    // Two events share a kind on purpose: the first in table order is taken, so "second" must not
    // be heard.
    auto& sound = StartSound({Event("first", SFXType::ButtonClick), Event("second", SFXType::ButtonClick),
                              Event("music", SFXType::MusicMeta, engine::MusicBus)});
    sound.Play(SFXType::ButtonClick);
    sound.Play(SFXType::ButtonClick);
    sound.Play(SFXType::ChestOpen);      // no event of that kind: nothing
    sound.StopSound(SFXType::ChestOpen);
    EXPECT_EQ(Played(), (std::vector<std::string>{"first", "first"}));
    EXPECT_EQ(game->audio().stopped.size(), 1u);  // the second play restarted the first instance

    sound.isSoundOn = false;  // the master switch: nothing plays or stops
    sound.Play(SFXType::MusicMeta);
    sound.StopSound(SFXType::ButtonClick);
    // Both counts stand where they were before the switch went off: two plays and one stop.
    EXPECT_EQ(Played().size(), 2u);
    EXPECT_EQ(game->audio().stopped.size(), 1u);
}

TEST_F(SoundAndHaptics, EachDesignedEventIsGivenItsDesignWhenTheManagerWakes) {
    auto designed = Event("designed", SFXType::ButtonClick);
    designed.design = engine::SfxrParams{};
    StartSound({Event("plain", SFXType::ChestOpen), designed});
    EXPECT_EQ(game->audio().defined, (std::vector<std::string>{"designed"}));
}

TEST_F(SoundAndHaptics, MergeSoundFollowsTheTierAndFallsBackToTheTopOne) {
    std::vector<frame::FmodSoundEvent> table;
    // The tier kinds are walked in two runs, so nothing here relies on MergeTier_9 directly
    // following MergeTier_8 in the enum. In the second run MergeTier_11 gives 2 + 9, hence "m11".
    for (int k = int(SFXType::MergeTier_1); k <= int(SFXType::MergeTier_8); ++k)
        table.push_back(Event("m" + std::to_string(k - int(SFXType::MergeTier_1) + 1), SFXType(k)));
    for (int k = int(SFXType::MergeTier_9); k <= int(SFXType::MergeTier_12); ++k)
        table.push_back(Event("m" + std::to_string(k - int(SFXType::MergeTier_9) + 9), SFXType(k)));
    auto& sound = StartSound(std::move(table));
    // The last three tiers lie outside 1 to 12, above and below, and all of them get "m12"; a tier
    // of 0 is not raised to 1.
    for (int tier : {1, 8, 9, 11, 12, 15, 0, -3}) sound.PlayMergeSFX(tier);
    EXPECT_EQ(Played(), (std::vector<std::string>{"m1", "m8", "m9", "m11", "m12", "m12", "m12", "m12"}));
}

TEST_F(SoundAndHaptics, MusicSwitchMutesItsBusAndIsRememberedAtTheNextStart) {
    frame::PlayerPrefsHelper::SetSaveData(true);
    auto& sound = StartSound({});
    EXPECT_FALSE(game->audio().IsBusMuted(engine::MusicBus));
    // The default of -1 tells a key that was not written from a stored 0.
    EXPECT_EQ(game->store().GetInt("Music", -1), 1);  // written back at the first start
    sound.SetMusicVolume(false);
    EXPECT_TRUE(game->audio().IsBusMuted(engine::MusicBus));
    EXPECT_FALSE(game->audio().IsBusMuted(engine::SfxBus));
    EXPECT_EQ(game->store().GetInt("Music", -1), 0);

    // Reset comes first because a plain assignment would build the second game while the first was
    // still open on the same directory.
    game.reset();  // the game is closed and started again on the same store
    game = std::make_unique<support::GameHarness>(support::GameHarness::Options{dataDir.Path(), false});
    StartSound({});
    // Nobody called SetMusicVolume on this second game, so the mute can only come from the stored
    // 0.
    EXPECT_TRUE(game->audio().IsBusMuted(engine::MusicBus));
    EXPECT_FALSE(game->audio().IsBusMuted(engine::SfxBus));
}

TEST_F(SoundAndHaptics, VibratesTheContentLengthsOnlyWhenSwitchedOn) {
    auto* g = game->world().PersistentScene().CreateGameObject("Haptics");
    auto& haptics = g->AddComponent<frame::HapticFeedbackManager>();
    // The lengths are read from the game's own content table, so the numbers expected at the end
    // change with that file.
    haptics.LoadLengths(std::filesystem::path(DUNMERE_CONTENT_DIR) / frame::HapticFeedbackManager::VIBRATION_TABLE);
    haptics.HeavyFeedback();  // off on a first run
    EXPECT_TRUE(game->vibrations().empty());
    frame::HapticFeedbackManager::SetIsVibrationOn(true);
    haptics.LightFeedback();
    haptics.MediumFeedback();
    haptics.HeavyFeedback();
    // Three entries and not four: the call refused while the switch was off is not made up for
    // later.
    EXPECT_EQ(game->vibrations(), (std::vector<int64_t>{20, 40, 80}));
}

}  // namespace
