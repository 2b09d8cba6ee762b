/*
 * Sends a request, waits for it frame by frame in a coroutine and copies the answer into a
 * WebResponse. SendWebRequest hands that coroutine to Report, which awaits it and then calls back.
 */
#include "app/web/WebRequestHelper.h"

#include "engine/scene/Routines.h"
#include "platform/Platform.h"

namespace Tolvane::WebRequestHelper {
namespace {

// Takes both by value, so that they live on in the coroutine after SendWebRequest has returned.
engine::Task<> Report(engine::Task<WebResponse> request, engine::Callback<const WebResponse&> onComplete) {
    const WebResponse response = co_await request;
    onComplete(response);
}

} // namespace

engine::Task<WebResponse> WebRequestRoutine(std::string url, std::string method, BuildRequest buildRequest) {
    platform::HttpRequest request{
        .Url = std::move(url), .Method = std::move(method), .KeepResponseBody = false};
    // Runs after the defaults are set, so it can change any of them, the address and method
    // included.
    buildRequest(request);
    const platform::HttpCall call = platform::Platform::Web().Send(request);
    // Waits before the first test, so even a call that is done at once is answered in a later
    // frame.
    do {
        co_await engine::NextFrame();
    } while (!call.IsDone());

    const platform::HttpResponse& answer = call.Response();
    WebResponse response{.Success = answer.Result == platform::HttpResult::Success,
                         .Error = answer.Error,
                         .ResponseHeaders = answer.Headers};
    // Otherwise the optional stays unset, which tells a body that was dropped from an empty one.
    if (request.KeepResponseBody) {
        response.Response = answer.Body;
    }
    co_return response;
}

void SendWebRequest(std::string url, std::string method, BuildRequest buildRequest,
                    engine::Callback<const WebResponse&> onComplete) {
    Report(WebRequestRoutine(std::move(url), std::move(method), std::move(buildRequest)),
           std::move(onComplete));
}

} // namespace Tolvane::WebRequestHelper
