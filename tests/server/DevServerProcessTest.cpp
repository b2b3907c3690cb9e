// The dunmere_server program as the game meets it: started by the test harness on a free port with the
// game's own server content, spoken to over loopback HTTP, and stopped by a signal.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <regex>
#include <string>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "support/DevServer.hpp"

namespace {

using Json = nlohmann::ordered_json;
using dunmere::support::DevServer;

// Reads an IMF-fixdate the way a client would, independently of the server's formatter.
std::chrono::system_clock::time_point ParseHttpDate(const std::string& text) {
    static const std::regex IMF_FIXDATE(
        R"((Mon|Tue|Wed|Thu|Fri|Sat|Sun), \d{2} (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \d{4} )"
        R"(\d{2}:\d{2}:\d{2} GMT)");
    EXPECT_TRUE(std::regex_match(text, IMF_FIXDATE)) << text;
    std::tm utc{};
    strptime(text.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &utc);
    return std::chrono::system_clock::from_time_t(timegm(&utc));
}

class DevServerProcess : public ::testing::Test {
protected:
    // One server for the suite keeps it quick; each test counts only the log lines it adds itself.
    static void SetUpTestSuite() { server_ = std::make_unique<DevServer>(); }
    static void TearDownTestSuite() { server_.reset(); }
    void SetUp() override { ASSERT_TRUE(server_) << "the server did not start"; }

    httplib::Client Client() const { return httplib::Client("127.0.0.1", server_->port()); }

    static std::unique_ptr<DevServer> server_;
};

std::unique_ptr<DevServer> DevServerProcess::server_;

TEST_F(DevServerProcess, TimeAnswersHeadAndGetWithTheCurrentDate) {
    for (const bool head : {true, false}) {
        SCOPED_TRACE(head ? "HEAD" : "GET");
        auto client = Client();
        const auto before = std::chrono::system_clock::now();
        const httplib::Result res = head ? client.Head("/time") : client.Get("/time");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        const std::string date = res->get_header_value("Date");
        const auto served = ParseHttpDate(date);
        EXPECT_LE(std::chrono::abs(served - before), std::chrono::seconds(5)) << date;
        EXPECT_EQ(res->body, head ? "" : date + "\n");
    }
}

TEST_F(DevServerProcess, ConfigIsAnObjectOfJsonDocumentsPointingAtThisServer) {
    const httplib::Result res = Client().Get("/config");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value("Content-Type"), "application/json");
    const Json document = Json::parse(res->body);
    ASSERT_TRUE(document.is_object());
    for (const auto& [key, value] : document.items()) {
        ASSERT_TRUE(value.is_string()) << key;
        EXPECT_FALSE(Json::parse(value.get<std::string>(), nullptr, false).is_discarded()) << key;
    }
    const Json report = Json::parse(document.at("purchaseReportConfig").get<std::string>());
    EXPECT_EQ(report.at("s2sURL"), server_->baseUrl() + "/purchase-report");
}

TEST_F(DevServerProcess, PurchaseReportIsLoggedAsPostedAndAcknowledged) {
    const std::size_t before = server_->LogLines("purchase-report").size();
    // Compact, with members out of alphabetical order: the log must keep the report exactly as sent.
    const std::string report =
        R"({"packageName":"com.dunmere.plotwell","productId":"gems_small","token":"T-1",)"
        R"("parameters":{"revenue":"0.99","currency":"EUR","environment":"production"}})";
    const httplib::Result res = Client().Post("/purchase-report", report, "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(Json::parse(res->body), Json({{"accepted", true}}));

    const auto lines = server_->LogLines("purchase-report");
    ASSERT_EQ(lines.size(), before + 1);
    EXPECT_EQ(lines.back().at("report").dump(), report);
}

TEST_F(DevServerProcess, MalformedReportsAreRejectedAndNotLogged) {
    const std::size_t before = server_->LogLines("purchase-report").size();
    for (const char* body : {"", "not json", "{\"token\":", "[1,2]", "\"text\"", "42", "{} {}"}) {
        const httplib::Result res = Client().Post("/purchase-report", body, "application/json");
        ASSERT_TRUE(res) << body;
        EXPECT_EQ(res->status, 400) << body;
    }
    EXPECT_EQ(server_->LogLines("purchase-report").size(), before);
}

TEST_F(DevServerProcess, UnknownPathsAndWrongMethodsAreRefused) {
    struct Case {
        const char* method;
        const char* path;
        int status;
        const char* allow;
    };
    const Case cases[] = {
        {"GET", "/", 404, ""},
        {"GET", "/times", 404, ""},
        {"GET", "/areas/", 404, ""},
        {"POST", "/nowhere", 404, ""},
        {"POST", "/time", 405, "GET, HEAD"},
        {"PUT", "/config", 405, "GET, HEAD"},
        {"DELETE", "/areas/Area1", 405, "GET, HEAD"},
        {"GET", "/purchase-report", 405, "POST"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path);
        auto client = Client();
        const std::string method = c.method;
        const httplib::Result res = method == "GET"    ? client.Get(c.path)
                                    : method == "POST" ? client.Post(c.path, "{}", "application/json")
                                    : method == "PUT"  ? client.Put(c.path, "{}", "application/json")
                                                       : client.Delete(c.path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        EXPECT_EQ(res->get_header_value("Allow"), c.allow);
    }
}

TEST_F(DevServerProcess, RequestsAreLoggedWithTheirStatus) {
    ASSERT_TRUE(Client().Get("/no-such-page"));
    // The server logs a request after it has answered it, so the line may trail the response a little.
    auto lines = server_->LogLines("request");
    for (int i = 0; i < 200 && (lines.empty() || lines.back().value("path", "") != "/no-such-page"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        lines = server_->LogLines("request");
    }
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().at("method"), "GET");
    EXPECT_EQ(lines.back().at("path"), "/no-such-page");
    EXPECT_EQ(lines.back().at("status"), 404);
}

TEST(DevServerProgram, StopsCleanlyOnSigterm) {
    DevServer server;
    ASSERT_TRUE(httplib::Client("127.0.0.1", server.port()).Head("/time"));
    const int status = server.Stop();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
