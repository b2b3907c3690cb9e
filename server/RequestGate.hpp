// Stands between the library's accept loop and its request handling: a connection waits here, watched by
// one thread together with all the others, until its request line and headers have arrived whole, and only
// then takes a worker. Clients that send slowly, or nothing, so hold a socket and a bounded buffer but no
// worker; each is given up at its deadline, and one address cannot open more than its share of sockets.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace dunmere::server {

class RequestGate {
public:
    struct Limits {
        std::chrono::milliseconds gap;           // silence allowed before and between a request's bytes
        std::chrono::milliseconds whole;         // a request's head and body, from its first byte
        std::chrono::milliseconds write;         // a write waits at most this long for room
        std::size_t maxHeadBytes;                // request line and headers; over it 431
        std::size_t maxHeaderFields;             // header lines; over it 431
        std::size_t maxConnectionsPerClient;     // open at once from one address; over it 503 at once
        std::size_t requestsPerConnection;       // then the connection is closed
        std::size_t workers;
    };
    // Reads and answers one request whose head waits in `stream`; `last` asks it to close the connection.
    // False, or `closed` set, ends the connection.
    using Serve = std::function<bool(httplib::Stream& stream, bool last, bool& closed)>;

    RequestGate(Limits limits, Serve serve);
    ~RequestGate();  // Stop()
    RequestGate(const RequestGate&) = delete;
    RequestGate& operator=(const RequestGate&) = delete;

    // Takes over an accepted socket: it is served, refused or closed from here on.
    void Admit(int socket);
    // Closes the waiting connections and waits for the requests in flight. Safe to call twice.
    void Stop();

private:
    using Clock = std::chrono::steady_clock;

    struct Connection {
        int socket = -1;
        std::string client;
        std::string received;
        std::size_t served = 0;
        Clock::time_point lastByte;                  // or when the wait began
        std::optional<Clock::time_point> firstByte;  // of the request being read
        std::size_t scanned = 0;                     // bytes of `received` looked at for the head's end
        std::size_t lines = 0;                       // line ends among them
        bool headComplete = false;
    };

    void Watch();
    void Enter(Connection connection);
    void Receive(Connection& connection, Clock::time_point now);
    // Passes a whole head on to a worker, or refuses one over the limits; else the connection waits on.
    void Judge(Connection& connection);
    Clock::time_point Deadline(const Connection& connection) const;
    void Work(Connection connection);
    void Refuse(Connection& connection, const char* status, const char* message);
    void Close(Connection& connection);
    void Wake();

    const Limits limits_;
    const Serve serve_;
    std::mutex mutex_;
    bool stopping_ = false;
    std::vector<Connection> arrivals_;                   // admitted or back from a worker, not yet watched
    std::map<std::string, std::size_t, std::less<>> open_;  // connections per client address
    int wakeFd_ = -1;
    httplib::ThreadPool workers_;
    std::thread watcher_;
};

}  // namespace dunmere::server
