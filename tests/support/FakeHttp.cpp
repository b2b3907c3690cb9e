/*
 * Answers HTTP requests from a table of responses keyed by address and keeps a copy of each
 * request. Send either delivers the answer at once or parks the request while its address is on
 * hold, and Release answers the parked ones later. Both take their answer from AnswerFor, so
 * offline mode and body limits apply to both.
 */
#include "FakeHttp.hpp"

namespace dunmere::support {

using platform::HttpError;
using platform::HttpResponse;

void FakeHttp::Respond(const std::string& url, HttpResponse response) {
    scripts_[url] = std::move(response);
}

void FakeHttp::Respond(const std::string& url, int status, platform::HttpHeaders headers, std::string body) {
    HttpResponse response;
    response.status = status;
    response.headers = std::move(headers);
    response.body = std::move(body);
    Respond(url, std::move(response));
}

void FakeHttp::Fail(const std::string& url, HttpError error) {
    HttpResponse response;
    response.error = error;
    response.errorText = std::string("scripted failure: ") + std::string(platform::HttpErrorName(error));
    Respond(url, std::move(response));
}

void FakeHttp::Hold(const std::string& url) {
    holding_.insert(url);
}

void FakeHttp::Release(const std::string& url) {
    // Lifting the hold first means new requests to this address are no longer parked. The answers
    // below use the script and offline state of this moment, not those at the time of sending.
    holding_.erase(url);
    std::vector<Held> still;
    for (auto& h : held_) {
        if (h.url == url)
            Deliver(h.state, AnswerFor(h.request));
        else
            still.push_back(std::move(h));
    }
    held_.swap(still);
}

void FakeHttp::Reset() {
    scripts_.clear();
    holding_.clear();
    requests_.clear();
    // Parked requests are dropped here without an answer.
    held_.clear();
    offline_ = false;
}

HttpResponse FakeHttp::AnswerFor(const platform::HttpRequest& request) const {
    HttpResponse response;
    if (offline_) {
        response.error = HttpError::CouldNotConnect;
        response.errorText = "the network is off";
        return response;
    }
    auto it = scripts_.find(request.url);
    if (it == scripts_.end()) {
        response.error = HttpError::CouldNotConnect;
        response.errorText = "nothing answers at " + request.url;
        return response;
    }
    response = it->second;
    // Runs before the size check, so a HEAD request never fails as too large.
    if (request.method == platform::HttpMethod::Head) response.body.clear();
    // As the real client: a body past the request's bound ends the transfer.
    if (request.maxBodyBytes > 0 && response.Arrived() && response.body.size() > request.maxBodyBytes) {
        // Status and headers go too. With a bound of 10, a body of 10 bytes passes and one of 11
        // ends here; a bound of 0 means no limit.
        response = {};
        response.error = HttpError::TooLarge;
        response.errorText = "response body too large";
    }
    return response;
}

platform::HttpTicket FakeHttp::Send(platform::HttpRequest request, platform::HttpCallback callback) {
    auto state = NewState(std::move(callback));
    requests_.push_back(request);
    // Being offline wins over a hold: the request fails instead of waiting.
    if (!offline_ && holding_.count(request.url))
        held_.push_back({request.url, request, state});
    else
        Deliver(state, AnswerFor(request));
    return platform::HttpTicket(state);
}

std::vector<platform::HttpRequest> FakeHttp::RequestsTo(const std::string& url) const {
    std::vector<platform::HttpRequest> out;
    for (const auto& r : requests_)
        if (r.url == url) out.push_back(r);
    return out;
}

}  // namespace dunmere::support
