/*
 * Sends the game's requests as HTTP with JSON bodies and hands each reply to a callback kept under
 * the message's path. SendBaseMessage chooses by server address between doSend and
 * SendPayHttpRequest, which set their own headers and timeouts; both end in Dispatch, which
 * registers the callback and starts the request, and OnRequestFinished takes the callback out
 * again and calls it. RESP_verify is a separate step that works on the raw text of a reply, and
 * the sending path does not call it.
 */
#include "regional/identity/QRVConnectionManager.h"

#include <regex>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/net/Http.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Setting.h"
#include "foundation/logging/Debug.h"
#include "foundation/tasks/TaskExtensions.h"
#include "foundation/utilities/TarvoUtilities.h"
#include "regional/identity/QRVProtocol.h"
#include "regional/shell/time/DateTimeUlti.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "regional/store/AppConfig.h"
#include "services/native/TarvoNativeBinding.h"

namespace {

// Each address must end in a slash, since Dispatch joins it to the message's path with nothing
// between.
const Setting kGameServer{"regional.gameUrl", "https://127.0.0.1/"};
const Setting kPaymentServer{"regional.paymentUrl", "https://127.0.0.1:8443/"};
const Setting kTestPaymentServer{"regional.testPaymentUrl", "http://127.0.0.1:8080/"};
const Setting kRealNameServer{"regional.realNameUrl", "https://127.0.0.1/"};
const Setting kCrossPromotionServer{"regional.crossPromotionUrl", "https://127.0.0.1/"};

const Setting kAuthSalt{"regional.authSalt", "reef"};
const Setting kGameSalt{"regional.gameSalt", "fin"};
const Setting kPaymentSalt{"regional.paymentSalt", "pearl"};
const Setting sigkey{"regional.replySalt", "deepbluecurrent"};

constexpr int kConnectSeconds = 6;
constexpr int kPaymentConnectSeconds = 12;
constexpr int kStatusOk = 200;
// SignedData spells the same -1 out in its search text, so the two must change together.
constexpr int kNoError = -1;
constexpr size_t kVersionParts = 4;

/// The middle half of the digest.
std::string Signature(std::string_view text) { return RESP_verify::CreateMD5(text).substr(8, 16); }

void Sign(WebRequest& request, const std::string& msgType, const Setting& salt, int64_t timestamp) {
    // The header and the digest must carry the same timestamp, which is why it is passed in and
    // not read from the clock twice. The path is signed as it is sent, escapes included.
    request.headers["auth-ts"] = ToText(timestamp);
    request.headers["auth-sig"] = Signature(Concat("/", msgType, salt.Text(), timestamp));
}

/// What follows the message's own path may be an account id or an identity card number.
std::string WithoutIds(const std::string& msgType) {
    // These three paths are logged whole. Anything else is cut at its first slash, so "user/123"
    // is logged as "user"; a path without a slash stays as it is.
    for (const char* path : {QRVProtocol::PVP_CONFIG, QRVProtocol::CROSS_PROMOTION, AppConfig::SETTING_CONFIG}) {
        if (msgType == path) return msgType;
    }
    return msgType.substr(0, msgType.find('/'));
}

std::string EscapeSegment(const std::string& segment) {
    // A segment of one or two dots would be read as a step within the path, and ordinary escaping
    // leaves dots alone, so ".." is written as "%2E%2E".
    const bool wouldMoveInPath = segment == "." || segment == "..";
    return wouldMoveInPath ? Text::Replace(segment, ".", "%2E") : Encoding::EscapeUrl(segment);
}

/// The "data" member, letter for letter as the server wrote and signed it.
std::optional<std::string> SignedData(const std::string& reply) {
    static constexpr std::string_view kStart = R"({"data":)";
    static constexpr std::string_view kAfterData = R"(,"errcode":-1,)";
    static constexpr std::string_view kSignature = R"("sig":")";
    static const std::regex reg(
        R"("sig":"[a-zA-Z0-9]{1,64}"\})");  // the whole reply could overflow the matcher's stack

    // The members must come in a fixed order without spaces: data, errcode, and sig at the very
    // end. From {"data":{"a":1},"errcode":-1,"sig":"abc"} the result is {"a":1}. Parsing and
    // writing the data again could change spacing or order, and with it the digest.
    const size_t dataEnd = reply.find(kAfterData);
    const size_t signature = reply.rfind(kSignature);
    if (!reply.starts_with(kStart) || dataEnd == reply.npos || signature == reply.npos || signature < dataEnd ||
        !std::regex_match(reply.substr(signature), reg)) {
        return std::nullopt;
    }
    return reply.substr(kStart.size(), dataEnd - kStart.size());
}

}  // namespace

std::string QRVConnectionManager::getServerURL() {
    // The flag holds for one request: reading the address clears it. Set it just before sending,
    // and call this once per request, or the payment address goes to the wrong one.
    return std::exchange(getDoranvelUrl, false) ? kPaymentServer.Text() : kGameServer.Text();
}

std::string QRVConnectionManager::RealNameServerURL() { return kRealNameServer.Text(); }

std::string QRVConnectionManager::CrossPromotionServerURL() { return kCrossPromotionServer.Text(); }

const std::string& QRVConnectionManager::clientVersion() {
    static const std::string version = [] {
        std::vector<std::string> parts = Text::Split(TarvoNativeBinding::GetBundleVersion(), '.');
        // Short versions are filled up with zeros and longer ones cut to four parts: "1.2.3"
        // becomes "01020300".
        parts.resize(kVersionParts, "0");
        return Format("{0:00}{1:00}{2:00}{3:00}", ParseInt(parts[0]), ParseInt(parts[1]), ParseInt(parts[2]),
                      ParseInt(parts[3]));
    }();
    return version;
}

int64_t QRVConnectionManager::currentLocationTime() const { return DateTimeUlti::GetTimeStamp(DateTime::Now()); }

int64_t QRVConnectionManager::authTs() const {
    // Until the server's time is ready, the device's clock has to serve for signing.
    return QRV::ServerTimeManager::Instance()->isReady ? DateTimeUlti::GetTimeStamp(QRV::ServerTimeManager::Now())
                                                       : currentLocationTime();
}

std::string QRVConnectionManager::PathOf(std::string_view msgType, const Texts& segments) {
    std::string path(msgType);
    for (const std::string& segment : segments) path += "/" + EscapeSegment(segment);
    return path;
}

void QRVConnectionManager::SendHttpRequest(std::string_view msgType, ResponseCallBack callBack,
                                           std::string_view method) {
    SendBaseMessage({getServerURL(), std::string(msgType), {}, std::move(callBack), std::string(method)});
}

void QRVConnectionManager::SendParamsHttpRequest(std::string_view msgType, const Texts& head, const Texts& key,
                                                 const Texts& value, ResponseCallBack callBack, std::string_view method,
                                                 bool withAuth) {
    ValueMap members;
    // Keys and values pair up by position. An empty value list gives no members at all; otherwise
    // a list shorter than the keys makes at throw, and surplus values are ignored.
    for (size_t i = 0; !value.empty() && i < key.size(); ++i) members[key[i]] = value.at(i);
    SendParamsHttpRequest(msgType, head, members, std::move(callBack), method, withAuth);
}

void QRVConnectionManager::SendParamsHttpRequest(std::string_view msgType, const Texts& head, const ValueMap& members,
                                                 ResponseCallBack callBack, std::string_view method, bool withAuth) {
    // An empty map is not null, so a request without members still sends a body, while
    // SendHttpRequest sends none. Members that are not text go out as integers.
    const Value body = Value::NewMap();
    for (const auto& [name, member] : members) body.Set(name, member.IsString() ? member : Value(member.ToInt()));
    SendBaseMessage({getServerURL(), PathOf(msgType, head), body, std::move(callBack), std::string(method), withAuth});
}

void QRVConnectionManager::sendHttpRequest(std::string_view url, std::string_view msgType, ResponseCallBack callback) {
    SendBaseMessage(
        {std::string(url), std::string(msgType), {}, std::move(callback), QRVHttpMethod::GET, false, /*addSig=*/true});
}

void QRVConnectionManager::sendHttpRequestPost(std::string_view url, std::string_view msgType,
                                               ResponseCallBack callBack, const Value& body) {
    // Goes straight to doSend, so the game's salt signs it whatever the address is.
    doSend({std::string(url), std::string(msgType), body, std::move(callBack), QRVHttpMethod::POST, false,
            /*addSig=*/true});
}

void QRVConnectionManager::SendBaseMessage(const Message& message) {
    // The addresses are compared as whole texts. On the payment way withAuth and addSig are not
    // passed on: those requests are always signed, with the payment salt.
    if (message.baseUrl != kPaymentServer.Text() && message.baseUrl != kTestPaymentServer.Text())
        return doSend(message);
    SendPayHttpRequest(message.baseUrl, message.msgType, message.jsdata, message.callBack, message.httpMethod);
}

void QRVConnectionManager::doSend(const Message& message) {
    Debug::Log("SendHttpRequest ::: " + message.baseUrl + WithoutIds(message.msgType));
    WebRequest request{.connectTimeoutSeconds = kConnectSeconds};
    request.headers["clientVersion"] = clientVersion();
    if (message.withAuth) request.headers["auth"] = Signature(kAuthSalt.Text() + "/" + message.msgType);
    if (message.addSig) Sign(request, message.msgType, kGameSalt, authTs());
    Dispatch(message, std::move(request));
}

void QRVConnectionManager::SendPayHttpRequest(std::string_view baseUrl, std::string_view msgType, const Value& jsdata,
                                              ResponseCallBack callBack, std::string_view httpMethod) {
    const Message message{std::string(baseUrl), std::string(msgType), jsdata, std::move(callBack),
                          std::string(httpMethod)};
    WebRequest request{.connectTimeoutSeconds = kPaymentConnectSeconds};
    Sign(request, message.msgType, kPaymentSalt, authTs());
    request.headers["clientVersion"] = clientVersion();
    Dispatch(message, std::move(request));
}

void QRVConnectionManager::Dispatch(const Message& message, WebRequest request) {
    if (!Tarvo::TarvoUtilities::InternetReachable()) return message.callBack({}, {});
    request.url = message.baseUrl + message.msgType;
    request.method = Text::ToUpper(message.httpMethod);
    if (!message.jsdata.IsNull()) request.body = Json::Write(message.jsdata);
    // Registered before the request starts, so that a quick reply finds it. The path is the key,
    // and try_emplace keeps an existing entry: while one request is in flight, a second with the
    // same path is sent, but its callback is dropped and the first reply to arrive goes to the
    // first callback.
    if (message.callBack)
        _callBackList.try_emplace(message.msgType, RequestServerData{message.jsdata, message.callBack});
    FireAndForget(OnRequestFinished(message.msgType, std::move(request)));
}

// The parameters are taken by value because the caller's message may be gone once this waits. The
// manager itself must outlive the wait, as its list is used afterwards.
Task<> QRVConnectionManager::OnRequestFinished(std::string key, WebRequest request) {
    const WebResponse response = co_await Http::Send(std::move(request));
    const auto entry = _callBackList.extract(key);  // first, so that the callback may ask again
    if (!entry) co_return;

    // Any status but 200, and any body that is not JSON, ends as a null reply, and the request
    // data is then null too. A callback can test either for failure.
    const Value responseData = response.status == kStatusOk ? Json::TryParse(response.body).value_or(Value()) : Value();
    entry.mapped().callBack(responseData.IsNull() ? Value() : entry.mapped().requestData, responseData);
}

// The digest's 16 bytes give 32 hex digits, of which Signature keeps the 9th to the 24th.
std::string RESP_verify::CreateMD5(std::string_view text) { return Encoding::ToHex(Crypto::Md5(text)); }

bool RESP_verify::resp_verify(const std::string& json_resp) {
    struct RESP_MSG {
        int errcode;
        std::string sig;
    } message;
    try {
        const Value reply = Json::Parse(json_resp);
        reply.AsMap();
        message = {reply["errcode"].ToInt(), reply["sig"].ToString()};
    } catch (const Error& error) {
        Debug::Log(Concat("json decode failed: ", error.what(), "\t: ", json_resp));
        return false;
    }
    // True does not mean success: a reply with another errcode passes here without its signature
    // being looked at, so the caller still has to read errcode.
    if (message.errcode != kNoError) return true;
    if (message.sig.empty()) return false;

    const std::optional<std::string> data = SignedData(json_resp);
    if (!data) {
        Debug::Log("reg not match");
        return false;
    }
    // The server's digest covers the data text, a colon and the salt, cut to the same 16 digits as
    // for requests.
    const std::string expected = Signature(*data + ":" + sigkey.Text());
    if (expected == message.sig) return true;
    Debug::Log("sigStr:" + *data);  // without the salt
    Debug::Log("sig not correct:" + expected);
    return false;
}
