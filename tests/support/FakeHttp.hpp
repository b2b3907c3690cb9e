// An HTTP peer for tests, in the process: scripted answers per address, no network, answers at the next pump.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/HttpClient.hpp"

namespace dunmere::support {

class FakeHttp : public platform::HttpClient {
public:
    // Every request to the address gets this answer until it is scripted again; addresses match exactly.
    void Respond(const std::string& url, platform::HttpResponse response);
    void Respond(const std::string& url, int status, platform::HttpHeaders headers = {},
                 std::string body = {});
    // Requests to the address fail the way the network would (Timeout, CouldNotConnect, ...).
    void Fail(const std::string& url, platform::HttpError error);
    // Requests to the address stay unanswered until Release (or forever).
    void Hold(const std::string& url);
    // Answers every held request to the address with its current script.
    void Release(const std::string& url);
    // With the network off every request fails with CouldNotConnect, whatever is scripted.
    void SetOffline(bool offline) { offline_ = offline; }
    void Reset();

    [[nodiscard]] platform::HttpTicket Send(platform::HttpRequest request,
                                            platform::HttpCallback callback) override;

    // Every request sent, oldest first.
    const std::vector<platform::HttpRequest>& Requests() const { return requests_; }
    std::vector<platform::HttpRequest> RequestsTo(const std::string& url) const;

private:
    struct Held {
        std::string url;
        platform::HttpRequest request;
        std::shared_ptr<platform::HttpTicket::State> state;
    };
    platform::HttpResponse AnswerFor(const platform::HttpRequest& request) const;

    std::map<std::string, platform::HttpResponse> scripts_;
    std::set<std::string> holding_;
    std::vector<platform::HttpRequest> requests_;
    std::vector<Held> held_;
    bool offline_ = false;
};

}  // namespace dunmere::support
