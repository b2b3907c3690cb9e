// The game's HTTP client: HEAD, GET and POST with headers and a time-out, answered on the main thread.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dunmere::platform {

// Header fields in the order received; names compare without regard to case.
class HttpHeaders {
public:
    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<std::pair<std::string, std::string>> fields) : fields_(fields) {}

    // The first field of that name.
    std::optional<std::string> Get(std::string_view name) const;
    bool Has(std::string_view name) const { return Get(name).has_value(); }
    void Add(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }
    // Replaces every field of that name with one.
    void Set(std::string name, std::string value);
    void Remove(std::string_view name);
    void Clear() { fields_.clear(); }

    const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields_; }
    bool Empty() const { return fields_.empty(); }
    size_t Size() const { return fields_.size(); }

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

enum class HttpMethod { Head, Get, Post };
enum class HttpError { None, Timeout, CouldNotConnect, Other, TooLarge };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    std::string body;                           // sent with POST
    std::chrono::milliseconds timeout{10'000};  // for the whole exchange, connecting included
    // The request holds secrets (a purchase token, the advertising id): it follows redirects to https only,
    // so a peer cannot have it sent again in the clear. A refused redirect fails the request and is logged.
    bool carriesSecrets = false;
    // A body that grows past this many bytes ends the transfer there with HttpError::TooLarge, for a caller
    // that knows what size to expect; 0 leaves only the client's own bound.
    size_t maxBodyBytes = 0;
};

struct HttpResponse {
    HttpError error = HttpError::None;
    std::string errorText;  // what went wrong, for the log; empty when a response arrived
    int status = 0;         // 0 when no response arrived
    HttpHeaders headers;    // of the final response when redirects were followed
    std::string body;

    // A response arrived (whatever its status).
    bool Arrived() const { return error == HttpError::None; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

// One request in flight. The completion belongs to whoever holds the ticket: destroying or cancelling the
// ticket drops the completion (it never runs) and aborts the transfer. Keep the ticket as a member of the
// object that handles the answer, so that the answer dies with the object; Detach() for fire-and-forget.
class HttpTicket {
public:
    struct State {
        std::atomic<bool> cancelled{false};
        std::atomic<bool> finished{false};
        HttpCallback callback;  // touched on the main thread only
    };

    HttpTicket() = default;
    explicit HttpTicket(std::shared_ptr<State> state) : state_(std::move(state)) {}
    HttpTicket(HttpTicket&&) noexcept = default;
    HttpTicket& operator=(HttpTicket&& other) noexcept;
    HttpTicket(const HttpTicket&) = delete;
    HttpTicket& operator=(const HttpTicket&) = delete;
    ~HttpTicket() { Cancel(); }

    void Cancel();
    // Lets the request run on without an owner; its callback will run.
    void Detach() { state_.reset(); }
    // A request was sent with this ticket and its callback has neither run nor been cancelled.
    bool Pending() const { return state_ && !state_->cancelled && !state_->finished; }

private:
    std::shared_ptr<State> state_;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;

    // Starts the request; the callback runs on the main thread at a pump after the answer (or the failure)
    // came, never inside Send.
    [[nodiscard]] virtual HttpTicket Send(HttpRequest request, HttpCallback callback) = 0;

    [[nodiscard]] HttpTicket Head(std::string url, std::chrono::milliseconds timeout, HttpCallback callback,
                                  HttpHeaders headers = {});
    [[nodiscard]] HttpTicket Get(std::string url, std::chrono::milliseconds timeout, HttpCallback callback,
                                 HttpHeaders headers = {});
    [[nodiscard]] HttpTicket Post(std::string url, std::string body, std::string contentType,
                                  std::chrono::milliseconds timeout, HttpCallback callback,
                                  HttpHeaders headers = {});

protected:
    // For implementations: makes the ticket's shared state with the callback in it.
    static std::shared_ptr<HttpTicket::State> NewState(HttpCallback callback);
    // Queues the completion on the main thread; it runs only if the ticket was not cancelled by then.
    static void Deliver(std::shared_ptr<HttpTicket::State> state, HttpResponse response);
};

std::string_view HttpMethodName(HttpMethod method);
std::string_view HttpErrorName(HttpError error);

}  // namespace dunmere::platform
