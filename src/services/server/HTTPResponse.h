#pragma once

#include "engine/net/WebRequest.h"
#include "foundation/Prelude.h"

/// How one request of HTTPRequest ended. A reply of any status is no network error: the caller judges it.
class HTTPResponse : public Object {
public:
    using Receiver = Action<Ref<HTTPResponse>>;

    /// Sends the request, and hands this record, filled in, to `callback` in a later frame.
    void RunRequest(WebRequest request, WebFields headers, int timeout, Receiver callback);

    /// No reply came, or not in time.
    bool IsNetworkError() const { return m_reply.IsNetworkError(); }
    /// Empty when nothing went wrong.
    const std::string& GetErrorDescription() const { return m_reply.error; }
    int GetResponseCode() const { return m_reply.status; }
    const WebFields& ResponseHeaders() const { return m_reply.headers; }
    /// Absent when there was no reply, or one that did not even announce a body.
    const std::optional<Bytes>& GetData() const { return m_data; }
    /// With damaged UTF-8 replaced.
    const std::optional<std::string>& GetDataAsText() const;

private:
    Routine RunRequestJob(WebRequest request, WebFields headers, int timeout, Receiver callback);

    WebResponse m_reply;
    std::optional<Bytes> m_data;
    mutable std::optional<std::string> mDataAsText;
};
