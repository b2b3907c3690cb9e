/*
 * Runs a table of sound event names through SoundEventPath and checks that each gives the expected
 * relative path or is refused with an empty optional.
 */
#include <gtest/gtest.h>

#include "engine/ContentPath.hpp"

using namespace dunmere::engine;

TEST(ContentPath, NamesStayInsideTheContentFolder) {
    struct Row {
        const char* name;
        const char* path;  // null: refused
    };
    // A colon or backslash becomes an underscore, so "..\\..\\win" turns into the one segment
    // ".._.._win" and is accepted, while a ".." segment between slashes is refused.
    const Row rows[] = {
        {"tiles/red", "tiles/red"},
        {"sfx:merge", "sfx_merge"},
        {"event:/UI/Click", "UI/Click"},
        {"event:/../secret", nullptr},
        {"a/../../b", nullptr},
        {"/etc/passwd", nullptr},
        {"event://x", nullptr},
        {"a//b", nullptr},
        {"./a", nullptr},
        {"..\\..\\win", ".._.._win"},
        {"", nullptr},
        {"event:/", nullptr},
        {"ok name-1.v2", "ok name-1.v2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto got = SoundEventPath(row.name);
        if (row.path)
            EXPECT_EQ(got.value_or("<refused>"), row.path);
        else
            EXPECT_FALSE(got.has_value()) << *got;
    }
}
