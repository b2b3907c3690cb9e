// The HTTP client on libcurl: transfers run on one worker thread, answers come back through the main queue.
#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/HttpClient.hpp"

namespace dunmere::platform {

// Only http and https addresses are fetched (also when following up to five redirects; a request that carries
// secrets is redirected to https addresses only). A time-out of zero
// means no limit. Destroying the client aborts the transfers in flight, drops their completions and joins the
// worker.
class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    [[nodiscard]] HttpTicket Send(HttpRequest request, HttpCallback callback) override;

    // Bodies larger than this (or than the request's maxBodyBytes) end the transfer with HttpError::TooLarge,
    // so a bad peer cannot fill the memory.
    static constexpr size_t MAX_BODY_BYTES = 256u << 20;

private:
    struct Transfer;
    void Run();

    void* multi_ = nullptr;  // CURLM*, owned by the worker while it runs
    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> incoming_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace dunmere::platform
