#include "DevServer.hpp"

#include <chrono>
#include <exception>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string_view>

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "HttpDate.hpp"
#include "JsonLineLog.hpp"
#include "Sha256.hpp"

namespace dunmere::server {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* HOST = "127.0.0.1";
// The address written into content files; the server puts its own address in its place when serving.
constexpr std::string_view CONTENT_BASE_URL = "http://127.0.0.1:8787";
constexpr std::size_t MAX_BODY_BYTES = 1 << 20;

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

void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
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
    log_ = std::make_unique<JsonLineLog>(options_.logFile);
    if (!log_->IsOpen()) {
        spdlog::error("cannot open the server log {}", options_.logFile.string());
        return false;
    }

    http_ = std::make_unique<httplib::Server>();
    // Short keep-alive so that Stop does not wait long on a client that keeps its connection open.
    http_->set_keep_alive_timeout(1);
    http_->set_payload_max_length(MAX_BODY_BYTES);
    // Every method lands in one dispatcher, so that a known path with the wrong method can say 405.
    const auto dispatch = [this](const httplib::Request& req, httplib::Response& res) { Dispatch(req, res); };
    http_->Get(".*", dispatch);
    http_->Post(".*", dispatch);
    http_->Put(".*", dispatch);
    http_->Patch(".*", dispatch);
    http_->Delete(".*", dispatch);
    http_->Options(".*", dispatch);
    http_->set_post_routing_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.has_header("Date")) res.set_header("Date", FormatHttpDate(std::chrono::system_clock::now()));
    });
    http_->set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr error) {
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
    http_->set_logger([this](const httplib::Request& req, const httplib::Response& res) { LogRequest(req, res); });

    const int bound = port == 0 ? http_->bind_to_any_port(HOST) : (http_->bind_to_port(HOST, port) ? port : -1);
    if (bound <= 0) {
        spdlog::error("cannot listen on {}:{}", HOST, port);
        http_.reset();
        return false;
    }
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

void DevServer::Dispatch(const httplib::Request& req, httplib::Response& res) {
    const std::string& path = req.path;
    const bool readOnly = req.method == "GET" || req.method == "HEAD";
    const auto allowOnly = [&res](const char* methods) {
        res.set_header("Allow", methods);
        Fail(res, 405, "method not allowed");
    };
    static constexpr std::string_view AREAS = "/areas/";

    if (path == "/time") {
        readOnly ? ServeTime(req, res) : allowOnly("GET, HEAD");
    } else if (path == "/config") {
        readOnly ? ServeConfig(res) : allowOnly("GET, HEAD");
    } else if (path.size() > AREAS.size() && path.compare(0, AREAS.size(), AREAS) == 0) {
        readOnly ? ServeArea(path.substr(AREAS.size()), res) : allowOnly("GET, HEAD");
    } else if (path == "/purchase-report") {
        req.method == "POST" ? AcceptPurchaseReport(req, res) : allowOnly("POST");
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

void DevServer::ServeConfig(httplib::Response& res) {
    const std::filesystem::path file = options_.contentDir / "remote-config.json";
    std::optional<std::string> text = ReadFile(file);
    if (!text) return Fail(res, 404, "no remote configuration document");
    const Json document = Json::parse(*text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        spdlog::error("{} is not a JSON object", file.string());
        return Fail(res, 500, "the remote configuration document is not a JSON object");
    }
    ReplaceAll(*text, CONTENT_BASE_URL, baseUrl());
    res.set_header("Cache-Control", "no-store");
    res.set_content(std::move(*text), "application/json");
}

void DevServer::ServeArea(const std::string& name, httplib::Response& res) {
    if (!IsSafeAreaName(name)) return Fail(res, 400, "bad area name");
    std::optional<std::string> bytes = ReadFile(options_.contentDir / "areas" / name);
    if (!bytes) return Fail(res, 404, "no such area content");
    res.set_header("X-Content-SHA256", Sha256Hex(*bytes));
    res.set_content(std::move(*bytes), "application/octet-stream");
}

void DevServer::AcceptPurchaseReport(const httplib::Request& req, httplib::Response& res) {
    Json report = Json::parse(req.body, nullptr, false);
    if (report.is_discarded() || !report.is_object()) return Fail(res, 400, "the report must be a JSON object");
    Json line;
    line["at"] = Now();
    line["kind"] = "purchase-report";
    line["report"] = std::move(report);
    if (!log_->Append(line)) {
        spdlog::error("cannot write a purchase report to {}", options_.logFile.string());
        return Fail(res, 500, "the report could not be stored");
    }
    res.set_content(Json{{"accepted", true}}.dump(), "application/json");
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
