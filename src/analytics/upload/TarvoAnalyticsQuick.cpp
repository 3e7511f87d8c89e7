/*
 * Builds signed JSON events and posts them to the regional analytics service. setTestString
 * gathers the player's facts on the calling thread into an EventFacts and gives it to a lambda;
 * that lambda later calls DocumentOf, which fills the parameters, signs them through SignedText
 * and CreateMD5, and writes the document. Game state is read only in the first half, so the second
 * can run elsewhere. testFun posts a body that is already written. Both end in PostAsync, which
 * logs an error if the response carries one.
 */
#include "analytics/upload/TarvoAnalyticsQuick.h"

#include <fmt/format.h>

#include <algorithm>

#include "analytics/facade/AnalyticsContext.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/net/Http.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Setting.h"
#include "foundation/logging/Debug.h"
#include "foundation/tasks/TaskExtensions.h"
#include "regional/identity/BrisakLogin.h"
#include "regional/identity/IAPCNManager.h"
#include "services/native/TarvoNativeBinding.h"
#include "sharks/SharkType.h"

namespace {

// The service's address, and the product code and salt that it was given; the stand-in service shares the defaults.
const Setting kEventServer{"regionalEvents.url", ""};
const Setting kSalt{"regionalEvents.salt", "k3vQm9Tz7LpW2xRb8NcY4hFs6DgJ1a"};

constexpr const char* kUploadError = "上传数据 出错！ 服务器异常";

// The leading space is part of each name: it is sent in custom_channel and enters the signed text,
// so trimming it would change both.
constexpr std::pair<std::string_view, std::string_view> kChannels[] = {
    {"3113540031135400", " vivo"},      {"3113750031137500", " m4399"},   {"3111750031117500", " m360"},
    {"3111420031114200", " taptap"},    {"3111400031114000", " meizu"},   {"3111450031114500", " wandoujia"},
    {"3113790131137901", " huawei TV"}, {"3111460031114600", " UC"},      {"3111740031117400", " kupai"},
    {"3111640031116400", " xiaomi"},    {"3113860031138600", " huawei"},  {"3111700031117000", " official"},
    {"3111630031116300", " oppo"},      {"3111560031115600", " huluxia"}, {"3111430031114300", " yingyongbao"},
};

struct TimeStamp {
    std::string date;
    std::string time;
};

/// The device's general date and time, as in "2024/3/5 9:07:02", cut into its date and its time.
TimeStamp Now() {
    // The text is cut at spaces and the first two pieces are kept: "2024/3/5 9:07:02" gives the
    // date 2024-3-5 and the time 9:07:02, with no zeros added. A third piece would be ignored.
    const std::vector<std::string> pieces = Text::Split(DateTime::Now().ToString("G"), ' ');
    if (pieces.size() < 2) throw FormatError("The device's time has no time part: " + pieces.at(0));
    return {Text::Replace(pieces[0], "/", "-"), pieces[1]};
}

/// The number of days in a list of played days; 1 when the text holds no list.
int PlayedDays(const std::string& dayList) {
    // The text [1,2,5] counts as 3 and [] as 0, while text that is not JSON, or is another kind of
    // value, counts as 1.
    const std::optional<Value> days = Json::TryParse(dayList);
    return days && days->IsList() ? days->Count() : 1;
}

/// What an event's document is made of, read in the frame that reports it. The document
/// itself is put together, signed and written off the frame, on the thread that posts it.
struct EventFacts {
    std::string productCode;
    std::string eventName;
    ValueMap callerParams;
    Value profileId;
    std::string channel;
    TimeStamp time;
    std::string salt;
    std::string appVersion;
    std::string gameDayList;
    Value gameLoop;
    Value gameTime;
    std::string sessions;
    std::string shark;
    std::string sharkLevel;
    std::string sharkCount;
};

/// A copy that shares no list or map with the caller's, which the frame may change while the copy is read elsewhere.
ValueMap Detached(const ValueMap& params) {
    ValueMap copy;
    for (const auto& [key, value] : params) copy[key] = value.IsList() || value.IsMap() ? value.Clone() : value;
    return copy;
}

void AddPlayer(ValueMap& params, const EventFacts& facts) {
    params["custom_appversion"] = facts.appVersion;
    params["custom_gameday"] = PlayedDays(facts.gameDayList);
    params["custom_gameloop"] = facts.gameLoop;
    params["custom_gametime"] = facts.gameTime;
    params["custom_sessions"] = facts.sessions;
    params["custom_shark"] = facts.shark;
    params["custom_sharklevel"] = facts.sharkLevel;
    params["custom_sharkcount"] = facts.sharkCount;
}

std::string DocumentOf(const EventFacts& facts) {
    ValueMap params;
    params["header_appid"] = TarvoAnalyticsQuick::kAppId;
    params["header_profileid"] = facts.profileId;
    params["custom_channel"] = facts.channel;
    params["header_serverdate"] = facts.time.date + "T" + facts.time.time + "Z";
    // An event named Coins.Earned is sent as coins_earned.
    const std::string code = Text::ToLower(Text::Replace(facts.eventName, ".", "_"));
    // Later entries win: a caller's Channel replaces the custom_channel set above, while a
    // caller's Shark gives way to the custom_shark that AddPlayer writes below. Keys that differ
    // only in case fall together into one.
    for (const auto& [key, value] : facts.callerParams) params["custom_" + Text::ToLower(key)] = value;
    AddPlayer(params, facts);

    // The signature must be taken once params is complete and before it is moved into the
    // document; an entry changed after this would no longer match the sign.
    const std::string sign = TarvoAnalyticsQuick::CreateMD5(TarvoAnalyticsQuick::SignedText(params, facts.salt));
    return Json::Write(ValueMap{{"productCode", facts.productCode},
                                {"event_code", code},
                                {"event_params", std::move(params)},
                                {"event_time", facts.time.date + "CST" + facts.time.time},
                                {"sign", sign}});
}

WebRequest EventPost(const std::string& url, const std::string& body = {}) {
    WebRequest request{.method = "POST", .url = url, .body = Bytes(body)};
    request.headers["Content-Type"] = "application/json";
    return request;
}

// Both arguments are taken by value so that they live in the coroutine's frame; references to the
// caller's temporaries could dangle once the coroutine suspends.
Task<> PostAsync(WebRequest request, std::function<Bytes()> makeBody) {
    const WebResponse response = co_await Http::Send(std::move(request), std::move(makeBody));
    if (!response.error.empty()) Debug::LogError(Concat(kUploadError, response.error));
}

}  // namespace

TarvoAnalyticsQuick& TarvoAnalyticsQuick::Instance() {
    static TarvoAnalyticsQuick instance;
    return instance;
}

std::string TarvoAnalyticsQuick::setChanelTypeFun() {
    const std::string id = IAPCNManager::Instance().getChannelID();
    const auto found =
        std::ranges::find(kChannels, std::string_view(id), &std::pair<std::string_view, std::string_view>::first);
    return std::string(found == std::end(kChannels) ? kOtherChannel : found->second);
}

std::string TarvoAnalyticsQuick::CreateMD5(const std::string& input) {
    return Text::ToLower(Encoding::ToHex(Crypto::Md5(BytesView(input))));
}

std::string TarvoAnalyticsQuick::SignedForm(const Value& value) {
    switch (value.GetKind()) {
        // A null keeps its key in the signed text: without an open id, the member reads
        // "header_profileid=" with nothing after it.
        case Value::Kind::Null: return {};
        case Value::Kind::Bool: return value.AsBool() ? "True" : "False";
        case Value::Kind::Int:
        case Value::Kind::Int64: return std::to_string(value.AsInt64());
        // Formatted at float precision: 0.1f gives 0.1, where widening it to double first would
        // give 0.10000000149011612.
        case Value::Kind::Float: return fmt::format("{}", value.ToFloat());
        case Value::Kind::Double: return fmt::format("{}", value.ToDouble());
        case Value::Kind::String: return value.AsString();
        case Value::Kind::List:
        case Value::Kind::Map: return Json::Write(value);
    }
    return {};
}

// With the salt "s", the members b = 2 and a = true give "a=True&b=2&s". Sorting makes the text
// independent of the map's own order. Pointers are sorted so that no value is copied; they stay
// valid because params does not change here.
std::string TarvoAnalyticsQuick::SignedText(const ValueMap& params, const std::string& salt) {
    std::vector<const ValueMap::value_type*> members;
    for (const auto& member : params) members.push_back(&member);
    std::ranges::sort(members, {},
                      [](const ValueMap::value_type* member) -> const std::string& { return member->first; });
    std::string text;
    for (const ValueMap::value_type* member : members) {
        if (!text.empty()) text += '&';
        text += member->first + "=" + SignedForm(member->second);
    }
    return text + "&" + salt;
}

// Address and path are joined with nothing between them, so the setting's text must end in its own
// slash.
std::string TarvoAnalyticsQuick::EventUrl() { return kEventServer.Text() + kEventPath; }

void TarvoAnalyticsQuick::setTestString(const std::string& productCode, const std::string& event_code,
                                        const ValueMap& optParams) {
    const Ref<SharkStats> stats = SharkStats::OfRoot();
    // The initialisers must follow the order in which EventFacts declares its fields. A missing
    // open id becomes a null profile id, not an empty string.
    EventFacts facts{
        .productCode = productCode,
        .eventName = event_code,
        .callerParams = Detached(optParams),
        .profileId = BrisakLogin::openidStr.empty() ? Value() : Value(BrisakLogin::openidStr),
        .channel = setChanelTypeFun(),
        .time = Now(),
        .salt = kSalt.Text(),
        .appVersion = TarvoNativeBinding::GetBundleVersion(),
        .gameDayList = TarvoAnalytics::m_GameDayList,
        .gameLoop = TarvoAnalytics::m_GameLoopCount,
        .gameTime = TarvoAnalytics::m_KeepPlayedTime,
        .sessions = std::to_string(TarvoAnalytics::m_SessionNum),
        .shark = std::string(EnumName(stats->currentShark)),
        .sharkLevel = std::to_string(stats->CurrentStats()->m_progress.sizeLevel),
        .sharkCount = std::to_string(stats->getNumOfSharkOwn()),
    };
    // The request starts with no body, and the lambda makes it later from the facts it owns.
    // std::function requires a copyable callable, so each field of EventFacts must stay copyable.
    FireAndForget(PostAsync(EventPost(EventUrl()), [facts = std::move(facts)] { return Bytes(DocumentOf(facts)); }));
}

void TarvoAnalyticsQuick::testFun(const std::string& url, const std::string& eventJson) {
    // The body is already in the request here, so makeBody is passed empty.
    FireAndForget(PostAsync(EventPost(url, eventJson), {}));
}
