/*
 * Builds form posts and looks up reply headers. Names and values are escaped before they are
 * joined, so an & or = inside a value cannot pass for a separator.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Text.h"
#include "engine/platform/Encoding.h"

namespace engine {

WebRequest WebRequest::Form(std::string url, const WebFields& fields) {
    WebRequest request{.method = "POST", .url = std::move(url)};
    request.headers["Content-Type"] = "application/x-www-form-urlencoded";
    for (const auto& [name, value] : fields) {
        if (!request.body.empty()) request.body += '&';
        request.body += Encoding::EscapeUrl(name) + '=' + Encoding::EscapeUrl(value);
    }
    return request;
}

std::optional<std::string> WebResponse::Header(std::string_view name) const {
    // The first match in the map's order wins.
    for (const auto& [key, value] : headers) {
        if (Text::EqualsIgnoreCase(key, name)) return value;
    }
    return std::nullopt;
}

}  // namespace engine
