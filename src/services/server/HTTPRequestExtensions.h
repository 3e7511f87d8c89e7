#pragma once

#include "foundation/unions/OneOf.h"
#include "services/server/HTTPResponse.h"

/// HTTPRequest as tasks. A failure comes back as an ErrorMessage that names the address without its query.
namespace Tarvo::HTTPRequestExtensions {

constexpr int DefaultTimeout = 10;  // seconds

using RawResult = OneOf<Ref<HTTPResponse>, ErrorMessage>;

/// These two give the response whatever its status.
Task<RawResult> GETRawAsync(std::string url, WebFields headers = {}, int timeout = DefaultTimeout);
Task<RawResult> PUTAsyncRaw(std::string url, Bytes data, WebFields headers = {}, int timeout = DefaultTimeout);

/// The text of a reply with status 200.
Task<OneOf<std::string, ErrorMessage>> GETAsync(std::string url, WebFields headers = {}, int timeout = DefaultTimeout);

}  // namespace Tarvo::HTTPRequestExtensions
