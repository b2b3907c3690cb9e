/*
 * Runs HTTP transfers on one worker thread that drives a libcurl multi handle. Send wraps the
 * request in a Transfer, queues it in incoming_ and wakes the worker. Run takes the queue over,
 * prepares each easy handle, lets libcurl fill the response through the body and header callbacks,
 * and hands the finished result to Deliver. The mutex guards incoming_ and stopping_; transfers in
 * progress belong to Run alone. At shutdown the worker puts its unfinished transfers back into
 * incoming_, so the destructor must join it before freeing them.
 */
#include "platform/CurlHttpClient.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>

#include <spdlog/spdlog.h>

namespace dunmere::platform {

namespace {

std::string Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // Header lines reach OnHeader with their CRLF still attached, so line ends are cut here as
    // well as blanks. Text made only of blanks gives an empty string.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return std::string(s);
}

// A timeout while connecting also arrives as CURLE_OPERATION_TIMEDOUT and so counts as Timeout,
// not CouldNotConnect. TLS failures, among others, end up in Other.
HttpError ErrorOf(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return HttpError::None;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::Timeout;
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpError::CouldNotConnect;
        default:
            return HttpError::Other;
    }
}

}  // namespace

// One request from Send to Deliver. libcurl keeps raw pointers to this object, its errorText and
// the request body, so it must stay at one address while the easy handle lives; the vectors
// therefore move unique_ptrs, not Transfers.
struct CurlHttpClient::Transfer {
    HttpRequest request;
    std::shared_ptr<HttpTicket::State> state;
    HttpResponse response;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;

    // The easy handle goes first because it still refers to the header list. A handle that was
    // added to the multi handle must be removed from it before this runs. Both members are still
    // null if Prepare was never called.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const size_t n = size * count;
        // The request can lower the limit but not raise it above MAX_BODY_BYTES; zero means no
        // limit of its own. With a limit of 100 and 90 bytes held, a chunk of 10 is taken and a
        // chunk of 20 ends the transfer.
        const size_t limit = t->request.maxBodyBytes > 0 ? std::min(t->request.maxBodyBytes, MAX_BODY_BYTES) : MAX_BODY_BYTES;
        if (t->response.body.size() + n > limit) {
            t->tooLarge = true;
            return 0;  // ends the transfer
        }
        t->response.body.append(data, n);
        return n;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const std::string_view line(data, size * count);
        if (line.starts_with("HTTP/")) {
            t->response.headers.Clear();  // a new response begins (after a redirect or a 100 Continue)
        } else if (const size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
            // Only the first colon splits the line, so a value may hold further colons. The blank
            // line that closes a header block has none and is passed over.
            t->response.headers.Add(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
        }
        // The full size must be returned even for ignored lines; any other count makes libcurl
        // abort the transfer.
        return size * count;
    }

    bool Prepare() {
        easy = curl_easy_init();
        if (!easy) return false;
        // Lets Run get from a finished easy handle back to its Transfer.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.carriesSecrets ? "https" : "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // signals are no way to time out on a worker thread
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Dunmere/0.1");
        // A negative timeout counts as zero.
        const long timeoutMs = static_cast<long>(std::max<int64_t>(0, request.timeout.count()));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        switch (request.method) {
            case HttpMethod::Head:
                curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
                break;
            case HttpMethod::Get:
                curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
                break;
            case HttpMethod::Post:
                curl_easy_setopt(easy, CURLOPT_POST, 1L);
                // libcurl does not copy the body here, it reads it from request while sending. The
                // explicit size lets the body hold zero bytes.
                curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                                 static_cast<curl_off_t>(request.body.size()));
                // Without this, curl waits up to a second for a "100 Continue" before sending a large body.
                if (!request.headers.Has("Expect")) headers = curl_slist_append(headers, "Expect:");
                break;
        }
        for (const auto& [name, value] : request.headers.Fields()) {
            // A line break in a header would let a value smuggle in further header lines.
            if (name.find_first_of(":\r\n") != std::string::npos ||
                value.find_first_of("\r\n") != std::string::npos) {
                spdlog::warn("http: header {} dropped from {} {}: it holds a line break", name,
                             HttpMethodName(request.method), request.url);
                continue;
            }
            // libcurl copies the string, so the temporary may go. A colon inside the name was
            // refused above because it would move the point where the name ends.
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        return true;
    }

    // Where a redirect refused for the request's secrets pointed; none for any other failure. A protocol
    // refused after a redirect is such a refusal (the first address was allowed, or nothing would have
    // been sent).
    std::optional<std::string> RefusedRedirect(CURLcode code) const {
        if (code != CURLE_UNSUPPORTED_PROTOCOL || !request.carriesSecrets) return std::nullopt;
        long redirects = 0;
        curl_easy_getinfo(easy, CURLINFO_REDIRECT_COUNT, &redirects);
        const char* target = nullptr;
        curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &target);
        // A count of zero means the first address itself was refused, which is an ordinary failure
        // rather than a redirect.
        if (redirects == 0 || !target) return std::nullopt;
        return std::string(target);
    }

    void Finish(CURLcode code) {
        // tooLarge is asked first: when OnBody stops a transfer, libcurl reports a write error,
        // which ErrorOf would turn into Other. An HTTP status such as 404 is no error here; it
        // arrives as None with the status set.
        response.error = tooLarge ? HttpError::TooLarge : ErrorOf(code);
        if (response.error == HttpError::None) {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
            return;
        }
        if (const auto target = RefusedRedirect(code)) {
            spdlog::warn("http: {} {} was redirected to {}; not followed, the request carries secrets and "
                         "goes to https only",
                         HttpMethodName(request.method), request.url, *target);
            response.errorText = "redirect to " + *target + " refused: not https";
        } else {
            response.errorText =
                tooLarge ? "response body too large" : (*errorText ? errorText : curl_easy_strerror(code));
        }
        // A failed transfer may already have headers and part of a body; they are cleared so that
        // the caller gets the error alone.
        response.status = 0;
        response.headers.Clear();
        response.body.clear();
    }
};

CurlHttpClient::CurlHttpClient() {
    // The global set-up of libcurl is shared by the whole process, so it runs once however many
    // clients are made.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    // Started last, because Run reads multi_ at once.
    worker_ = std::thread([this] { Run(); });
}

CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Cuts the wait in curl_multi_poll short, so that the worker sees stopping_ without waiting
    // out its interval.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    worker_.join();
    // Frees the requests that never started together with those Run handed back. Their easy
    // handles are off the multi handle by now, so it can be cleaned up next.
    incoming_.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpTicket CurlHttpClient::Send(HttpRequest request, HttpCallback callback) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->state = NewState(std::move(callback));
    // The ticket is made before the push: afterwards the transfer belongs to the worker, which may
    // finish it before Send returns.
    HttpTicket ticket(transfer->state);
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(transfer));
    }
    // A wake-up sent while the worker is not polling makes its next poll return at once, so a
    // request queued between the swap and the poll is not left waiting.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    return ticket;
}

void CurlHttpClient::Run() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::vector<std::unique_ptr<Transfer>> active;
    auto drop = [&](Transfer* t) {
        // The handle must leave the multi handle before erasing the Transfer, whose destructor
        // cleans it up. The pointer passed in is dead afterwards.
        curl_multi_remove_handle(multi, t->easy);
        std::erase_if(active, [t](const auto& a) { return a.get() == t; });
    };
    for (;;) {
        std::vector<std::unique_ptr<Transfer>> arrived;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            // The swap keeps the lock short: setting up and running transfers does not block Send.
            arrived.swap(incoming_);
        }
        for (auto& t : arrived) {
            if (!t->Prepare() || curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
                t->response.error = HttpError::Other;
                t->response.errorText = "the transfer could not be set up";
                Deliver(t->state, std::move(t->response));
                continue;
            }
            active.push_back(std::move(t));
        }
        // A cancelled request stops using the network now; its completion would be dropped anyway.
        for (size_t i = active.size(); i-- > 0;)
            if (active[i]->state->cancelled) drop(active[i].get());

        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            // Copied out now because removing the handle in drop invalidates msg.
            const CURLcode code = msg->data.result;
            t->Finish(code);
            if (t->response.error != HttpError::None)
                spdlog::info("http: {} {} failed ({}): {}", HttpMethodName(t->request.method), t->request.url,
                             HttpErrorName(t->response.error), t->response.errorText);
            Deliver(t->state, std::move(t->response));
            drop(t);
        }
        // Wakes for network activity, a new request or shutdown; the bound lets cancellations be noticed.
        curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    // The transfers left are freed by the destructor after the join: a detached request's callback holds
    // what the game gave it, which must not be let go of on this thread.
    for (auto& t : active) curl_multi_remove_handle(multi, t->easy);
    // The break came before the swap, so requests still waiting in incoming_ stay there and the
    // running ones join them.
    std::lock_guard lock(mutex_);
    for (auto& t : active) incoming_.push_back(std::move(t));
}

}  // namespace dunmere::platform
