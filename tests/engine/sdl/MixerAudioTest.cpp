/*
 * Checks how audio event names turn into sound: by file lookup, by a placeholder tone or by a
 * rendered design. The fixture builds a small content tree on disk for the tests that need one.
 * Expectations about playing are compared with ok(), so they hold whether or not a device opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/sdl/MixerAudio.hpp"

using namespace dunmere::engine;
using namespace dunmere::engine::sdl;
namespace fs = std::filesystem;

namespace {

class MixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at once out of each other's
        // files.
        root = fs::temp_directory_path() / ("dunmere-audio-" + std::to_string(::getpid()));
        fs::create_directories(root / "content/sounds/UI");
        const auto wav = MixerAudio::PlaceholderWav("x", false);
        // Click.wav lies under content/sounds, while secret.wav lies beside content and must never
        // be found through it.
        for (const fs::path& p : {root / "content/sounds/UI/Click.wav", root / "secret.wav"})
            std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(wav.data()), long(wav.size()));
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(MixerAudioTest, EventsFindTheirFilesAndNothingOutside) {
    MixerAudio audio((root / "content").string());
    EXPECT_EQ(audio.FileFor("event:/UI/Click"), (root / "content/sounds/UI/Click.wav").string());
    EXPECT_EQ(audio.FileFor("event:/../secret"), "");
    // Two steps up from content/sounds lead to secret.wav, which exists, so the empty answer is a
    // refusal and not a missing file.
    EXPECT_EQ(audio.FileFor("../../secret"), "");
    // Joining an absolute path with std::filesystem drops the base in front of it, so this form
    // needs its own check.
    EXPECT_EQ(audio.FileFor((root / "secret").string()), "");
    EXPECT_EQ(audio.FileFor("event:/UI/Missing"), "");
}

TEST_F(MixerAudioTest, PlaceholderTonesDifferByName) {
    const auto a = MixerAudio::PlaceholderWav("event:/UI/Click", false);
    const auto b = MixerAudio::PlaceholderWav("event:/Board/Merge", false);
    // A plain PCM WAV header takes 44 bytes, so anything longer carries samples.
    ASSERT_GT(a.size(), 44u);
    EXPECT_EQ(std::string(a.begin(), a.begin() + 4), "RIFF");
    EXPECT_NE(a, b);
    EXPECT_EQ(a, MixerAudio::PlaceholderWav("event:/UI/Click", false));
    EXPECT_GT(MixerAudio::PlaceholderWav("m", true).size(), a.size());
}

TEST_F(MixerAudioTest, PlaysAndMutesBusesOnWhateverDeviceOpens) {
    // Under the dummy driver the mixer may open or not; either way nothing may fail.
    MixerAudio audio((root / "content").string());
    audio.SetBusMuted(SfxBus, true);
    EXPECT_TRUE(audio.IsBusMuted(SfxBus));
    EXPECT_FALSE(audio.IsBusMuted(MusicBus));
    EXPECT_FALSE(audio.Play("event:/UI/Click", SfxBus, false));  // muted: nothing plays
    audio.SetBusMuted(SfxBus, false);
    const auto click = audio.Play("event:/UI/Click", SfxBus, false);
    const auto music = audio.Play("event:/Music/Theme", MusicBus, true);
    audio.Define("event:/UI/Designed", SfxrParams{});  // no file: its design is rendered and played
    // Play's result converts to false when nothing started, which is the expected answer when ok()
    // is false.
    EXPECT_EQ(bool(audio.Play("event:/UI/Designed", SfxBus, false)), audio.ok());
    EXPECT_EQ(bool(click), audio.ok());
    EXPECT_EQ(bool(music), audio.ok());
    audio.SetSuspended(true);
    audio.SetSuspended(false);
    audio.Stop(click);
    audio.Stop(music);
    // This id was made up here and not returned by Play; stopping it must do no harm.
    audio.Stop(AudioEventInstance{12345});
}

TEST(DesignRenderer, GivesEachDesignRenderedOnceWhetherItsWorkerGotThereFirstOrNot) {
    SfxrParams low, high;
    low.baseFreq = 0.2;
    high.baseFreq = 0.6;
    // Rendering must be repeatable, because Take is compared byte for byte with these.
    const auto lowWav = EncodeWav(RenderEffect(low), SynthRate);
    const auto highWav = EncodeWav(RenderEffect(high), SynthRate);
    DesignRenderer renderer;
    renderer.Add("a", low);
    renderer.Add("b", low);
    renderer.Add("b", high);  // given again: the later design is the one
    // The pause lets the worker finish some, all or none of the designs; the expectations below
    // hold in each case.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(renderer.Take("b"), highWav);
    EXPECT_EQ(renderer.Take("a"), lowWav);
    EXPECT_EQ(renderer.Take("a"), std::nullopt);  // taken
    EXPECT_EQ(renderer.Take("c"), std::nullopt);
    for (int i = 0; i < 20; ++i) renderer.Add("d" + std::to_string(i), high);  // dropped unrendered at the end
}

TEST(CreateAudioBackend, DummyDriverMeansRecordedSound) {
    auto backend = CreateAudioBackend(DUNMERE_CONTENT_DIR);
    EXPECT_NE(dynamic_cast<RecordingAudio*>(backend.get()), nullptr);
}

}  // namespace
