/*
 * Runs the built game as a separate process through the shell and judges it by exit code, log
 * output and the files it leaves. Each test has its own temporary folder, made in SetUp and
 * removed in TearDown. Exit code 0 stands for success, 2 for bad arguments and 1 for a screenshot
 * that cannot be written.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class DunmereBinary : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("dunmere-bin-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left behind.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the game with arguments; returns its exit code. Output goes to a log file in the folder.
    int Run(const std::string& args) {
        // The dummy drivers let SDL start without a display or sound device. The redirection
        // empties the log at each run, so Output shows just the latest one.
        const std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + DUNMERE_GAME_BINARY + "' " + args + " > '" +
                                (dir / "out.log").string() + "' 2>&1";
        const int status = std::system(cmd.c_str());
        // A command that did not exit normally gives -1, which matches none of the expected codes.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Output() {
        std::ifstream in(dir / "out.log");
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Quoted for the shell command line; code that opens a file itself uses `dir / name` without
    // the quotes.
    std::string Path(const std::string& name) { return "'" + (dir / name).string() + "'"; }

    fs::path dir;
};

TEST_F(DunmereBinary, HeadlessScreenshotIsAPictureOfTheLastFrame) {
    {
        std::ofstream bad(dir / "broken.json");
        bad << "{ not json";
    }
    struct Row {
        std::string extra;
        int width, height;
    };
    const Row rows[] = {
        {"", 540, 960},
        {"--size 270x480", 270, 480},
        {"--config " + Path("broken.json"), 540, 960},  // a bad configuration falls back to the defaults
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.extra);
        // Without this a row that wrote no picture could pass on the one left by the row before.
        fs::remove(dir / "shot.png");
        ASSERT_EQ(Run("--headless --frames 3 --screenshot " + Path("shot.png") + " --data-dir " + Path("data") + " " +
                      row.extra),
                  0)
            << Output();
        SDL_Surface* shot = IMG_Load((dir / "shot.png").c_str());
        ASSERT_NE(shot, nullptr) << IMG_GetError();
        EXPECT_EQ(shot->w, row.width);
        EXPECT_EQ(shot->h, row.height);
        SDL_FreeSurface(shot);
        EXPECT_TRUE(fs::is_directory(dir / "data"));
    }
}

TEST_F(DunmereBinary, BadFlagsExitWithAMessage) {
    // Covers an unknown flag, missing values, zero and non-numeric counts, half a size, a value on
    // a switch, a stray word and malformed taps, including a negative coordinate.
    const char* rows[] = {"--bogus", "--frames", "--frames 0", "--frames ten", "--size 540", "--screenshot",
                          "--headless=yes", "extra", "--tap 5", "--tap 5:10", "--tap five:10,20", "--tap 5:10,-2"};
    for (const char* args : rows) {
        SCOPED_TRACE(args);
        EXPECT_EQ(Run(std::string("--headless --data-dir ") + Path("data") + " " + args), 2);
        EXPECT_NE(Output().find("dunmere: "), std::string::npos) << Output();
    }
    EXPECT_EQ(Run("--help"), 0);
    EXPECT_NE(Output().find("--screenshot"), std::string::npos);
}

TEST_F(DunmereBinary, UnwritableScreenshotFails) {
    // The parent folders do not exist. The arguments themselves are well formed, hence 1 and not
    // 2.
    EXPECT_EQ(Run("--headless --frames 1 --data-dir " + Path("data") + " --screenshot " + Path("no/such/dir/x.png")), 1);
}

}  // namespace
