// The development back end: a loopback HTTP server that gives the game its clock, remote configuration,
// town-area content and a place to send purchase reports, all from files under one content folder.
//
// Endpoints (every response also carries a `Date` header):
//   HEAD|GET /time             200; `Date` is the server's clock in IMF-fixdate GMT
//                              ("Tue, 29 Dec 2026 06:00:00 GMT"). GET also returns that text as the body.
//   GET      /config           200 application/json: <content>/remote-config.json, an object whose values
//                              are JSON documents written as strings. Every "http://127.0.0.1:8787" in it is
//                              replaced by this server's own address, so links in it follow the chosen port.
//                              404 when the file is missing, 500 when it is not a JSON object.
//   HEAD|GET /areas/<name>     200 application/octet-stream: <content>/areas/<name>, with Content-Length and
//                              `X-Content-SHA256` (lower-case hex SHA-256 of the body); HEAD gives the size
//                              and checksum without the body. <name> is 1 to 128 of [A-Za-z0-9_.-], starts
//                              with a letter or digit and holds no "..": anything else is 400; missing 404.
//   POST     /purchase-report  the body must be a JSON object nested at most 64 levels deep (400 otherwise);
//                              it is appended to the log and answered 200 {"accepted":true}.
// Unknown paths get 404, a known path with another method 405 (with `Allow`), a method the server has no
// use for (CONNECT, TRACE, PRI) 501 before any body is read, and bodies over 1 MiB 413 whatever their
// transfer encoding, read no further than the limit. A request line with its headers over 64 KiB or over
// 100 header fields is answered 431 and its connection closed.
// Slow clients cannot keep the workers from answering others: a connection takes a worker only once its
// request line and headers have all arrived; a request whose next bytes take more than a second to come,
// or that is not read whole (body too) within three seconds of its first byte, is dropped; and one client
// address holds at most MAX_CONNECTIONS_PER_CLIENT connections at once, further ones answered 503 at once.
//
// The log file holds one JSON object per line, flushed as written:
//   {"at":"2026-12-29T06:00:00Z","kind":"request","method":"GET","path":"/time","status":200}
//   {"at":"2026-12-29T06:00:00Z","kind":"purchase-report","report":{...the report as posted...}}
// A line that would take it past Options::logMaxBytes first moves it aside ("server.log" becomes
// "server.1.log", replacing the one before), so a server left running keeps at most about twice that.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace dunmere::server {

class JsonLineLog;

class DevServer {
public:
    static constexpr std::size_t MAX_CONNECTIONS_PER_CLIENT = 256;

    struct Options {
        std::filesystem::path contentDir = "content/server";
        std::filesystem::path logFile = "dunmere-server.log";
        std::uintmax_t logMaxBytes = 1 << 20;
    };

    explicit DevServer(Options options);
    ~DevServer();  // Stops the server if it still runs.
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Binds 127.0.0.1:port (0 picks a free port) and serves on a background thread. Connections are
    // accepted once this returns true; false (with a log line) when the port or the log file is unusable.
    bool Start(int port = 0);
    // Closes the listening socket and waits for the requests in flight. Safe to call twice.
    void Stop();

    int port() const { return port_; }
    std::string baseUrl() const;  // "http://127.0.0.1:PORT"

private:
    void Dispatch(const httplib::Request& req, const std::string& body, httplib::Response& res);
    void ServeTime(const httplib::Request& req, httplib::Response& res);
    void ServeArea(const std::string& name, httplib::Response& res);
    void LogRequest(const httplib::Request& req, const httplib::Response& res);

    Options options_;
    std::unique_ptr<httplib::Server> http_;
    std::unique_ptr<JsonLineLog> log_;
    std::thread thread_;
    std::atomic<int> port_{0};
};

}  // namespace dunmere::server
