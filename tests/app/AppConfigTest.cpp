/*
 * Checks that AppConfig reads a JSON object and that each kind of unusable file leaves an empty
 * object and the caller's defaults.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/AppConfig.hpp"

using dunmere::app::AppConfig;
namespace fs = std::filesystem;

TEST(AppConfig, ReadsAnObjectAndFallsBackOnBadFiles) {
    // The process id keeps test processes running at the same time out of each other's files.
    const fs::path dir = fs::temp_directory_path() / ("dunmere-config-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const auto write = [&](const char* name, const char* text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    };
    ASSERT_TRUE(AppConfig::Load(write("good.json", R"({"timeUrl": "http://127.0.0.1:8080/time", "port": 8080})")));
    EXPECT_EQ(AppConfig::String("timeUrl"), "http://127.0.0.1:8080/time");
    EXPECT_EQ(AppConfig::String("port", "none"), "none");  // not a string
    EXPECT_EQ(AppConfig::Get()["port"], 8080);

    // Covers cut-off JSON, valid JSON that is not an object, and no file. The good file was loaded
    // before these, so the empty result also shows that a failed load drops the earlier values.
    for (const std::string& path : {write("bad.json", "{ \"a\": "), write("array.json", "[1, 2]"), (dir / "missing.json").string()}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(AppConfig::Load(path));
        EXPECT_TRUE(AppConfig::Get().is_object());
        EXPECT_TRUE(AppConfig::Get().empty());
        EXPECT_EQ(AppConfig::String("timeUrl", "default"), "default");
    }
    fs::remove_all(dir);
}
