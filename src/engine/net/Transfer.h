#pragma once

#include <optional>

#include "engine/net/WebRequest.h"

struct curl_slist;

namespace engine {

/// One request in libcurl's hands, from its set-up to its response. Only Http.cpp uses it.
class Transfer {
public:
    /// Joins the multi handle, unless the request is unusable; then it has finished already.
    Transfer(void* multi, WebRequest request);
    Transfer(const Transfer&) = delete;
    ~Transfer();

    static bool IsLoopbackUrl(const std::string& url);
    /// In seconds, with the default for a request that sets none.
    static int TimeoutOf(const WebRequest& request);

    bool Owns(const void* easyHandle) const { return easyHandle == m_easy; }
    bool IsLoopback() const { return m_isLoopback; }
    bool IsFinished() const { return m_isFinished; }
    /// This side's port, or 0 before there is a connection.
    int ClientPort() const;
    int TimeoutSeconds() const;
    /// What has come of the body so far.
    std::size_t BodySizeSoFar() const { return m_response.body.size(); }

    /// Takes libcurl's result code.
    void Finish(int result);
    /// Ends the request before it goes out, with `error` as its answer.
    void Abandon(std::string error) { Fail(std::move(error)); }
    WebResponse TakeResponse() { return std::move(m_response); }

private:
    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* self);
    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* self);

    void SetAddress();
    void SetMethodAndBody();
    bool SetHeaders();
    void Fail(std::string error);

    void* m_multi;
    void* m_easy;
    curl_slist* m_headers = nullptr;
    WebRequest m_request;
    WebResponse m_response;
    std::string m_statusLine;
    bool m_isLoopback = false;
    bool m_isFinished = false;
};

}  // namespace engine
