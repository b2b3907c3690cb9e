/*
 * Checks how the default data folder follows the environment and how silencing the log interacts
 * with its level. The folder test swaps two environment variables through a scoped guard for each
 * row, so no row sees the values of the one before. The log test works on the process-wide default
 * spdlog logger, so its calls build on each other and their order matters.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/AppPaths.hpp"
#include "platform/Log.hpp"

using namespace dunmere::platform;

namespace {

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string because the setenv below may invalidate the pointer from getenv. An
        // empty optional means the variable was unset, which differs from set but empty.
        if (const char* old = getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the callers here pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(AppPaths, DataFolderFollowsXdgThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/srv/data", "/home/ann", "/srv/data/dunmere"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/dunmere"},  // XDG ignores relative paths
        {"", "/home/ann", "/home/ann/.local/share/dunmere"},
        {nullptr, "/home/ann", "/home/ann/.local/share/dunmere"},
        {nullptr, nullptr, "dunmere-data"},
    };
    for (const Case& c : cases) {
        // A null in the row unsets the variable, so the host's own value cannot leak into the
        // case.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(AppPaths::DefaultDataDir(), c.expected);
    }
    AppPaths paths;
    paths.SetDataDir("/tmp/elsewhere");
    EXPECT_EQ(paths.DataFile("prefs.db"), "/tmp/elsewhere/prefs.db");
    EXPECT_EQ(AppPaths::DefaultContentDir(), DUNMERE_CONTENT_DIR);
}

TEST(Log, SilencingStopsEveryLineAndRestoresTheLevel) {
    SetUpLog(spdlog::level::debug);
    EXPECT_TRUE(spdlog::default_logger_raw()->should_log(spdlog::level::debug));
    SetLogSilenced(true);
    EXPECT_TRUE(IsLogSilenced());
    EXPECT_FALSE(spdlog::default_logger_raw()->should_log(spdlog::level::critical));
    SetUpLog(spdlog::level::info);  // setting up again keeps the silence
    EXPECT_FALSE(spdlog::default_logger_raw()->should_log(spdlog::level::critical));
    SetLogSilenced(false);
    // The info level chosen during the silence takes effect now, in place of the earlier debug.
    EXPECT_TRUE(spdlog::default_logger_raw()->should_log(spdlog::level::info));
    EXPECT_FALSE(spdlog::default_logger_raw()->should_log(spdlog::level::debug));
}

}  // namespace
