/*
 * Sends log lines over HTTP by two separate routes. SendToviLog posts to the configured log
 * server, while tovi_test::SendLog goes through PostTool::SendPost to the purchase log address.
 * The second route depends on flags in SettingConfigManager, one of which SendPost itself updates
 * from a confirmed reply.
 */
#include "regional/identity/QRVZqeToviSend.h"

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/platform/Setting.h"
#include "foundation/logging/Debug.h"
#include "foundation/logging/ZQ.h"
#include "regional/store/AppConfig.h"
#include "regional/store/HttpUtils.h"
#include "regional/store/SettingConfigManager.h"
#include "services/native/TarvoNativeBinding.h"

namespace {

const Setting kLogServer{"regional.logUrl", ""};

constexpr int kLogTimeoutSeconds = 60;
constexpr int kPurchaseLogTimeoutSeconds = 15;

// Version 1.2.3 becomes 1_2_3.
std::string WithoutDots(std::string_view text) { return Text::Replace(text, ".", "_"); }

std::string VersionTag() { return WithoutDots(TarvoNativeBinding::GetBundleVersion()); }

}  // namespace

void QRVZqeToviSend::SendToviLog(const std::string& logMsg) {
    // Without an address the line is dropped silently.
    if (kLogServer.Text().empty()) return;
    const DateTime now = DateTime::Now();
    const std::string time =
        Format("{0}-{1}-{2} {3}-{4}-{5}", now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second());
    // The order is account first, then text; SendLog below puts the text first. Only the message
    // and the version need their dots replaced, as the time is built with dashes.
    const ValueList line{"zqe_" + AppConfig::Instance().openidStr(),
                         Concat("[Android_", VersionTag(), "] ― ", time, "  ", WithoutDots(logMsg))};
    const auto onSent = [](const std::string& reply) {
        if (!reply.empty()) ZQ::External.Log("tovi 发送成功 返回字符串为 " + reply);
    };
    const auto onFailed = [](const std::string& error) { Debug::LogError("发送tovi出错!" + error); };
    HttpUtils::Post(kLogServer.Text() + "ontovilog", Json::Write(line), onSent, onFailed, kLogTimeoutSeconds);
}

void tovi_test::SendLog(MsgLevel, std::string_view, std::string_view, const std::string& logMsg) {
    const SettingConfigManager& settings = *SettingConfigManager::Instance();
    // All three must hold: the log settings have arrived, logging is on, and the log server counts
    // as working.
    if (!settings.hasGetLogState || !settings.logstate || !settings.isLogServerOK) return;
    const ValueList line{logMsg + "_{Android" + VersionTag() + "}", AppConfig::Instance().openidStr()};
    PostTool::PostTool::SendPost(Json::Write(line), /*isConfirm=*/false);
}

void PostTool::PostTool::SendPost(std::string json, bool isConfirm) {
    const auto confirm = [isConfirm](const WebResponse& response) {
        // An unconfirmed send, such as those of SendLog, ignores its reply and leaves
        // isLogServerOK as it was.
        if (!isConfirm) return;
        Debug::Log(response.IsNetworkError() ? response.error : response.body);
        if (response.IsNetworkError()) SettingConfigManager::Instance()->isLogServerOK = false;
        // Only the exact body "success" sets the flag; another reply without a network error
        // leaves it unchanged.
        if (response.body == "success") SettingConfigManager::Instance()->isLogServerOK = true;
    };
    HttpUtils::Send(
        HttpUtils::JsonPost(AppConfig::Instance().PurchaseLogURL(), std::move(json), kPurchaseLogTimeoutSeconds),
        {kNoOwner, confirm});
}
