// The town areas' routes of the development back end: the catalogue of every area's bundles with their
// size and checksum, and the bundles themselves, read from <content>/areas/AreaN/<i>.json.
//
//   GET /areas/catalogue   {"areas": {"Area1": {"bundles": [{"id": 1, "size": 2048, "sha256": "..."}]}}}
//                          areas counted from Area1 up to the first missing folder; bundles are the files
//                          named by a number, in number order
//   GET /areas/AreaN/<i>   the bundle's bytes; N and i are numbers (1 to 999999), anything else 404
#pragma once

#include <filesystem>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace dunmere::server {

// Answers the request when it is one of these routes; false leaves it to the other routes.
bool ServeAreaRoute(const httplib::Request& req, const std::filesystem::path& contentDir, httplib::Response& res);

}  // namespace dunmere::server
