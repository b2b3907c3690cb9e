// The server run in-process over a content folder made by the test: area files with their checksums,
// names that try to leave the areas folder, and a missing or broken remote configuration document.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <httplib.h>

#include "server/DevServer.hpp"
#include "server/Sha256.hpp"

namespace {

namespace fs = std::filesystem;
using dunmere::server::DevServer;

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class DevServerContent : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "dunmere-content-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        root_ = pattern;
        Write(root_ / "server" / "areas" / "Area1.bundle", area_);
        // Files next to the areas folder that a crafted name must never reach.
        Write(root_ / "server" / "remote-config.json", R"({"key":"{}"})");
        Write(root_ / "secret.txt", "secret");
    }
    void TearDown() override { fs::remove_all(root_); }

    void StartServer() {
        server_ = std::make_unique<DevServer>(DevServer::Options{root_ / "server", root_ / "server.log"});
        ASSERT_TRUE(server_->Start(0));
    }
    httplib::Client Client() const { return httplib::Client("127.0.0.1", server_->port()); }

    fs::path root_;
    std::unique_ptr<DevServer> server_;
    // Bytes that are not text, so nothing on the way may treat the body as a string.
    const std::string area_ = std::string("bundle\0\xff\x01 of area one", 22);
};

TEST_F(DevServerContent, AreaFileComesWithSizeAndChecksum) {
    StartServer();
    for (const bool head : {false, true}) {
        SCOPED_TRACE(head ? "HEAD" : "GET");
        auto client = Client();
        const httplib::Result res = head ? client.Head("/areas/Area1.bundle") : client.Get("/areas/Area1.bundle");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(res->get_header_value("Content-Length"), std::to_string(area_.size()));
        EXPECT_EQ(res->get_header_value("X-Content-SHA256"), dunmere::server::Sha256Hex(area_));
        EXPECT_EQ(res->body, head ? "" : area_);
    }
}

TEST_F(DevServerContent, AreaNamesCannotLeaveTheAreasFolder) {
    StartServer();
    struct Case {
        const char* path;
        int status;
    };
    const Case cases[] = {
        {"/areas/Area2.bundle", 404},
        {"/areas/../remote-config.json", 400},
        {"/areas/..%2Fremote-config.json", 400},
        {"/areas/..%2F..%2Fsecret.txt", 400},
        {"/areas/%2Fetc%2Fpasswd", 400},
        {"/areas/sub/Area1.bundle", 400},
        {"/areas/.hidden", 400},
        {"/areas/Area1.bundle%00.png", 400},
        {"/areas/..", 400},
    };
    for (const Case& c : cases) {
        const httplib::Result res = Client().Get(c.path);
        ASSERT_TRUE(res) << c.path;
        EXPECT_EQ(res->status, c.status) << c.path;
        EXPECT_EQ(res->body.find("secret"), std::string::npos) << c.path;
    }
}

TEST_F(DevServerContent, ConfigDocumentMissingOrBroken) {
    struct Case {
        const char* text;  // nullptr: no file
        int status;
    };
    const Case cases[] = {{nullptr, 404}, {"{\"key\":", 500}, {"[\"not\",\"an object\"]", 500}, {"{}", 200}};
    StartServer();
    for (const Case& c : cases) {
        const fs::path file = root_ / "server" / "remote-config.json";
        fs::remove(file);
        if (c.text) Write(file, c.text);
        const httplib::Result res = Client().Get("/config");
        ASSERT_TRUE(res) << (c.text ? c.text : "no file");
        EXPECT_EQ(res->status, c.status) << (c.text ? c.text : "no file");
    }
}

TEST_F(DevServerContent, RequestLogIsMovedAsideWhenFull) {
    constexpr std::uintmax_t LIMIT = 4096;
    const fs::path log = root_ / "server.log";
    const fs::path older = root_ / "server.1.log";
    server_ = std::make_unique<DevServer>(DevServer::Options{root_ / "server", log, LIMIT});
    ASSERT_TRUE(server_->Start(0));
    auto client = Client();
    // About a hundred bytes a line: several times the limit in all.
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(client.Get("/missing-" + std::to_string(i)));
    // The server logs a request after it has answered it, so the last line may trail the response.
    const auto lastLine = [&] {
        std::ifstream in(log);
        std::string line, last;
        while (std::getline(in, line)) last = line;
        return last;
    };
    for (int i = 0; i < 200 && lastLine().find("/missing-199") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_NE(lastLine().find("\"/missing-199\""), std::string::npos) << lastLine();
    EXPECT_LE(fs::file_size(log), LIMIT);
    ASSERT_TRUE(fs::exists(older));
    EXPECT_GT(fs::file_size(older), LIMIT / 2);
    EXPECT_LE(fs::file_size(older), LIMIT);
}

TEST_F(DevServerContent, StartFailsWhenTheLogCannotBeWritten) {
    // The log's folder is a file, so no log can be opened there.
    DevServer server(DevServer::Options{root_ / "server", root_ / "secret.txt" / "server.log"});
    EXPECT_FALSE(server.Start(0));
}

}  // namespace
