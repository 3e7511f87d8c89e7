/*
 * Carries one HTTP request through libcurl and gathers its reply. The constructor sets up an easy
 * handle and adds it to the caller's multi handle; while that is driven, OnHeader and OnBody fill
 * m_response, until Finish or Fail closes the transfer. libcurl holds raw pointers to this object,
 * its request body and its header list, so the object must stay in place for as long as the handle
 * lives. The multi handle must outlive it, because the destructor still uses it.
 */
#include "engine/net/Transfer.h"

#include <curl/curl.h>

#include <memory>

#include "engine/core/Text.h"

namespace engine {
namespace {

// 64 MiB, or 67,108,864 bytes. It is checked twice: against the announced length, and in OnBody
// against what really arrives.
constexpr std::size_t kMaxBodySize = 64 << 20;
constexpr long kMaxRedirects = 10;
constexpr const char* kProtocols = "http,https";

// A line break inside a name or value would end that header early and turn the rest into another
// one.
bool BreaksLine(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

bool Transfer::IsLoopbackUrl(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return false;
    }
    const std::string name = host;
    curl_free(host);
    return name == "127.0.0.1" || name == "localhost" || name == "[::1]";
}

Transfer::Transfer(void* multi, WebRequest request)
    : m_multi(multi), m_easy(curl_easy_init()), m_request(std::move(request)) {
    if (!m_easy) throw std::bad_alloc();
    SetAddress();
    SetMethodAndBody();
    // Keeps libcurl from using signals for its time-outs, which do not go together with several
    // threads.
    curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_easy, CURLOPT_TIMEOUT, static_cast<long>(TimeoutSeconds()));
    curl_easy_setopt(m_easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(m_request.connectTimeoutSeconds));
    // A body announced as larger than the game takes is refused before any of it is read.
    curl_easy_setopt(m_easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodySize));
    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(m_easy, CURLOPT_HEADERDATA, this);
    // The handle joins the multi handle last, when it is fully set up. Both failures here end in
    // Fail, so the object is finished from the start and the caller finds the error in the
    // response.
    if (!SetHeaders()) {
        Fail("A request header holds a line break");
    } else if (curl_multi_add_handle(m_multi, m_easy) != CURLM_OK) {
        Finish(CURLE_FAILED_INIT);
    }
}

// The order matters: the handle leaves the multi handle before it is destroyed, and the header
// list goes last because the handle refers to it until then. After Fail the handle is out already,
// and removing it again does nothing.
Transfer::~Transfer() {
    curl_multi_remove_handle(m_multi, m_easy);
    curl_easy_cleanup(m_easy);
    curl_slist_free_all(m_headers);
}

void Transfer::SetAddress() {
    curl_easy_setopt(m_easy, CURLOPT_URL, m_request.url.c_str());
    curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    // Redirects are held to the same protocols as the first address, so a reply cannot lead on to
    // a file or another kind of URL.
    curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    m_isLoopback = IsLoopbackUrl(m_request.url);
    if (m_isLoopback) {
        curl_easy_setopt(m_easy, CURLOPT_PROXY, "");
        curl_easy_setopt(m_easy, CURLOPT_FORBID_REUSE, 1L);  // so that a client port names one request
    }
}

// Setting POSTFIELDS turns the request into a POST, whatever its method. The custom name set at
// the end puts the real one back, so a PUT, or a GET with a body, goes out under its own name.
void Transfer::SetMethodAndBody() {
    const std::string& method = m_request.method;
    if (method == "POST" || method == "PUT" || !m_request.body.empty()) {
        // The explicit size lets a body contain zero bytes, where libcurl would otherwise stop.
        // The bytes are not copied, so m_request.body must not change during the transfer.
        curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
        curl_easy_setopt(m_easy, CURLOPT_POSTFIELDS, m_request.body.data());
    }
    // A HEAD reply may announce a length but brings no body; the method name alone would leave
    // libcurl waiting for one.
    if (method == "HEAD") curl_easy_setopt(m_easy, CURLOPT_NOBODY, 1L);
    if (method != "POST") curl_easy_setopt(m_easy, CURLOPT_CUSTOMREQUEST, method.c_str());
}

bool Transfer::SetHeaders() {
    const auto add = [this](const std::string& line) { m_headers = curl_slist_append(m_headers, line.c_str()); };
    bool hasContentType = false;
    for (const auto& [name, value] : m_request.headers) {
        if (BreaksLine(name) || BreaksLine(value)) return false;
        hasContentType |= Text::EqualsIgnoreCase(name, "Content-Type");
        add(value.empty() ? name + ";" : name + ": " + value);  // libcurl's way to send an empty value
    }
    // libcurl would label a body without a type as form data, so it gets a neutral type instead,
    // and a request without a body gets none.
    if (!hasContentType) add(m_request.body.empty() ? "Content-Type:" : "Content-Type: application/octet-stream");
    add("Expect:");  // a bare name removes a header that libcurl would add
    curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers);
    return true;
}

// A return value other than the size makes libcurl break off the transfer. It then ends with an
// error code, and Fail drops the part that had come.
std::size_t Transfer::OnBody(char* data, std::size_t, std::size_t size, void* self) {
    Bytes& body = static_cast<Transfer*>(self)->m_response.body;
    if (body.size() + size > kMaxBodySize) return CURL_WRITEFUNC_ERROR;
    body.append(data, size);
    return size;
}

std::size_t Transfer::OnHeader(char* data, std::size_t, std::size_t size, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/")) {  // a redirect's headers give way to those of the next reply
        transfer.m_statusLine = Text::Trim(line);
        transfer.m_response.headers.clear();
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        // Repeated headers are joined with commas: two lines of one name with the values a and b
        // give "a,b".
        std::string& value = transfer.m_response.headers[line.substr(0, colon)];
        value += (value.empty() ? "" : ",") + Text::Trim(line.substr(colon + 1));
    }
    return size;
}

int Transfer::ClientPort() const {
    long port = 0;
    curl_easy_getinfo(m_easy, CURLINFO_LOCAL_PORT, &port);
    return std::max(static_cast<int>(port), 0);
}

int Transfer::TimeoutSeconds() const { return TimeoutOf(m_request); }

int Transfer::TimeoutOf(const WebRequest& request) {
    return request.timeoutSeconds > 0 ? request.timeoutSeconds : WebRequest::kDefaultTimeoutSeconds;
}

// An HTTP error such as 404 is still a whole reply: it keeps its headers and body and gets the
// status line as its error. A libcurl failure keeps nothing of what arrived.
void Transfer::Finish(int result) {
    if (result != CURLE_OK) return Fail(curl_easy_strerror(static_cast<CURLcode>(result)));
    long status = 0;
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    m_response.status = static_cast<int>(status);
    if (m_response.IsHttpError()) m_response.error = m_statusLine;
    m_isFinished = true;
}

// Replacing the whole response also resets the status to 0, which is what IsNetworkError looks
// for.
void Transfer::Fail(std::string error) {
    curl_multi_remove_handle(m_multi, m_easy);
    m_response = {.error = std::move(error)};
    m_isFinished = true;
}

}  // namespace engine
