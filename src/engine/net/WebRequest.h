#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "engine/platform/Bytes.h"

namespace engine {

using WebFields = OrderedMap<std::string, std::string>;

struct WebRequest {
    static constexpr int kDefaultTimeoutSeconds = 60;

    std::string method = "GET";
    std::string url;
    WebFields headers;
    Bytes body;
    int timeoutSeconds = 0;         // 0 stands for the default
    int connectTimeoutSeconds = 0;  // 0 leaves only the limit above

    /// A POST of the fields, in order, as "application/x-www-form-urlencoded".
    static WebRequest Form(std::string url, const WebFields& fields);
};

struct WebResponse {
    int status = 0;     // 0 when no whole reply came
    std::string error;  // empty unless there was no reply or its status is 400 or more
    WebFields headers;
    Bytes body;

    /// No connection, a time-out or a broken reply.
    bool IsNetworkError() const { return status == 0; }
    bool IsHttpError() const { return status >= 400; }
    bool IsSuccess() const { return !IsNetworkError() && !IsHttpError(); }
    /// Ignores the case of `name`.
    std::optional<std::string> Header(std::string_view name) const;
};

}  // namespace engine
