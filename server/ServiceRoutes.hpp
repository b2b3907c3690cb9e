// The development back end's answers for the game's outside services: the remote configuration documents
// and the purchase report endpoint.
//
//   GET|HEAD /config           <content>/remote-config.json (see DevServer.hpp). When the content folder
//                              holds remote-config.throttle (a number of seconds), the fetch is refused
//                              with 429 and that Retry-After, as the service does for too many fetches.
//   POST     /purchase-report  the report, appended to the log (see DevServer.hpp).
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/Json.hpp"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace dunmere::server {

struct ServiceRouteContext {
    std::filesystem::path contentDir;
    std::string baseUrl;  // the server's own address, written in place of the content's
    std::function<bool(const nlohmann::ordered_json&)> appendToLog;
};

// Answers the two paths (a wrong method with 405 and Allow); false, with nothing answered, for other paths.
bool HandleServiceRoute(const httplib::Request& req, const std::string& body, httplib::Response& res,
                        const ServiceRouteContext& context);

}  // namespace dunmere::server
