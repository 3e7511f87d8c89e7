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
    const std::vector<std::string> pieces = Text::Split(DateTime::Now().ToString("G"), ' ');
    if (pieces.size() < 2) throw FormatError("The device's time has no time part: " + pieces.at(0));
    return {Text::Replace(pieces[0], "/", "-"), pieces[1]};
}

/// The number of days in the facade's list of played days; 1 when it holds no list.
int PlayedDays() {
    const std::optional<Value> days = Json::TryParse(TarvoAnalytics::m_GameDayList);
    return days && days->IsList() ? days->Count() : 1;
}

void AddPlayer(ValueMap& params) {
    const Ref<SharkStats> stats = SharkStats::OfRoot();
    params["custom_appversion"] = TarvoNativeBinding::GetBundleVersion();
    params["custom_gameday"] = PlayedDays();
    params["custom_gameloop"] = TarvoAnalytics::m_GameLoopCount;
    params["custom_gametime"] = TarvoAnalytics::m_KeepPlayedTime;
    params["custom_sessions"] = std::to_string(TarvoAnalytics::m_SessionNum);
    params["custom_shark"] = EnumName(stats->currentShark);
    params["custom_sharklevel"] = std::to_string(stats->CurrentStats()->m_progress.sizeLevel);
    params["custom_sharkcount"] = std::to_string(stats->getNumOfSharkOwn());
}

Task<> PostAsync(WebRequest request) {
    const WebResponse response = co_await Http::Send(std::move(request));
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
        case Value::Kind::Null: return {};
        case Value::Kind::Bool: return value.AsBool() ? "True" : "False";
        case Value::Kind::Int:
        case Value::Kind::Int64: return std::to_string(value.AsInt64());
        case Value::Kind::Float: return fmt::format("{}", value.ToFloat());
        case Value::Kind::Double: return fmt::format("{}", value.ToDouble());
        case Value::Kind::String: return value.AsString();
        case Value::Kind::List:
        case Value::Kind::Map: return Json::Write(value);
    }
    return {};
}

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

std::string TarvoAnalyticsQuick::EventUrl() { return kEventServer.Text() + kEventPath; }

void TarvoAnalyticsQuick::setTestString(const std::string& productCode, const std::string& event_code,
                                        const ValueMap& optParams) {
    ValueMap params;
    params["header_appid"] = kAppId;
    params["header_profileid"] = BrisakLogin::openidStr.empty() ? Value() : Value(BrisakLogin::openidStr);
    params["custom_channel"] = setChanelTypeFun();
    const TimeStamp now = Now();
    params["header_serverdate"] = now.date + "T" + now.time + "Z";
    const std::string code = Text::ToLower(Text::Replace(event_code, ".", "_"));
    for (const auto& [key, value] : optParams) params["custom_" + Text::ToLower(key)] = value;
    AddPlayer(params);

    const std::string sign = CreateMD5(SignedText(params, kSalt.Text()));
    const ValueMap document{{"productCode", productCode},
                            {"event_code", code},
                            {"event_params", std::move(params)},
                            {"event_time", now.date + "CST" + now.time},
                            {"sign", sign}};
    testFun(EventUrl(), Json::Write(document));
}

void TarvoAnalyticsQuick::testFun(const std::string& url, const std::string& eventJson) {
    WebRequest request{.method = "POST", .url = url, .body = Bytes(eventJson)};
    request.headers["Content-Type"] = "application/json";
    FireAndForget(PostAsync(std::move(request)));
}
