/*
 * Answers two HTTP paths: HandleServiceRoute matches the path, then the method, and hands the
 * response to one function that fills it in, with refusals sharing one JSON shape. Nothing is kept
 * between requests. The content folder is read again for each configuration fetch, so an edited
 * document or throttle file counts from the next one.
 */
#include "ServiceRoutes.hpp"

#include <chrono>
#include <fstream>
#include <sstream>
#include <string_view>

#include <httplib.h>
#include <spdlog/spdlog.h>

#include "HttpDate.hpp"
#include "platform/JsonParse.hpp"

namespace dunmere::server {
namespace {

using Json = nlohmann::ordered_json;

// The address written into content files; the server puts its own address in its place when serving.
constexpr std::string_view CONTENT_BASE_URL = "http://127.0.0.1:8787";
// Reports are a few levels deep; the JSON writer recurses, so a deeper one could exhaust a thread's stack.
constexpr int MAX_REPORT_DEPTH = 64;

void Refuse(httplib::Response& res, int status, const std::string& message) {
    res.status = status;
    res.set_content(Json{{"error", message}}.dump(), "application/json");
}

// `text` is written only on success. An empty file counts as a failure too, because inserting no
// characters sets the stream's failbit.
bool ReadText(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream read;
    if (!in || !(read << in.rdbuf())) return false;
    text = std::move(read).str();
    return true;
}

// Parses a report, refusing one nested deeper than MAX_REPORT_DEPTH (discarded, as a parse error is).
Json ParseReport(const std::string& body) {
    return platform::ParseJson(body, nullptr, {.maxDepth = MAX_REPORT_DEPTH}).value_or(Json(Json::value_t::discarded));
}

void ServeConfig(httplib::Response& res, const ServiceRouteContext& context) {
    std::string throttle;
    if (ReadText(context.contentDir / "remote-config.throttle", throttle)) {
        // Text that atoi reads as zero or less falls back to 60: "30" gives Retry-After 30, while
        // "soon" gives 0 and so 60.
        const int seconds = std::atoi(throttle.c_str());
        res.set_header("Retry-After", std::to_string(seconds > 0 ? seconds : 60));
        return Refuse(res, 429, "too many fetches of the remote configuration");
    }
    const std::filesystem::path file = context.contentDir / "remote-config.json";
    std::string text;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error) || !ReadText(file, text))
        return Refuse(res, 404, "no remote configuration document");
    // Parsing only checks that the file holds an object; the answer is built from the text itself,
    // which keeps its layout.
    const Json document = platform::ParseJson(text).value_or(Json(Json::value_t::discarded));
    if (document.is_discarded() || !document.is_object()) {
        spdlog::error("{} is not a JSON object", file.string());
        return Refuse(res, 500, "the remote configuration document is not a JSON object");
    }
    // The search resumes after the inserted address, so a base URL that contains the searched one
    // cannot match itself forever. With a 22-character address put in at 10, the next search
    // starts at 32.
    for (std::size_t at = text.find(CONTENT_BASE_URL); at != std::string::npos;
         at = text.find(CONTENT_BASE_URL, at + context.baseUrl.size()))
        text.replace(at, CONTENT_BASE_URL.size(), context.baseUrl);
    res.set_header("Cache-Control", "no-store");
    res.set_content(std::move(text), "application/json");
}

void AcceptPurchaseReport(const std::string& body, httplib::Response& res, const ServiceRouteContext& context) {
    Json report = ParseReport(body);
    if (report.is_discarded() || !report.is_object()) {
        return Refuse(res, 400, "the report must be a JSON object nested at most 64 levels deep");
    }
    Json line;
    line["at"] = FormatIsoUtc(std::chrono::system_clock::now());
    line["kind"] = "purchase-report";
    line["report"] = std::move(report);
    // The client hears of acceptance only after the log has taken the line; a failed write becomes
    // a 500.
    if (!context.appendToLog(line)) {
        spdlog::error("cannot write a purchase report to the server log");
        return Refuse(res, 500, "the report could not be stored");
    }
    res.set_content(Json{{"accepted", true}}.dump(), "application/json");
}

}  // namespace

bool HandleServiceRoute(const httplib::Request& req, const std::string& body, httplib::Response& res,
                        const ServiceRouteContext& context) {
    const auto allowOnly = [&res](const char* methods) {
        res.set_header("Allow", methods);
        Refuse(res, 405, "method not allowed");
    };
    if (req.path == "/config") {
        req.method == "GET" || req.method == "HEAD" ? ServeConfig(res, context) : allowOnly("GET, HEAD");
        return true;
    }
    if (req.path == "/purchase-report") {
        req.method == "POST" ? AcceptPurchaseReport(body, res, context) : allowOnly("POST");
        return true;
    }
    // Paths are compared whole, so "/config/" ends here as well, with `res` untouched.
    return false;
}

}  // namespace dunmere::server
