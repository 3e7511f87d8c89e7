#include "standins/operator/Operator.h"

#include <fmt/core.h>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Setting.h"
#include "engine/resources/Resources.h"
#include "standins/device/Sharing.h"
#include "standins/operator/GiftCodes.h"
#include "standins/operator/OrderList.h"
#include "standins/operator/Payments.h"
#include "standins/operator/Videos.h"
#include "standins/servers/Outbox.h"

namespace standins {
namespace {

using namespace engine;

// The id is fixed, not drawn and stored: a save is discarded when it meets another account.
const Setting kOpenId{"operator.openId", "player"};
const Setting kRealNamed{"operator.realNamed", "true"};
const Setting kAge{"operator.age", "30"};
const Setting kChannelId{"operator.channelId", "0000000000000000"};
const Setting kLogService{"operator.logUrl", ""};

constexpr const char* kLoginObject = "KidsPolicyGameObject";
constexpr const char* kReceiverObject = "QRVVantorPlayerReceiver";
constexpr int kAdultAge = 18;
constexpr const char* kNameAccepted = "0";
constexpr const char* kNameBarred = "2";
constexpr const char* kLogPath = "gamelog";

using Answer = std::function<std::string(const JavaArguments& arguments)>;

/// The operator bars the words of the game's own list, "qrvTextSensitive", wherever they stand in a name.
bool HoldsBarredWord(std::string_view name) {
    const Ref<TextAsset> list = Resources::Load<TextAsset>("qrvTextSensitive");
    if (!list) return false;
    for (const std::string& line : Text::Split(list->text, '\n')) {
        const std::string word = Text::Trim(line);
        if (!word.empty() && name.find(word) != name.npos) return true;
    }
    return false;
}

/// A method that is answered by a message, in a later frame.
void DefineAsked(const char* method, const char* object, const char* message, Answer answer) {
    Bridge::CurrentActivity().Define(method, [=](const JavaArguments& arguments) -> JavaValue {
        Bridge::SendMessage(object, message, answer(arguments));
        return {};
    });
}

Answer Always(std::string text) {
    return [text](const JavaArguments&) { return text; };
}

void DefineAccount() {
    Bridge::CurrentActivity()
        .Define("getChannelID", [](const JavaArguments&) { return kChannelId.Text(); })
        .DefineAnswer("getChannelName", "local");
    DefineAsked("kidsPolicyLogin", kLoginObject, "onLoginCallback",
                [](const JavaArguments&) { return kOpenId.Text(); });

    // A player who has not given their name does so when they are asked a second time.
    const auto wasAsked = std::make_shared<bool>(false);
    DefineAsked("kidsPolicyGetIdCardInfo", kLoginObject, "onFetchInfoCallback", [wasAsked](const JavaArguments&) {
        if (!std::exchange(*wasAsked, true) && !kRealNamed.Bool()) return std::string("0;0;0");
        return fmt::format("1;{:d};{}", kAge.Int() >= kAdultAge, kAge.Int());
    });
}

void DefineStore() {
    Payments::Install([] { return kOpenId.Text(); });
    GiftCodes::Install([] { return kOpenId.Text(); });
    OrderList::Install([] { return kOpenId.Text(); });
    Videos::Install();
}

void DefineServices() {
    DefineAsked("editNickName", kReceiverObject, "checkWordCallback", [](const JavaArguments& arguments) {
        const std::string& name = arguments.at(0).AsString();
        return (HoldsBarredWord(name) ? kNameBarred : kNameAccepted) + name;
    });
    DefineAsked("submitRankScore", kReceiverObject, "SubmitRankScoreCallback",
                Always(R"({"status":"0","reset":"","desc":""})"));
    DefineAsked("selectRankList", kReceiverObject, "SelectRankListCallback", Always("{}"));
    DefineAsked("selectRankTopNN", kReceiverObject, "SelectRankTopNNCallback", Always("{}"));
    DefineAsked("editPhone", kReceiverObject, "EditPhoneCallback", Always("{}"));
    DefineAsked("QuitGame", kReceiverObject, "QuitGameCallback", Always(""));
}

void DefineDeviceFacts() {
    Bridge::CurrentActivity()
        .DefineAnswer("getMobileType", -1)
        .DefineAnswer("hasNotchInScreen", false)
        .DefineAnswer("getNotchPixelSize_width", 0)
        .DefineAnswer("getNotchPixelSize_height", 0)
        .DefineAnswer("enableMoreGameInterfaces", false)
        .DefineAnswer("enableMusic", true)
        .DefineAnswer("getDeviceInfo", "")
        .DefineAnswer("getDeviceInfoDetails", "")
        .DefineAnswer("getVersion", "1")
        .Define("getPicFileName", [](const JavaArguments&) -> JavaValue { return FreshPictureName(); });
}

void DefineIgnoredCalls() {
    for (const char* method : {"init", "UMUse", "UMEvent", "UUMEvent", "SendLog", "SendLogMoney", "OpenWebsite",
                               "showInsertAD", "goGameCenter", "saveToAlbum", "showInDCIM", "showDebugToast",
                               "ShowMessageBoxWithButtons", "ShowMessageBoxWithButtons_MI"}) {
        Bridge::CurrentActivity().DefineAnswer(method, nullptr);
    }
}

/// The game's log entries and the tracking of its runs and payments go on to the operator's log service; the call
/// returns at once, and the answer is not the game's business. "UMBuy" carries the game's `UMEnd` too.
void DefineForwardedCalls() {
    for (const char* method : {"sendGameInfoLog", "UMStart", "UMBuy", "UMPay"}) {
        Bridge::CurrentActivity().Define(method, [method](const JavaArguments& arguments) -> JavaValue {
            if (kLogService.Text().empty()) return {};
            ValueList values(arguments.begin(), arguments.end());
            PostInOrder(kLogService.Text() + kLogPath,
                        Json::Write(ValueMap{{"method", method}, {"arguments", std::move(values)}}));
            return {};
        });
    }
}

}  // namespace

void InstallOperator() {
    DefineAccount();
    DefineStore();
    DefineServices();
    DefineDeviceFacts();
    DefineIgnoredCalls();
    DefineForwardedCalls();
}

}  // namespace standins
