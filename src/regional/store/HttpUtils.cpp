/*
 * Sends JSON posts without making the caller wait and hands the outcome to one of two callbacks.
 * The post functions build a request with JsonPost and pass it to Send, which starts a coroutine
 * that reports when the response is in. They differ in what the error callback receives for an
 * error reply.
 */
#include "regional/store/HttpUtils.h"

#include "engine/net/Http.h"
#include "foundation/tasks/TaskExtensions.h"

namespace HttpUtils {
namespace {

// Both parameters are taken by value so that they live in the coroutine's frame; references could
// dangle, as the caller returns while the request is still under way.
Task<> SendAsync(WebRequest request, Action<const WebResponse&> onDone) {
    onDone(co_await Http::Send(std::move(request)));
}

}  // namespace

WebRequest JsonPost(std::string url, std::string data, int timeout) {
    WebRequest request{.method = "POST", .url = std::move(url), .body = std::move(data), .timeoutSeconds = timeout};
    request.headers["Content-Type"] = "application/Json";
    return request;
}

void Send(WebRequest request, Action<const WebResponse&> onDone) {
    FireAndForget(SendAsync(std::move(request), std::move(onDone)));
}

void VantorPost(std::string url, std::string data, TextCallback success, TextCallback error, int timeout) {
    const auto report = [success, error](const WebResponse& response) {
        response.IsSuccess() ? success(response.body) : error(response.error);
    };
    Send(JsonPost(std::move(url), std::move(data), timeout), {kNoOwner, report});
}

void Post(std::string url, std::string data, TextCallback success, TextCallback error, int timeout) {
    VantorPost(std::move(url), std::move(data), std::move(success), std::move(error), timeout);
}

void SystemPost(std::string url, std::string data, TextCallback success, TextCallback error, int timeout) {
    const auto report = [success, error](const WebResponse& response) {
        // Tested first because without a reply there is no body to pass on. A 404 that carries a
        // body goes on to the next line and hands that body to the error callback.
        if (response.IsNetworkError()) return error(response.error);
        (response.IsSuccess() ? success : error)(response.body);
    };
    Send(JsonPost(std::move(url), std::move(data), timeout), {kNoOwner, report});
}

}  // namespace HttpUtils
