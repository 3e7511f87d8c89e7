/*
 * Builds a WebRequest for each HTTP verb and hands it, through one shared helper, to a new
 * HTTPResponse that sends it and later reports itself to the callback.
 */
#include "services/server/HTTPRequest.h"

#include "engine/platform/Encoding.h"

namespace HTTPRequest {
namespace {

void Run(WebRequest request, WebFields headers, int timeout, HTTPResponse::Receiver callback) {
    New<HTTPResponse>()->RunRequest(std::move(request), std::move(headers), timeout, std::move(callback));
}

}  // namespace

void GET(std::string url, WebFields headers, int timeout, HTTPResponse::Receiver callback) {
    Run({.method = "GET", .url = std::move(url)}, std::move(headers), timeout, std::move(callback));
}

void PUT(std::string url, Bytes data, WebFields headers, int timeout, HTTPResponse::Receiver callback) {
    Run({.method = "PUT", .url = std::move(url), .body = std::move(data)}, std::move(headers), timeout,
        std::move(callback));
}

void POST(std::string url, const WebFields& formFields, WebFields headers, int timeout,
          HTTPResponse::Receiver callback) {
    Run(WebRequest::Form(std::move(url), formFields), std::move(headers), timeout, std::move(callback));
}

void POST(std::string url, std::string_view body, WebFields headers, int timeout, HTTPResponse::Receiver callback) {
    // The empty form supplies the request's form set-up, and the body is then replaced. Because
    // the text is escaped as a whole, a "=" or "&" in it arrives as data and does not split it
    // into fields.
    WebRequest request = WebRequest::Form(std::move(url), {});
    request.body = Encoding::EscapeUrl(body);
    Run(std::move(request), std::move(headers), timeout, std::move(callback));
}

}  // namespace HTTPRequest
