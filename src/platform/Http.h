// Web requests that never hold up a frame.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Header names are the same in any case.
struct HeaderNameLess {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const;
};
using HttpHeaders = std::map<std::string, std::string, HeaderNameLess>;

struct HttpRequest {
    std::string Url; ///< http or https. An empty address fails at once.
    std::string Method = "GET";
    HttpHeaders Headers;
    std::string Body;
    float TimeoutSeconds = 0; ///< In real time; 0 waits for ever.
    bool KeepResponseBody = true;
};

enum class HttpResult { Success, ConnectionError, ProtocolError };

struct HttpResponse {
    /// A time-out is a connection error; an error status or an unfollowed redirect is a protocol error.
    HttpResult Result = HttpResult::ConnectionError;
    int Status = 0;
    std::string Error;
    HttpHeaders Headers;
    std::string Body;
};

/// A request in flight. Dropping the last copy cancels it.
class HttpCall {
public:
    bool IsDone() const { return _response->has_value(); }
    /// Throws until the call is done.
    const HttpResponse& Response() const { return _response->value(); }

private:
    friend class Http;
    std::shared_ptr<std::optional<HttpResponse>> _response = std::make_shared<std::optional<HttpResponse>>();
};

/// Certificates are checked. Redirects are followed only for requests without headers of their own,
/// which may hold keys.
class Http {
public:
    Http();
    ~Http();

    [[nodiscard]] HttpCall Send(const HttpRequest& request);

    /// Moves every request along as far as it goes without waiting.
    void Pump();

    bool IsBusy() const { return !_transfers.empty(); }

    /// Pumps until nothing is in flight or that much real time has passed. This is for runs on a simulated
    /// clock, whose frames would otherwise outrun any server.
    void Wait(float seconds);

private:
    struct Transfer;

    std::unique_ptr<void, void (*)(void*)> _multi;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

} // namespace platform
