// The server's clock text and checksums against fixed, independently known values.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "server/HttpDate.hpp"
#include "server/Sha256.hpp"

namespace {

using namespace std::chrono;
using dunmere::server::FormatHttpDate;
using dunmere::server::Sha256Hex;

TEST(ServerFormats, HttpDateIsImfFixdateInGmt) {
    struct Case {
        sys_time<milliseconds> when;
        const char* text;
    };
    // The leap day case lies one millisecond before March and still expects 23:59:59, so fractions
    // of a second are cut, not rounded. The May case needs a leading zero in the day, hour, minute
    // and second alike.
    const Case cases[] = {
        {sys_days{1970y / January / 1}, "Thu, 01 Jan 1970 00:00:00 GMT"},
        {sys_days{2026y / December / 29} + 6h, "Tue, 29 Dec 2026 06:00:00 GMT"},
        {sys_days{2024y / February / 29} + 23h + 59min + 59s + 999ms, "Thu, 29 Feb 2024 23:59:59 GMT"},
        {sys_days{2031y / May / 4} + 9h + 7min + 3s, "Sun, 04 May 2031 09:07:03 GMT"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatHttpDate(c.when), c.text);
}

TEST(ServerFormats, Sha256MatchesKnownDigests) {
    struct Case {
        std::string data;
        const char* hex;
    };
    // The million bytes fill exactly 15,625 blocks of 64, so there the padding takes a block of
    // its own, after many rounds of carrying the state from block to block.
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length no longer fits the first padding block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    // A failure names the length, as one input is far too long to print.
    for (const Case& c : cases) EXPECT_EQ(Sha256Hex(c.data), c.hex) << c.data.size() << " bytes";
}

}  // namespace
