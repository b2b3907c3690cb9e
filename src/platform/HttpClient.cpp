/*
 * Supplies the header, ticket and delivery logic that HTTP clients share, leaving the transfer to
 * Send. A ticket and its transfer meet in one shared State: NewState puts the callback in, Deliver
 * queues a main-thread task that takes it out, and Cancel clears it first if the owner loses
 * interest.
 */
#include "platform/HttpClient.hpp"

#include <algorithm>
#include <cctype>

#include "platform/MainThreadQueue.hpp"

namespace dunmere::platform {

namespace {
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter because tolower is undefined for negative char values.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
    for (const auto& [n, v] : fields_)
        if (SameName(n, name)) return v;
    return std::nullopt;
}

void HttpHeaders::Set(std::string name, std::string value) {
    // Removing first also drops duplicates, and the new field goes to the end: setting A in A, B,
    // A leaves B, A.
    Remove(name);
    fields_.emplace_back(std::move(name), std::move(value));
}

void HttpHeaders::Remove(std::string_view name) {
    std::erase_if(fields_, [&](const auto& field) { return SameName(field.first, name); });
}

HttpTicket& HttpTicket::operator=(HttpTicket&& other) noexcept {
    if (this != &other) {
        // The request held so far is cancelled before its state is let go, as the destructor would
        // do. Without the self-assignment test, a ticket moved onto itself would cancel its own
        // request.
        Cancel();
        state_ = std::move(other.state_);
    }
    return *this;
}

// Does nothing on an empty, moved-from, detached or already cancelled ticket. The flag lives in
// the shared State, so a completion already queued still sees it after the ticket is gone.
void HttpTicket::Cancel() {
    if (!state_) return;
    state_->cancelled = true;
    // Let go of whatever the callback captured now rather than when the transfer ends.
    state_->callback = nullptr;
    state_.reset();
}

std::shared_ptr<HttpTicket::State> HttpClient::NewState(HttpCallback callback) {
    auto state = std::make_shared<HttpTicket::State>();
    state->callback = std::move(callback);
    return state;
}

void HttpClient::Deliver(std::shared_ptr<HttpTicket::State> state, HttpResponse response) {
    MainThreadQueue::Main().Post([state = std::move(state), response = std::move(response)]() {
        // Tested when the task runs, not when it is posted, so a Cancel in between still counts; a
        // second delivery for the same state is ignored.
        if (state->cancelled || state->finished) return;
        // Set before the callback runs, so Pending() is already false inside it.
        state->finished = true;
        // Moved to a local so that the callback may cancel or destroy its own ticket: Cancel
        // clears state->callback, which must not be the function then running.
        auto callback = std::move(state->callback);
        state->callback = nullptr;
        if (callback) callback(response);
    });
}

HttpTicket HttpClient::Head(std::string url, std::chrono::milliseconds timeout, HttpCallback callback,
                            HttpHeaders headers) {
    // The values follow HttpRequest's member order; the members left out keep their defaults,
    // false and 0.
    return Send({HttpMethod::Head, std::move(url), std::move(headers), {}, timeout}, std::move(callback));
}

HttpTicket HttpClient::Get(std::string url, std::chrono::milliseconds timeout, HttpCallback callback,
                           HttpHeaders headers) {
    return Send({HttpMethod::Get, std::move(url), std::move(headers), {}, timeout}, std::move(callback));
}

HttpTicket HttpClient::Post(std::string url, std::string body, std::string contentType,
                            std::chrono::milliseconds timeout, HttpCallback callback, HttpHeaders headers) {
    // Replaces a Content-Type passed in the headers; an empty contentType leaves that one alone.
    if (!contentType.empty()) headers.Set("Content-Type", std::move(contentType));
    return Send({HttpMethod::Post, std::move(url), std::move(headers), std::move(body), timeout},
                std::move(callback));
}

std::string_view HttpMethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Head:
            return "HEAD";
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Post:
            return "POST";
    }
    // Reached only by a value outside the enumerators.
    return "GET";
}

std::string_view HttpErrorName(HttpError error) {
    switch (error) {
        case HttpError::None:
            return "none";
        case HttpError::Timeout:
            return "timeout";
        case HttpError::CouldNotConnect:
            return "could not connect";
        case HttpError::Other:
            return "other";
        case HttpError::TooLarge:
            return "too large";
    }
    return "other";
}

}  // namespace dunmere::platform
