/*
 * Runs one request as a coroutine, keeps the reply in this object and then passes the object to
 * the callback.
 */
#include "services/server/HTTPResponse.h"

#include "engine/core/Text.h"
#include "engine/net/Http.h"
#include "foundation/tasks/CoroutineUtils.h"

void HTTPResponse::RunRequest(WebRequest request, WebFields headers, int timeout, Receiver callback) {
    CoroutineUtils::StartCoroutine("HTTPRequest",
                                   RunRequestJob(std::move(request), std::move(headers), timeout, std::move(callback)));
}

Routine HTTPResponse::RunRequestJob(WebRequest request, WebFields headers, int timeout, Receiver callback) {
    for (const auto& [name, value] : headers) request.headers[name] = value;
    request.timeoutSeconds = timeout;
    m_reply = co_await Http::Send(std::move(request));
    // An empty body counts as data when a header announced one, so "Content-Length: 0" gives empty
    // data and not absent data.
    if (!m_reply.body.empty() || m_reply.Header("Content-Length") || m_reply.Header("Transfer-Encoding")) {
        m_data = std::move(m_reply.body);
    }
    callback(this);
}

const std::optional<std::string>& HTTPResponse::GetDataAsText() const {
    // Converted on the first call and kept for later ones.
    if (m_data && !mDataAsText) mDataAsText = Text::Encode(Text::Decode(*m_data));
    return mDataAsText;
}
