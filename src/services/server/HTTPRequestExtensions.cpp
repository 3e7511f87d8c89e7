/*
 * Turns the callback requests into tasks: each raw call creates a completion source, gives
 * HTTPRequest a receiver that completes it and returns the source's task. GETAsync builds on
 * GETRawAsync and narrows the outcome to a text or an error.
 */
#include "services/server/HTTPRequestExtensions.h"

#include "services/server/HTTPRequest.h"

namespace Tarvo::HTTPRequestExtensions {
namespace {

constexpr int kStatusOk = 200;

// Without a "?" the find gives npos and the whole address stays; "host/a?k=1" becomes "host/a".
ErrorMessage RequestError(const std::string& url, const std::string& ending) {
    return ErrorMessage("Error on HTTP request: " + url.substr(0, url.find('?')) + ending);
}

HTTPResponse::Receiver Completing(const CompletionSource<RawResult>& source, const std::string& url) {
    return {kNoOwner, [source, url](Ref<HTTPResponse> response) {
                source.SetResult(response->IsNetworkError() ? RawResult(RequestError(url, " [Network error]"))
                                                            : RawResult(response));
            }};
}

}  // namespace

Task<RawResult> GETRawAsync(std::string url, WebFields headers, int timeout) {
    const CompletionSource<RawResult> source;
    // The address is copied, not moved, because Completing reads it in the same call and the order
    // of arguments is not fixed.
    HTTPRequest::GET(url, std::move(headers), timeout, Completing(source, url));
    return source.GetTask();
}

Task<RawResult> PUTAsyncRaw(std::string url, Bytes data, WebFields headers, int timeout) {
    const CompletionSource<RawResult> source;
    HTTPRequest::PUT(url, std::move(data), std::move(headers), timeout, Completing(source, url));
    return source.GetTask();
}

Task<OneOf<std::string, ErrorMessage>> GETAsync(std::string url, WebFields headers, int timeout) {
    const RawResult result = co_await GETRawAsync(url, std::move(headers), timeout);
    if (result.HasSecond()) co_return result.UnsafeGetSecond();
    const Ref<HTTPResponse> response = result.UnsafeGetFirst();
    if (response->GetResponseCode() != kStatusOk)
        co_return RequestError(url, " [" + response->GetErrorDescription() + "]");
    // Must precede the dereference below, as the text is absent exactly when the data is.
    if (!response->GetData()) co_return RequestError(url, " [Data was null]");
    co_return *response->GetDataAsText();
}

}  // namespace Tarvo::HTTPRequestExtensions
