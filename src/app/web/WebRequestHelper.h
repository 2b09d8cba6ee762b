// One web request, from its set-up to its response.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "platform/Http.h"

#include <functional>
#include <optional>
#include <string>

namespace Tolvane {

struct WebResponse {
    /// False after a connection error or an error status.
    bool Success = false;
    /// Empty when there was none.
    std::string Error;
    /// The body, if the request asked to keep it.
    std::optional<std::string> Response;
    platform::HttpHeaders ResponseHeaders;
};

/// A request starts with no body, no headers and no time-out, and drops the response's body; `buildRequest`
/// changes what it needs. A failure shows only in the response, and nothing is tried again.
namespace WebRequestHelper {

using BuildRequest = std::function<void(platform::HttpRequest&)>;

/// Stopping the task cancels the request.
engine::Task<WebResponse> WebRequestRoutine(std::string url, std::string method, BuildRequest buildRequest);

/// Calls `onComplete` in a later frame. The request runs to its end even if the callback's owner goes.
void SendWebRequest(std::string url, std::string method, BuildRequest buildRequest,
                    engine::Callback<const WebResponse&> onComplete);

} // namespace WebRequestHelper
} // namespace Tolvane
