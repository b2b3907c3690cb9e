/*
 * Runs the curl-based HTTP client against small servers on the loopback address, then checks the
 * scripted FakeHttp that other tests can use in its place. A request is sent from the test's
 * thread and answered through the main queue, so no callback runs until that queue is pumped, by
 * PumpUntil or by a world step. The ticket a send returns owns the callback: dropping or
 * cancelling it means the callback never runs, which is why the cases keep their tickets until the
 * answers are in. The main queue is shared by the whole process, and the CurlHttp fixture empties
 * it after each case.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "economy/store/LogCapture.hpp"
#include "engine/World.hpp"
#include "platform/CurlHttpClient.hpp"
#include "platform/DateTime.hpp"
#include "platform/MainThreadQueue.hpp"
#include "support/DevServer.hpp"
#include "support/FakeHttp.hpp"

using namespace dunmere::platform;
using namespace std::chrono_literals;

namespace {

// Pumps the main queue until the condition holds or five seconds pass.
template <typename Pred>
bool PumpUntil(Pred done) {
    // The steady clock keeps the limit at five seconds even when the machine's time of day is
    // changed meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Callbacks run inside this call, on the calling thread, so a condition they set can
        // change only here; merely sleeping would always end in the timeout.
        MainThreadQueue::Main().Pump();
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// A loopback socket that accepts connections (through the kernel's backlog) and never answers.
class SilentPeer {
public:
    // The port is left at zero, so the kernel picks a free one, and getsockname reads back which.
    SilentPeer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        // Listening is enough for the kernel to complete connections although accept is never
        // called. A client therefore connects and then waits, which gives a timeout and not a
        // refused connection.
        listen(fd_, 16);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~SilentPeer() { close(fd_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// A port where nothing listens.
int ClosedPort() {
    // Binding to port zero yields a number that was free, and since this socket never listens,
    // connecting to that port after the close is refused.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

// Runs a real server on a thread of its own for each case, while the test's thread plays the
// game's main thread. The handlers report what they saw of a request in headers of their answer,
// so a case can check both directions from the answer alone.
class CurlHttp : public testing::Test {
protected:
    void SetUp() override {
        // Far more than any bounded request wants, counting what it managed to send.
        server_.Get("/endless", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", [this](size_t, httplib::DataSink& sink) {
                const std::string chunk(64 * 1024, 'x');
                while (endlessSent_ < ENDLESS_BYTES) {
                    // A failed write means that the client has hung up; returning false ends the
                    // answer, and the chunk is not counted.
                    if (!sink.write(chunk.data(), chunk.size())) return false;
                    endlessSent_ += chunk.size();
                }
                sink.done();
                return true;
            });
        });
        server_.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Answer", "42");
            res.set_header("X-Token-Seen", req.get_header_value("x-token"));
            res.set_content("hi there", "text/plain");
        });
        server_.Get("/teapot", [](const httplib::Request&, httplib::Response& res) {
            res.status = 418;
            res.set_content("short and stout", "text/plain");
        });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.status = 201;
            res.set_header("X-Content-Type-Seen", req.get_header_value("Content-Type"));
            res.set_content(req.body, "application/octet-stream");
        });
        server_.Get("/moved",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        // Puts a fixed date on the answers, so that a case can compare the parsed header with an
        // exact instant.
        server_.set_post_routing_handler([](const httplib::Request&, httplib::Response& res) {
            res.set_header("Date", "Tue, 29 Dec 2026 06:00:00 GMT");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        // The port is bound before the thread starts, so Url is valid from here on; the loop below
        // then waits until the server accepts requests.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    void TearDown() override {
        // Stopping makes the listening call return, without which the join would wait for ever.
        server_.stop();
        thread_.join();
        // Answers still queued would otherwise run in a later case, with references to variables
        // that no longer exist.
        MainThreadQueue::Main().Clear();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // 64 MiB, far beyond what the socket buffers on both sides can take in.
    static constexpr size_t ENDLESS_BYTES = size_t(64) << 20;

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Atomic because the server's thread adds to it while the test's thread reads it.
    std::atomic<size_t> endlessSent_{0};
};

TEST_F(CurlHttp, HeadGetAndPostReachTheServerAndAnswerOnTheMainThread) {
    CurlHttpClient http;
    std::optional<HttpResponse> head, get, post, teapot, moved;
    const auto mainThread = std::this_thread::get_id();
    std::thread::id answeredOn;
    // The multiplier 7 is odd, so the bytes run through all 256 values, zero included, every 256
    // positions. A body handled as zero-terminated text, or converted on the way, would not come
    // back equal.
    std::string big(300 * 1024, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);

    // The tickets look unused, but they must live until the answers have been pumped, because a
    // dropped ticket cancels its request.
    auto t1 = http.Head(Url("/hello"), 2s, [&](const HttpResponse& r) {
        head = r;
        answeredOn = std::this_thread::get_id();
    });
    auto t2 = http.Get(Url("/hello"), 2s, [&](const HttpResponse& r) { get = r; }, {{"X-Token", "abc"}});
    auto t3 = http.Post(Url("/echo"), big, "application/json", 2s, [&](const HttpResponse& r) { post = r; });
    auto t4 = http.Get(Url("/teapot"), 2s, [&](const HttpResponse& r) { teapot = r; });
    auto t5 = http.Get(Url("/moved"), 2s, [&](const HttpResponse& r) { moved = r; });
    EXPECT_FALSE(head || get || post);  // never inside Send
    ASSERT_TRUE(PumpUntil([&] { return head && get && post && teapot && moved; }));

    // The transfer runs elsewhere, yet the callback must be called on the thread that pumps.
    EXPECT_EQ(answeredOn, mainThread);
    EXPECT_EQ(head->status, 200);
    EXPECT_TRUE(head->Arrived());
    // A HEAD answer carries the headers of the GET but no body.
    EXPECT_EQ(head->body, "");
    // Header names are looked up without regard to case: X-Answer and Date were sent.
    EXPECT_EQ(head->headers.Get("x-answer"), "42");
    EXPECT_EQ(DateTime::ParseHttpDate(head->headers.Get("DATE").value_or("")),
              DateTime(2026, 12, 29, 6, 0, 0, DateTimeKind::Utc));

    EXPECT_EQ(get->status, 200);
    EXPECT_EQ(get->body, "hi there");
    EXPECT_EQ(get->headers.Get("X-Token-Seen"), "abc");
    EXPECT_EQ(get->headers.Get("content-type"), "text/plain");

    EXPECT_EQ(post->status, 201);
    EXPECT_EQ(post->body, big);
    EXPECT_EQ(post->headers.Get("X-Content-Type-Seen"), "application/json");

    EXPECT_EQ(teapot->status, 418);  // an HTTP error status is still an answer
    EXPECT_EQ(teapot->error, HttpError::None);
    EXPECT_EQ(teapot->body, "short and stout");

    EXPECT_EQ(moved->status, 200);
    EXPECT_EQ(moved->body, "hi there");
    EXPECT_FALSE(moved->headers.Has("Location"));  // the headers are the final response's
}

TEST_F(CurlHttp, FailuresAreReportedByKind) {
    CurlHttpClient http;
    SilentPeer silent;
    struct Case {
        std::string url;
        HttpError error;
    };
    const Case cases[] = {
        {silent.Url(), HttpError::Timeout},
        {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", HttpError::CouldNotConnect},
        {"file:///etc/passwd", HttpError::Other},  // only http and https are fetched
        {"not a url at all", HttpError::Other},
    };
    // Sized before the first send, because each callback writes to its own slot by index and
    // answers may come in any order.
    std::vector<std::optional<HttpResponse>> answers(std::size(cases));
    std::vector<HttpTicket> tickets;
    for (size_t i = 0; i < std::size(cases); ++i)
        tickets.push_back(
            http.Get(cases[i].url, 300ms, [&answers, i](const HttpResponse& r) { answers[i] = r; }));
    // Waits for all the answers together, so the cases share one 300 ms timeout instead of adding
    // theirs up.
    ASSERT_TRUE(PumpUntil([&] {
        return std::all_of(answers.begin(), answers.end(), [](const auto& a) { return a.has_value(); });
    }));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].url);
        EXPECT_EQ(answers[i]->error, cases[i].error) << answers[i]->errorText;
        // Arrived tells an answer from a failure: here there is none, so the status stays 0 and
        // the reason is in error and errorText.
        EXPECT_FALSE(answers[i]->Arrived());
        EXPECT_EQ(answers[i]->status, 0);
        EXPECT_FALSE(answers[i]->errorText.empty());
    }
}

// A request that knows how large its answer may be ends the transfer as soon as the body passes that size,
// so a peer that sends far more than promised costs no more memory or bandwidth than the promise.
TEST_F(CurlHttp, ABoundedBodyArrivesWithinItsBoundAndEndsTheTransferPastIt) {
    CurlHttpClient http;
    struct Case {
        const char* path;
        size_t maxBodyBytes;
        HttpError error;
    };
    // The bound itself is still allowed: "hi there" has 8 bytes, so it passes with a bound of 8
    // and fails with 7.
    const Case cases[] = {{"/hello", 8, HttpError::None}, {"/hello", 7, HttpError::TooLarge}, {"/endless", 14'004, HttpError::TooLarge}};
    std::vector<std::optional<HttpResponse>> answers(std::size(cases));
    std::vector<HttpTicket> tickets;
    for (size_t i = 0; i < std::size(cases); ++i) {
        HttpRequest request;
        request.url = Url(cases[i].path);
        // Longer than the five seconds PumpUntil waits, so a transfer that is not cut off by its
        // size fails the case and cannot end as a timeout first.
        request.timeout = 20s;
        request.maxBodyBytes = cases[i].maxBodyBytes;
        tickets.push_back(http.Send(std::move(request), [&answers, i](const HttpResponse& r) { answers[i] = r; }));
    }
    ASSERT_TRUE(PumpUntil([&] {
        return std::all_of(answers.begin(), answers.end(), [](const auto& a) { return a.has_value(); });
    }));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(std::string(cases[i].path) + " within " + std::to_string(cases[i].maxBodyBytes));
        EXPECT_EQ(answers[i]->error, cases[i].error) << answers[i]->errorText;
        // After TooLarge the part that did arrive is not handed over: the body is empty.
        EXPECT_EQ(answers[i]->body, cases[i].error == HttpError::None ? "hi there" : "");
    }
    // What the sockets' buffers took in before the close is all the peer got out; never the whole stream.
    EXPECT_LT(endlessSent_.load(), ENDLESS_BYTES / 4);
}

// Goes through the ways a request can lose its owner: a cancelled ticket, a destroyed ticket, and
// a client destroyed while a detached request is still open.
TEST_F(CurlHttp, ACompletionWhoseOwnerIsGoneNeverRuns) {
    // Declared outside the block, so that the peer is still there, and still silent, while the
    // client shuts down.
    SilentPeer silent;
    bool cancelledRan = false, destroyedRan = false, shutdownRan = false, keptRan = false;
    {
        CurlHttpClient http;
        HttpTicket cancelled = http.Get(Url("/hello"), 2s, [&](const HttpResponse&) { cancelledRan = true; });
        {
            // The owner (and its ticket) dies before the answer is pumped.
            HttpTicket owned = http.Get(Url("/hello"), 2s, [&](const HttpResponse&) { destroyedRan = true; });
        }
        // Nothing has been pumped yet, so even an answer that has already come in can be at most
        // queued, and cancelling must stop it there.
        cancelled.Cancel();
        EXPECT_FALSE(cancelled.Pending());
        HttpTicket kept = http.Get(Url("/hello"), 2s, [&](const HttpResponse&) { keptRan = true; });
        // Waiting for a later request to the same server gives the two dropped ones time to be
        // answered, and pumps the queue in which a stray callback would show.
        ASSERT_TRUE(PumpUntil([&] { return keptRan; }));
        EXPECT_FALSE(kept.Pending());
        // Shutting down with a request in flight: the worker is joined, the completion dropped.
        http.Get(silent.Url(), 10s, [&](const HttpResponse&) { shutdownRan = true; }).Detach();
    }
    // Pumps for another 100 ms or so after the client is gone, to catch a callback that was queued
    // late.
    for (int i = 0; i < 20; ++i) {
        MainThreadQueue::Main().Pump();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_FALSE(cancelledRan);
    EXPECT_FALSE(destroyedRan);
    EXPECT_FALSE(shutdownRan);
}

// What a callback captured may be the game's own objects: it is let go of on the thread that owns the client,
// also for a detached request that the shutdown drops.
TEST_F(CurlHttp, AShutdownLetsGoOfDroppedCallbacksOnTheOwningThread) {
    // Notes the thread on which it is destroyed, that is, where the last copy of the callback that
    // holds it is let go.
    struct Witness {
        std::thread::id* releasedOn;
        ~Witness() { *releasedOn = std::this_thread::get_id(); }
    };
    SilentPeer silent;
    std::thread::id releasedOn;
    {
        CurlHttpClient http;
        auto witness = std::make_shared<Witness>(&releasedOn);
        http.Get(silent.Url(), 10s, [witness](const HttpResponse&) {}).Detach();
        // Leaves the callback's captured copy as the only owner; otherwise the witness would be
        // released by this function and prove nothing.
        witness.reset();
        // Requests are taken up in order: once this one is answered, the silent one is in flight.
        bool answered = false;
        HttpTicket after = http.Get(Url("/hello"), 2s, [&](const HttpResponse&) { answered = true; });
        ASSERT_TRUE(PumpUntil([&] { return answered; }));
    }
    // The client has been destroyed by now, so the callback must be gone too. Had it not been
    // released, the id would still be the default one, which equals no running thread.
    EXPECT_EQ(releasedOn, std::this_thread::get_id());
}

// A peer that sends every POST to /report on to its own /plain with the given status, and keeps what
// reaches /plain.
class RedirectingPeer {
public:
    // The status is fixed for the life of the peer, so a case that tries several needs a peer for
    // each.
    explicit RedirectingPeer(int status) {
        server_.Post("/report", [this, status](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_header("Location", Url("/plain"));
        });
        // One handler serves both methods, because a client may turn the POST into a GET on 301,
        // 302 or 303 but repeats it as a POST on 307 and 308.
        auto keep = [this](const httplib::Request& req, httplib::Response& res) {
            // Requests are handled on the server's threads while the test reads the list on its
            // own, so both sides take the lock.
            std::lock_guard lock(mutex_);
            reached_.push_back(req.method + " " + req.body);
            res.set_content("{}", "application/json");
        };
        server_.Post("/plain", keep);
        server_.Get("/plain", keep);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~RedirectingPeer() {
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::vector<std::string> Reached() {
        // Returns a copy made under the lock, so the caller can compare it while the server goes
        // on.
        std::lock_guard lock(mutex_);
        return reached_;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> reached_;
    int port_ = 0;
};

// A request with secrets in it is not sent on to a plain http address, whichever redirect asks (307 and 308
// would repeat the body); the refusal fails the request and is logged. Other requests follow as before.
TEST(CurlHttpRedirects, ARequestCarryingSecretsFollowsNoRedirectToPlainHttp) {
    for (const int status : {301, 302, 303, 307, 308}) {
        for (const bool secret : {true, false}) {
            SCOPED_TRACE(std::to_string(status) + (secret ? " with secrets" : " without secrets"));
            // A fresh peer for each combination, so what it lists as reached comes from this one
            // request.
            RedirectingPeer peer(status);
            CurlHttpClient http;
            dunmere::support::LogCapture log;
            std::optional<HttpResponse> answer;
            HttpRequest request{.method = HttpMethod::Post,
                                .url = peer.Url("/report"),
                                .headers = {{"Content-Type", "application/json"}},
                                .body = R"({"token":"purchase-token-1"})",
                                .timeout = 2s,
                                .carriesSecrets = secret};
            auto ticket = http.Send(std::move(request), [&](const HttpResponse& r) { answer = r; });
            ASSERT_TRUE(PumpUntil([&] { return answer.has_value(); }));
            if (!secret) {
                EXPECT_EQ(answer->status, 200) << answer->errorText;
                // Only the number of arrivals is checked, since method and body depend on the
                // status.
                EXPECT_EQ(peer.Reached().size(), 1u);
                continue;
            }
            // Nothing at all may arrive, not even a GET without the body.
            EXPECT_EQ(peer.Reached(), std::vector<std::string>{});
            EXPECT_FALSE(answer->Arrived());
            // The peer did answer, with a redirect, but a refused one counts as a failure of the
            // request and not as a status for the caller.
            EXPECT_EQ(answer->error, HttpError::Other);
            EXPECT_EQ(answer->errorText, "redirect to " + peer.Url("/plain") + " refused: not https");
            EXPECT_TRUE(log.Has("was redirected to " + peer.Url("/plain") + "; not followed")) << log.Text();
        }
    }
}

// Runs the client against the development server as the game would use it: the time is taken from
// the Date header of a HEAD request, and a purchase report is posted as JSON and then looked up in
// the server's log.
TEST(DevelopmentBackEnd, HeadGivesTheServerClockAndPostIsAccepted) {
    dunmere::support::DevServer server;
    CurlHttpClient http;
    std::optional<HttpResponse> head, post;
    auto t1 = http.Head(server.baseUrl() + "/time", 5s, [&](const HttpResponse& r) { head = r; });
    auto t2 = http.Post(server.baseUrl() + "/purchase-report", R"({"productId":"gems_small","price":0.99})",
                        "application/json", 5s, [&](const HttpResponse& r) { post = r; });
    ASSERT_TRUE(PumpUntil([&] { return head && post; }));
    ASSERT_EQ(head->status, 200) << head->errorText;
    const auto date = DateTime::ParseHttpDate(head->headers.Get("Date").value_or(""));
    ASSERT_TRUE(date);
    // The header has whole seconds only and the request takes time itself, which the five seconds
    // of tolerance cover.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    EXPECT_NEAR(static_cast<double>(date->ToUnixMilliseconds()),
                static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()),
                5000);
    EXPECT_EQ(post->status, 200);
    // Must stop the test when the log has no line, because the next check reads the first one.
    ASSERT_EQ(server.LogLines("purchase-report").size(), 1u);
    EXPECT_EQ(server.LogLines("purchase-report")[0]["report"]["productId"], "gems_small");
}

// The fake must keep the real client's rules, or tests built on it would prove little: no callback
// during the send, none after a cancel, and no body for a HEAD.
TEST(FakeHttp, ScriptedAnswersArriveAtTheNextPump) {
    dunmere::support::FakeHttp http;
    http.Respond("https://time.test/", 200, {{"Date", "Sun, 06 Nov 1994 08:49:37 GMT"}}, "body");
    http.Fail("https://slow.test/", HttpError::Timeout);
    http.Hold("https://held.test/");
    std::vector<std::string> seen;
    // Builds a callback that writes name, status, error and body as one line. The name is captured
    // by value because the callback outlives the call that made it; the list is shared by
    // reference.
    auto record = [&](std::string name) {
        return [&seen, name](const HttpResponse& r) {
            seen.push_back(name + ":" + std::to_string(r.status) + ":" + std::string(HttpErrorName(r.error)) +
                           ":" + r.body);
        };
    };
    auto a = http.Head("https://time.test/", 5s, record("head"));
    auto b = http.Get("https://time.test/", 5s, record("get"));
    auto c = http.Get("https://slow.test/", 5s, record("slow"));
    auto d = http.Get("https://nowhere.test/", 5s, record("nowhere"));
    auto e = http.Get("https://held.test/", 5s, record("held"));
    auto f = http.Get("https://time.test/", 5s, record("cancelled"));
    f.Cancel();
    EXPECT_TRUE(seen.empty());

    dunmere::engine::World world;
    world.Step(1.0 / 60);  // the frame pumps the main queue right after input
    // The HEAD leaves out the scripted body, and an address with no script fails to connect. The
    // held and the cancelled request are absent, and the rest come in the order they were sent.
    EXPECT_EQ(seen, (std::vector<std::string>{"head:200:none:", "get:200:none:body",
                                              "slow:0:timeout:", "nowhere:0:could not connect:"}));
    // Releasing lets the held request be answered at the next pump; no answer was scripted for its
    // address, so it fails to connect.
    http.Release("https://held.test/");
    world.Step(1.0 / 60);
    EXPECT_EQ(seen.back(), "held:0:could not connect:");

    // Being offline goes before the script: the address that answered 200 above now fails to
    // connect.
    http.SetOffline(true);
    auto g = http.Get("https://time.test/", 5s, record("offline"));
    world.Step(1.0 / 60);
    EXPECT_EQ(seen.back(), "offline:0:could not connect:");

    // The list counts what was sent, not what was answered, so the cancelled request is in it:
    // seven in all, of which the head, get, cancelled and offline ones went to the time address.
    ASSERT_EQ(http.Requests().size(), 7u);
    EXPECT_EQ(http.Requests()[0].method, HttpMethod::Head);
    EXPECT_EQ(http.RequestsTo("https://time.test/").size(), 4u);
}

}  // namespace
