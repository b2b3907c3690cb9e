// The dunmere_server program as the game meets it: started by the test harness on a free port with the
// game's own server content, spoken to over loopback HTTP, and stopped by a signal.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include "platform/Json.hpp"

#include "RawConnection.hpp"
#include "support/DevServer.hpp"

namespace {

using Json = nlohmann::ordered_json;
using dunmere::server::testing::RawConnection;
using ServerProgram = dunmere::support::DevServer;

constexpr std::size_t MIB = 1 << 20;

// A purchase report of about `size` bytes: a valid object, so only its size can make the server refuse it.
std::string PaddedReport(std::size_t size) {
    return R"({"token":"T-pad","pad":")" + std::string(size, 'x') + "\"}";
}

// The same bytes in the chunked transfer encoding, in pieces of `piece` bytes.
std::string Chunked(const std::string& body, std::size_t piece) {
    std::string out;
    char size[32];
    for (std::size_t at = 0; at < body.size(); at += piece) {
        const std::string part = body.substr(at, piece);
        std::snprintf(size, sizeof size, "%zx\r\n", part.size());
        out += size + part + "\r\n";
    }
    return out + "0\r\n\r\n";
}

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

// Keeps many connections sending a request a byte at a time after its `opening`, each byte well within
// the second of silence the server allows, so that only a deadline on the whole request can end them.
class Trickle {
public:
    Trickle(int port, int count, const char* from, const std::string& opening) {
        for (int i = 0; i < count; ++i) {
            connections_.push_back(std::make_unique<RawConnection>(port, from));
            connections_.back()->Send(opening);
        }
        thread_ = std::thread([this] {
            while (!done_) {
                for (const auto& connection : connections_) connection->Send("s");
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
        });
    }
    ~Trickle() {
        done_ = true;
        thread_.join();
    }
    const std::vector<std::unique_ptr<RawConnection>>& connections() const { return connections_; }

private:
    std::vector<std::unique_ptr<RawConnection>> connections_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

// The game's internet check: a HEAD /time that gives up after five seconds.
httplib::Result CheckTime(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(std::chrono::seconds(5));
    client.set_read_timeout(std::chrono::seconds(5));
    return client.Head("/time");
}

class DevServerProcess : public ::testing::Test {
protected:
    // One server for the suite keeps it quick; each test counts only the log lines it adds itself.
    static void SetUpTestSuite() { server_ = std::make_unique<ServerProgram>(); }
    static void TearDownTestSuite() { server_.reset(); }
    void SetUp() override { ASSERT_TRUE(server_) << "the server did not start"; }

    httplib::Client Client() const { return httplib::Client("127.0.0.1", server_->port()); }

    static std::unique_ptr<ServerProgram> server_;
};

std::unique_ptr<ServerProgram> DevServerProcess::server_;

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

TEST_F(DevServerProcess, DeeplyNestedReportsAreRefusedAndTheServerLivesOn) {
    struct Case {
        int depth;
        int status;
    };
    // 100,000 levels once took the whole server down while it wrote the report to its log.
    const Case cases[] = {{8, 200}, {100000, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        const std::size_t before = server_->LogLines("purchase-report").size();
        const std::string report =
            R"({"token":"T-deep","nested":)" + std::string(c.depth, '[') + std::string(c.depth, ']') + "}";
        const httplib::Result res = Client().Post("/purchase-report", report, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        EXPECT_EQ(server_->LogLines("purchase-report").size(), before + (c.status == 200 ? 1 : 0));
        const httplib::Result time = Client().Head("/time");
        ASSERT_TRUE(time) << "the server no longer answers";
        EXPECT_EQ(time->status, 200);
    }
}

TEST_F(DevServerProcess, BodiesAreBoundedWhateverTheTransferEncoding) {
    struct Case {
        const char* name;
        const char* method;
        bool chunked;
        std::size_t size;
        int status;
    };
    const Case cases[] = {
        {"chunked within the limit", "POST", true, 200 * 1024, 200},
        {"chunked past the limit", "POST", true, 2 * MIB, 413},
        {"declared length past the limit", "POST", false, 2 * MIB, 413},
        {"chunked past the limit with a method the path refuses", "PUT", true, 2 * MIB, 413},
        // A method the server does not serve at all must not have its body read either.
        {"chunked past the limit with an unserved method", "PRI", true, 2 * MIB, 501},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t reportsBefore = server_->LogLines("purchase-report").size();
        const auto logBefore = std::filesystem::file_size(server_->logPath());
        const std::string body = PaddedReport(c.size);
        std::string request = std::string(c.method) + " /purchase-report HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                              "Content-Type: application/json\r\nConnection: close\r\n";
        request += c.chunked ? "Transfer-Encoding: chunked\r\n\r\n" + Chunked(body, 64 * 1024)
                             : "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;

        RawConnection connection(server_->port());
        ASSERT_TRUE(connection.IsOpen());
        // The server may answer before it has read everything.
        const std::string answer = connection.Exchange(request);
        EXPECT_EQ(RawConnection::Status(answer), c.status) << answer.substr(0, 200);

        const bool accepted = c.status == 200;
        EXPECT_EQ(server_->LogLines("purchase-report").size(), reportsBefore + (accepted ? 1 : 0));
        if (!accepted) {
            EXPECT_LT(std::filesystem::file_size(server_->logPath()) - logBefore, 64 * 1024u);
        }
        const httplib::Result time = Client().Head("/time");
        ASSERT_TRUE(time) << "the server no longer answers";
        EXPECT_EQ(time->status, 200);
    }
}

TEST_F(DevServerProcess, HalfSentRequestsDoNotHoldUpTheClock) {
    // Far more stalled clients than one worker per core, half of them stopping inside the headers and
    // half inside the body.
    std::vector<std::unique_ptr<RawConnection>> stalled;
    for (int i = 0; i < 100; ++i) {
        auto connection = std::make_unique<RawConnection>(server_->port());
        ASSERT_TRUE(connection->IsOpen()) << i;
        connection->Send(i % 2 == 0 ? "GET /time HTTP/1.1\r\nHost: 127.0.0"
                                    : "POST /purchase-report HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                      "Content-Type: application/json\r\nContent-Length: 100\r\n\r\n{\"to");
        stalled.push_back(std::move(connection));
    }

    const httplib::Result time = CheckTime(server_->port());
    ASSERT_TRUE(time) << httplib::to_string(time.error());
    EXPECT_EQ(time->status, 200);

    // The stalled requests are given up by the server, not left waiting for the client to go away.
    for (const auto& connection : stalled) {
        EXPECT_TRUE(connection->ClosedByPeer(std::chrono::seconds(30)));
    }
}

TEST_F(DevServerProcess, TrickledRequestsDoNotHoldUpTheClock) {
    // More clients trickling their headers than the server has workers, and some trickling a body.
    const Trickle heads(server_->port(), 200, "127.0.0.1", "GET /time HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
    const Trickle bodies(server_->port(), 20, "127.0.0.1",
                         "POST /purchase-report HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                         "Content-Length: 100000\r\n\r\n{\"pad\":\"");

    const httplib::Result time = CheckTime(server_->port());
    ASSERT_TRUE(time) << httplib::to_string(time.error());
    EXPECT_EQ(time->status, 200);

    // However steadily they send, requests that do not arrive whole in time are given up.
    for (const Trickle* trickle : {&heads, &bodies}) {
        for (const auto& connection : trickle->connections()) {
            ASSERT_TRUE(connection->IsOpen());
            EXPECT_TRUE(connection->ClosedByPeer(std::chrono::seconds(30)));
        }
    }
}

TEST_F(DevServerProcess, OneClientCannotTakeEveryConnection) {
    constexpr std::size_t CAP = dunmere::server::DevServer::MAX_CONNECTIONS_PER_CLIENT;
    constexpr std::size_t EXTRA = 40;
    const Trickle trickle(server_->port(), CAP + EXTRA, "127.0.0.2", "GET /time HTTP/1.1\r\nX-Slow: ");

    // Another client is served while the first one holds all it may.
    const httplib::Result time = CheckTime(server_->port());
    ASSERT_TRUE(time) << httplib::to_string(time.error());
    EXPECT_EQ(time->status, 200);

    // The connections past the cap are told so at once; the others wait out their deadline unanswered.
    std::size_t refused = 0;
    for (const auto& connection : trickle.connections()) {
        const int status = RawConnection::Status(connection->ReceiveUntilClosed());
        EXPECT_TRUE(status == 0 || status == 503) << status;
        refused += status == 503 ? 1 : 0;
    }
    EXPECT_EQ(refused, EXTRA);
}

TEST_F(DevServerProcess, RequestHeadsAreBounded) {
    struct Case {
        const char* name;
        std::size_t fields;  // besides Host and Connection
        std::size_t fieldBytes;
        int status;
    };
    const Case cases[] = {
        {"many fields within the limits", 90, 20, 200},
        {"large fields within the limits", 40, 1000, 200},
        {"too many fields", 150, 20, 431},
        {"too many bytes", 80, 1000, 431},
        // Lines each short enough for the library, ten megabytes in all.
        {"ten megabytes of fields", 1280, 8000, 431},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string request = "GET /time HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
        for (std::size_t i = 0; i < c.fields; ++i) {
            request += "X-Pad-" + std::to_string(i) + ": " + std::string(c.fieldBytes, 'p') + "\r\n";
        }
        request += "\r\n";

        RawConnection connection(server_->port());
        ASSERT_TRUE(connection.IsOpen());
        // The server answers before it has read a head over the limits.
        const std::string answer = connection.Exchange(request);
        EXPECT_EQ(RawConnection::Status(answer), c.status) << answer.substr(0, 200);

        const httplib::Result time = Client().Head("/time");
        ASSERT_TRUE(time) << "the server no longer answers";
        EXPECT_EQ(time->status, 200);
    }
}

TEST(DevServerProgram, StopsCleanlyOnSigterm) {
    ServerProgram server;
    ASSERT_TRUE(httplib::Client("127.0.0.1", server.port()).Head("/time"));
    const int status = server.Stop();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
