// The ".1" name a full file of lines is moved to, and when it is moved.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/FileRotation.hpp"
#include "support/TempDir.hpp"

namespace {

namespace fs = std::filesystem;
using dunmere::platform::RotateBeforeAppend;
using dunmere::platform::RotatedName;

TEST(FileRotation, TheOlderFileKeepsTheExtension) {
    struct Case {
        const char* file;
        const char* rotated;
    };
    const Case cases[] = {
        {"analytics/game-analytics.jsonl", "analytics/game-analytics.1.jsonl"},
        {"/var/tmp/dunmere-server.log", "/var/tmp/dunmere-server.1.log"},
        {"journal", "journal.1"},
        {"logs/archive.tar.log", "logs/archive.tar.1.log"},
    };
    for (const Case& c : cases) EXPECT_EQ(RotatedName(c.file), fs::path(c.rotated)) << c.file;
}

TEST(FileRotation, MovedOnlyWhenTheNextLineWouldOverflow) {
    dunmere::support::TempDir dir;
    const fs::path file = dir.Path() / "lines.jsonl";
    const fs::path older = dir.Path() / "lines.1.jsonl";
    EXPECT_FALSE(RotateBeforeAppend(file, 10, 100)) << "no file yet";
    std::ofstream(file) << std::string(90, 'a');
    EXPECT_FALSE(RotateBeforeAppend(file, 10, 100)) << "exactly full";
    EXPECT_TRUE(RotateBeforeAppend(file, 11, 100));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(fs::file_size(older), 90u);
    // A line longer than the limit still goes to a file of its own rather than nowhere.
    std::ofstream(file) << "";
    EXPECT_FALSE(RotateBeforeAppend(file, 500, 100)) << "empty";
}

}  // namespace
