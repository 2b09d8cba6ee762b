// Web requests, on curl's multi interface.
#include "platform/Http.h"

#include "engine/core/Error.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace platform {
namespace {

/// A redirect that was not followed did not do what was asked either.
constexpr int FirstErrorStatus = 300;
constexpr long MostRedirects = 8;
constexpr int PollMilliseconds = 5;

// A line break inside a header or method would end it early and let the rest pass as further
// header lines.
bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

/// Why the request cannot be sent, if it cannot.
const char* Objection(const HttpRequest& request) {
    if (request.Url.empty()) {
        return "No address is set";
    }
    const auto breaksLine = [](const auto& header) { return HasLineBreak(header.first + header.second); };
    if (HasLineBreak(request.Method) || std::ranges::any_of(request.Headers, breaksLine)) {
        return "A header holds a line break";
    }
    return nullptr;
}

} // namespace

bool HeaderNameLess::operator()(std::string_view left, std::string_view right) const {
    // Folds only ASCII letters, whatever the locale, so "Content-Type" and "content-type" are one
    // key in HttpHeaders.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::lexicographical_compare(left, right, {}, lower, lower);
}

// One request inside curl. The address of this object is handed to curl, so it must not move; Http
// therefore holds it by unique_ptr. Caller is weak, which leaves the HttpCall copies as the only
// owners of the answer: once it expires, either the caller has lost interest or Finish has
// delivered.
struct Http::Transfer {
    Transfer(CURLM* multi, const HttpRequest& request, std::weak_ptr<std::optional<HttpResponse>> caller)
        : Multi(multi), Caller(std::move(caller)), KeepBody(request.KeepResponseBody) {
        curl_easy_setopt(Easy, CURLOPT_URL, request.Url.c_str());
        curl_easy_setopt(Easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(Easy, CURLOPT_DEFAULT_PROTOCOL, "https");
        curl_easy_setopt(Easy, CURLOPT_FOLLOWLOCATION, long{request.Headers.empty()});
        curl_easy_setopt(Easy, CURLOPT_MAXREDIRS, MostRedirects);
        // Curl counts in milliseconds, so 2.5 seconds become 2500, and 0 means no limit.
        curl_easy_setopt(Easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.TimeoutSeconds * 1000));
        curl_easy_setopt(Easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise a cancelled or timed-out request would wait for its name lookup.
        curl_easy_setopt(Easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(Easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(Easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(Easy, CURLOPT_PRIVATE, this);

        if (request.Method != "GET") {
            // The size must be set before the body, because curl copies that many bytes at once
            // and would otherwise stop at the first zero byte.
            curl_easy_setopt(Easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.Body.size()));
            curl_easy_setopt(Easy, CURLOPT_COPYPOSTFIELDS, request.Body.data());
            // Setting a body makes curl send a POST; this puts the wanted method's name in its
            // place.
            curl_easy_setopt(Easy, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
        }
        // To curl, "name:" removes a header and "name;" sends it empty.
        for (const auto& [name, value] : request.Headers) {
            Headers = curl_slist_append(Headers, (name + (value.empty() ? ";" : ": " + value)).c_str());
        }
        curl_easy_setopt(Easy, CURLOPT_HTTPHEADER, Headers);
        curl_multi_add_handle(Multi, Easy);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // The handle leaves the multi handle before it is cleaned up, and the header list is freed
        // last because curl does not copy it.
        curl_multi_remove_handle(Multi, Easy);
        curl_easy_cleanup(Easy);
        curl_slist_free_all(Headers);
    }

    static size_t Receive(char* bytes, size_t, size_t count, Transfer* transfer) {
        if (transfer->KeepBody) {
            transfer->Body.append(bytes, count);
        }
        // Curl takes any other count as a write error and aborts, so the full count is returned
        // even for a body that is not kept.
        return count;
    }

    void Finish(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(Easy, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{.Status = static_cast<int>(status), .Body = std::move(Body)};
        // The -1 asks for the headers of the last response, not of the redirects before it. When a
        // name comes twice, the later value stays.
        for (curl_header* header = nullptr;
             (header = curl_easy_nextheader(Easy, CURLH_HEADER, -1, header));) {
            response.Headers[header->name] = header->value;
        }

        // The result starts as ConnectionError, so this branch only adds the text. A status and a
        // partial body that arrived before the failure are kept.
        if (code != CURLE_OK) {
            response.Error = curl_easy_strerror(code);
        } else if (status >= FirstErrorStatus) {
            response.Result = HttpResult::ProtocolError;
            response.Error = fmt::format("HTTP status {}", status);
        } else {
            response.Result = HttpResult::Success;
        }
        // Emptying Caller marks this transfer as finished, which is what makes Pump erase it.
        if (const auto caller = std::exchange(Caller, {}).lock()) {
            *caller = std::move(response);
        }
    }

    CURLM* Multi;
    CURL* Easy = curl_easy_init();
    curl_slist* Headers = nullptr;
    std::weak_ptr<std::optional<HttpResponse>> Caller;
    bool KeepBody;
    std::string Body;
};

// The multi handle is made by the first Send. It is declared before the transfers and so destroyed
// after them, as their destructors still need it.
Http::Http() : _multi(nullptr, [](void* multi) { curl_multi_cleanup(multi); }) {}

Http::~Http() = default;

HttpCall Http::Send(const HttpRequest& request) {
    HttpCall call;
    // A refused request gets its answer at once: the call is done on return and nothing goes to
    // curl.
    if (const char* objection = Objection(request)) {
        *call._response = HttpResponse{.Error = objection};
        return call;
    }
    if (!_multi) {
        [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi.reset(curl_multi_init());
    }
    _transfers.push_back(std::make_unique<Transfer>(_multi.get(), request, call._response));
    return call;
}

void Http::Pump() {
    // Before the first Send there is no multi handle to work on.
    if (!IsBusy()) {
        return;
    }
    int count = 0;
    curl_multi_perform(_multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->Finish(message->data.result);
    }
    // Erases finished and cancelled transfers alike. It waits until the messages are read, since
    // removing a handle invalidates its message.
    std::erase_if(_transfers, [](const auto& transfer) { return transfer->Caller.expired(); });
}

void Http::Wait(float seconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // Pumps at least once, even for 0 seconds. Each poll ends after 5 ms at the latest, so the
    // limit is checked often.
    for (Pump(); IsBusy() && Clock::now() - start < std::chrono::duration<float>(seconds); Pump()) {
        curl_multi_poll(_multi.get(), nullptr, 0, PollMilliseconds, nullptr);
    }
}

} // namespace platform
