/*
 * Checks how device ids are kept in a data folder and which links are handed to the desktop's
 * opener. The id case builds several DeviceInfo objects on one temporary folder, so whatever
 * agrees between them must have gone through the file. The link cases replace the launcher with a
 * lambda that records each argument list, so no program is started and a refused link shows as an
 * empty record.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "platform/DeviceInfo.hpp"
#include "platform/Links.hpp"
#include "support/TempDir.hpp"

using namespace dunmere::platform;
using dunmere::support::TempDir;

namespace {

TEST(DeviceInfo, IdsAreMadeOnceAndKept) {
    TempDir dir;
    // The fixed 4 is the UUID version, and the 8, 9, a or b that opens the fourth group is the
    // variant.
    const std::regex uuid4("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    DeviceInfo first(dir.Path());
    EXPECT_TRUE(std::regex_match(first.UniqueId(), uuid4)) << first.UniqueId();
    EXPECT_TRUE(std::regex_match(first.AdvertisingId(), uuid4)) << first.AdvertisingId();
    EXPECT_NE(first.UniqueId(), first.AdvertisingId());

    DeviceInfo again(dir.Path());
    EXPECT_EQ(again.UniqueId(), first.UniqueId());
    EXPECT_EQ(again.AdvertisingId(), first.AdvertisingId());
    EXPECT_EQ(again.OsVersion(), DeviceInfo::DEFAULT_OS_VERSION);
    again.SetOsVersion(29);
    EXPECT_EQ(again.OsVersion(), 29);

    // A damaged file is kept for a look and new ids are made.
    std::ofstream(dir / DeviceInfo::FILE_NAME) << R"({"uniqueId": 5})";
    DeviceInfo fresh(dir.Path());
    EXPECT_NE(fresh.UniqueId(), first.UniqueId());
    // The rest of the name after the prefix is not fixed, so the folder is searched for it.
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        keptAside |= entry.path().filename().string().starts_with("device.json.corrupt-");
    EXPECT_TRUE(keptAside);
    // The replacement ids must have been stored as well, or another object would make new ones
    // again.
    EXPECT_EQ(DeviceInfo(dir.Path()).UniqueId(), fresh.UniqueId());
}

TEST(Links, OnlyHttpsAndMailtoAreOpenedAsOneArgument) {
    std::vector<std::vector<std::string>> launched;
    Links links([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    struct Case {
        const char* url;
        bool opened;
    };
    // The scheme is matched in any case, but a host must follow it, and blanks or line breaks
    // refuse the whole link.
    const Case cases[] = {
        {"https://dunmere.example/privacy", true},
        {"HTTPS://dunmere.example/", true},
        {"mailto:support@dunmere.example", true},
        {"http://dunmere.example/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https://dunmere.example/ --help", false},
        {"https://dunmere.example/\n", false},
        {"-https://dunmere.example/", false},
        {"", false},
    };
    for (const Case& c : cases) {
        launched.clear();
        EXPECT_EQ(links.OpenUrl(c.url), c.opened) << c.url;
        if (c.opened) {
            // The link is one element of the list, passed on exactly as given, capitals included.
            EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", c.url}}));
        } else {
            EXPECT_TRUE(launched.empty()) << c.url;
        }
    }

    launched.clear();
    EXPECT_TRUE(links.OpenMail("support@dunmere.example", "Dunmere Feedback ", ""));
    ASSERT_EQ(launched.size(), 1u);
    // An empty body adds no body field, and the subject's trailing blank is kept as %20.
    EXPECT_EQ(launched[0][1], "mailto:support@dunmere.example?subject=Dunmere%20Feedback%20");
    EXPECT_EQ(Links::MailtoUrl("a@b.example", "Hi & bye?", "line 1\nline 2 = 100%"),
              "mailto:a@b.example?subject=Hi%20%26%20bye%3F&body=line%201%0Aline%202%20%3D%20100%25");
    // An address with a question mark could add mail fields of its own, so it is refused rather
    // than encoded.
    for (const char* bad : {"", "nobody", "@b.example", "a@", "a@b.example?cc=x@y", "a b@c.example"})
        EXPECT_FALSE(links.OpenMail(bad, "s", "b")) << bad;
}

}  // namespace
