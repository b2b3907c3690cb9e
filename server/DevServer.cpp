#include "DevServer.hpp"

#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string_view>

#include <httplib.h>
#include "platform/Json.hpp"
#include <spdlog/spdlog.h>

#include "AreaRoutes.hpp"
#include "HttpDate.hpp"
#include "JsonLineLog.hpp"
#include "RequestGate.hpp"
#include "ServiceRoutes.hpp"
#include "Sha256.hpp"

namespace dunmere::server {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* HOST = "127.0.0.1";
constexpr std::size_t MAX_BODY_BYTES = 1 << 20;
constexpr int LISTEN_BACKLOG = 1024;
// A connection waits for its request head without a worker (see RequestGate). A body trickled in still
// holds one, so a whole request is held to a deadline well inside the five seconds that the game's
// internet check waits for /time behind such clients.
constexpr RequestGate::Limits GATE_LIMITS{
    .gap = std::chrono::seconds(1),
    .whole = std::chrono::seconds(3),
    .write = std::chrono::seconds(5),
    .maxHeadBytes = 64 * 1024,
    .maxHeaderFields = 100,
    .maxConnectionsPerClient = DevServer::MAX_CONNECTIONS_PER_CLIENT,
    .requestsPerConnection = 5,
    .workers = 128,
};

// The library gives every accepted connection a worker of its own from the moment it is accepted; here
// each is handed to the request gate instead, which lets the library read a request only once its head
// has arrived. The packaged library also listens with a queue of 5, which drops connections from a few
// hundred clients arriving at once; a listening socket takes a new queue length when told to listen again.
class Listener : public httplib::Server {
public:
    Listener()
        : gate_(GATE_LIMITS, [this](httplib::Stream& stream, bool last, bool& closed) {
              return process_request(stream, last, closed, nullptr);
          }) {
        // The accept loop hands each socket straight to the gate, on its own thread.
        new_task_queue = [] { return new HandOver; };
    }
    ~Listener() override { gate_.Stop(); }

    bool WidenQueue(int backlog) { return ::listen(svr_sock_, backlog) == 0; }

private:
    class HandOver : public httplib::TaskQueue {
    public:
        void enqueue(std::function<void()> task) override { task(); }
        void shutdown() override {}
    };

    bool process_and_close_socket(socket_t socket) override {
        gate_.Admit(socket);
        return true;
    }

    RequestGate gate_;
};

enum class BodyRead { Complete, TooLarge, Broken };

// The library bounds only bodies that declare their length, so the bound is applied here for every
// transfer encoding, and a declared length over it is refused before anything is read.
BodyRead ReadBoundedBody(const httplib::Request& req, const httplib::ContentReader& reader,
                         std::string& body) {
    if (req.get_header_value<std::uint64_t>("Content-Length") > MAX_BODY_BYTES) return BodyRead::TooLarge;
    bool tooLarge = false;
    const bool read = reader([&](const char* data, std::size_t length) {
        if (length > MAX_BODY_BYTES - body.size()) {
            tooLarge = true;
            return false;
        }
        body.append(data, length);
        return true;
    });
    if (tooLarge) return BodyRead::TooLarge;
    return read ? BodyRead::Complete : BodyRead::Broken;
}

std::string Now() { return FormatIsoUtc(std::chrono::system_clock::now()); }

void Fail(httplib::Response& res, int status, const std::string& message) {
    res.status = status;
    res.set_content(Json{{"error", message}}.dump(), "application/json");
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// Area names come from the request path, so they are held to a plain file name inside the areas folder.
bool IsSafeAreaName(const std::string& name) {
    static const std::regex SAFE(R"([A-Za-z0-9][A-Za-z0-9_.\-]{0,127})");
    return std::regex_match(name, SAFE) && name.find("..") == std::string::npos;
}

}  // namespace

DevServer::DevServer(Options options) : options_(std::move(options)) {}

DevServer::~DevServer() { Stop(); }

std::string DevServer::baseUrl() const { return "http://" + std::string(HOST) + ":" + std::to_string(port_); }

bool DevServer::Start(int port) {
    if (http_) return false;
    log_ = std::make_unique<JsonLineLog>(options_.logFile, options_.logMaxBytes);
    if (!log_->IsOpen()) {
        spdlog::error("cannot open the server log {}", options_.logFile.string());
        return false;
    }

    auto listener = std::make_unique<Listener>();
    Listener& http = *listener;
    http_ = std::move(listener);
    // The library writes a response's head and body apart; without this a kept-alive client waits out the
    // delayed acknowledgement (about 40 ms) on every answer with a body.
    http.set_tcp_nodelay(true);
    // The gate keeps connections alive; the library only tells clients for how long and for how many requests.
    http.set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(GATE_LIMITS.gap).count());
    http.set_keep_alive_max_count(GATE_LIMITS.requestsPerConnection);
    http.set_payload_max_length(MAX_BODY_BYTES);
    // The library would read the body of a method it has no handler for, without bound, before refusing it.
    http.set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
        static constexpr std::string_view SERVED[] = {"GET", "HEAD", "POST", "PUT", "PATCH", "DELETE",
                                                      "OPTIONS"};
        if (std::find(std::begin(SERVED), std::end(SERVED), req.method) != std::end(SERVED)) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        res.set_header("Connection", "close");
        Fail(res, 501, "method not implemented");
        return httplib::Server::HandlerResponse::Handled;
    });
    // Every method lands in one dispatcher, so that a known path with the wrong method can say 405.
    const auto dispatch = [this](const httplib::Request& req, httplib::Response& res) {
        Dispatch(req, std::string(), res);
    };
    const auto dispatchWithBody = [this](const httplib::Request& req, httplib::Response& res,
                                         const httplib::ContentReader& reader) {
        std::string body;
        switch (ReadBoundedBody(req, reader, body)) {
            case BodyRead::Complete:
                return Dispatch(req, body, res);
            case BodyRead::TooLarge:
                // The rest of the body is still on its way and must not be read as the next request.
                res.set_header("Connection", "close");
                return Fail(res, 413, "the body is over 1 MiB");
            case BodyRead::Broken:
                res.set_header("Connection", "close");
                return Fail(res, 400, "the body could not be read");
        }
    };
    http.Get(".*", dispatch);
    http.Post(".*", dispatchWithBody);
    http.Put(".*", dispatchWithBody);
    http.Patch(".*", dispatchWithBody);
    http.Delete(".*", dispatchWithBody);
    http.Options(".*", dispatch);
    http.set_post_routing_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.has_header("Date")) res.set_header("Date", FormatHttpDate(std::chrono::system_clock::now()));
    });
    http.set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr error) {
        std::string what = "unknown error";
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        spdlog::error("{} {} failed: {}", req.method, req.path, what);
        Fail(res, 500, "internal error");
    });
    http.set_logger([this](const httplib::Request& req, const httplib::Response& res) { LogRequest(req, res); });

    const int bound = port == 0 ? http.bind_to_any_port(HOST) : (http.bind_to_port(HOST, port) ? port : -1);
    if (bound <= 0) {
        spdlog::error("cannot listen on {}:{}", HOST, port);
        http_.reset();
        return false;
    }
    if (!http.WidenQueue(LISTEN_BACKLOG)) spdlog::warn("the listen queue keeps the library's length of 5");
    port_ = bound;
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // The socket already queues connections; waiting for the accept loop makes a quick Stop reliable,
    // since the server ignores a stop that arrives before its loop runs.
    for (int i = 0; i < 2000 && !http_->is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void DevServer::Stop() {
    if (!http_) return;
    http_->stop();
    if (thread_.joinable()) thread_.join();
    http_.reset();
}

void DevServer::Dispatch(const httplib::Request& req, const std::string& body, httplib::Response& res) {
    const std::string& path = req.path;
    const bool readOnly = req.method == "GET" || req.method == "HEAD";
    const auto allowOnly = [&res](const char* methods) {
        res.set_header("Allow", methods);
        Fail(res, 405, "method not allowed");
    };
    static constexpr std::string_view AREAS = "/areas/";

    if (path == "/time") {
        readOnly ? ServeTime(req, res) : allowOnly("GET, HEAD");
    } else if (HandleServiceRoute(req, body, res,
                                  {options_.contentDir, baseUrl(), [this](const Json& l) { return log_->Append(l); }})) {
    } else if (ServeAreaRoute(req, options_.contentDir, res)) {
    } else if (path.size() > AREAS.size() && path.compare(0, AREAS.size(), AREAS) == 0) {
        readOnly ? ServeArea(path.substr(AREAS.size()), res) : allowOnly("GET, HEAD");
    } else {
        Fail(res, 404, "not found");
    }
}

void DevServer::ServeTime(const httplib::Request& req, httplib::Response& res) {
    const std::string date = FormatHttpDate(std::chrono::system_clock::now());
    res.set_header("Date", date);
    res.set_header("Cache-Control", "no-store");
    if (req.method == "GET") res.set_content(date + "\n", "text/plain");
}

void DevServer::ServeArea(const std::string& name, httplib::Response& res) {
    if (!IsSafeAreaName(name)) return Fail(res, 400, "bad area name");
    std::optional<std::string> bytes = ReadFile(options_.contentDir / "areas" / name);
    if (!bytes) return Fail(res, 404, "no such area content");
    res.set_header("X-Content-SHA256", Sha256Hex(*bytes));
    res.set_content(std::move(*bytes), "application/octet-stream");
}

void DevServer::LogRequest(const httplib::Request& req, const httplib::Response& res) {
    Json line;
    line["at"] = Now();
    line["kind"] = "request";
    line["method"] = req.method;
    line["path"] = req.path;
    line["status"] = res.status;
    if (!log_->Append(line)) spdlog::warn("cannot write the request log {}", options_.logFile.string());
}

}  // namespace dunmere::server
