#pragma once

#include "services/server/HTTPResponse.h"

/// Plain HTTP requests. Each calls its callback once, on the main thread, whatever happens, and never retries.
/// `timeout` is in seconds; 0 leaves it to the engine.
namespace HTTPRequest {

void GET(std::string url, WebFields headers, int timeout, HTTPResponse::Receiver callback);
void PUT(std::string url, Bytes data, WebFields headers, int timeout, HTTPResponse::Receiver callback);
void POST(std::string url, const WebFields& formFields, WebFields headers, int timeout,
          HTTPResponse::Receiver callback);
/// The whole of `body` is URL-escaped and sent as a form.
void POST(std::string url, std::string_view body, WebFields headers, int timeout, HTTPResponse::Receiver callback);

}  // namespace HTTPRequest
