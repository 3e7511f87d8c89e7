#include "analytics/facade/TarvoAnalytics.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Setting.h"
#include "engine/resources/Resources.h"
#include "offers/ads/VideoAdsManager.h"
#include "regional/identity/ChannelFeatureManager.h"
#include "regional/identity/IAPCNManager.h"
#include "regional/identity/NativeImplementation_Editor.h"
#include "regional/identity/QRVProtocolManager.h"
#include "regional/identity/QRVUtil.h"
#include "regional/identity/bindings/NotificationManager.h"
#include "regional/identity/bindings/QuickGame.h"
#include "regional/shell/events/QRVEventManager.h"
#include "regional/store/OperatorAnswers.h"
#include "regional/store/QRVVantorPlayerReceiver.h"
#include "standins/operator/Videos.h"
#include "support/Testing.h"
#include "ui/framework/GUIRoot.h"

namespace {

using Lines = std::vector<std::string>;

// The pointer form of any_cast gives null for another type, so the types are tried in turn. The
// last cast is by value and throws, so an event with a new payload type needs its own case here.
std::string Describe(const std::any& payload) {
    if (const auto* payment = std::any_cast<PurchaseCallbackData>(&payload))
        return Concat(payment->productId, " ", payment->statusCode);
    if (const auto* video = std::any_cast<AdResult>(&payload)) return video->Message;
    if (const auto* name = std::any_cast<UsernameCallbackData>(&payload)) return name->status + " " + name->nickName;
    if (const auto* total = std::any_cast<int>(&payload)) return ToText(*total);
    return std::any_cast<std::string>(payload);
}

/// The receiver, and what it raises on the bus.
class Operator : public testing::Test {
protected:
    Operator() {
        const auto note = [this](QRVEvents event, QRVEventArguments arguments) {
            m_events.push_back(Concat(event, " ", Describe(arguments[0])));
        };
        // Listens to all events and not just the expected ones, so that a surplus event shows up
        // as an extra line.
        for (const QRVEvents event : EnumValues<QRVEvents>())
            QRVEventBus::Instance()->RegisterEvent(event, {kNoOwner, note});
    }

    Lines Events() { return std::exchange(m_events, {}); }
    /// Notes the calls of a Java method, in place of answering them.
    void Spy(const JavaObject& object, const std::string& method) {
        // The lambda holds its own shared pointer to the list, so a Java object that keeps the
        // method after the fixture is gone still writes to live memory. A noted call reads like
        // UMBuy["shark1"].
        object.Define(method, [calls = m_calls, method](const JavaArguments& arguments) -> JavaValue {
            calls->push_back(method + Json::Write(Value::ListOf(arguments)));
            return {};
        });
    }
    Lines Calls() { return std::exchange(*m_calls, {}); }

    // Members are initialised in the order written and before the constructor body, so the splash
    // prefab exists by the time the receiver is fetched and the events are registered.
    const Handle<GameObject> splash = Instantiate(Resources::Load<GameObject>("QRVSplashLoader"));
    const Handle<QRVVantorPlayerReceiver> receiver = QRVVantorPlayerReceiver::Instance();
    INativeImplementation& sdk = IAPCNManager::Instance();
    const PurchaseData gems{"gems1", 6, "name", "desc", "17"};

private:
    Lines m_events;
    std::shared_ptr<Lines> m_calls = std::make_shared<Lines>();
};

}  // namespace

TEST_F(Operator, IsCalledByItsOwnNames) {
    for (const char* method : {"doPay", "UMBuy", "UMEvent", "UUMEvent"}) Spy(Bridge::CurrentActivity(), method);
    sdk.DoPurchase(gems);
    sdk.UMEnd("shark1");
    sdk.UMEvent("a", "label");
    sdk.UUMEvent("b");
    // The Java names differ from the C++ ones: UMEnd arrives as UMBuy, and UMEvent and UUMEvent
    // arrive under each other's name. The price 6 is sent as the text 600, a hundred times the
    // amount.
    EXPECT_EQ(Calls(), (Lines{R"(doPay["17","name","desc","600","gems1",false])", R"(UMBuy["shark1"])",
                              R"(UUMEvent["a","label"])", R"(UMEvent["b"])"}));

    Bridge::CurrentActivity().DefineAnswer("getPicFileName", "/card/p.png");
    // The app's own folder is put between the directory and the file name of the path that Java
    // returns.
    EXPECT_EQ(sdk.GetPicFileName(), "/card/Android/data/com.tarvo.Gulpy/p.png");
}

TEST_F(Operator, HearsOfLevelsButNotOfUnconfirmedPayments) {
    // UMPay is watched as well, so its absence from the list below shows that neither payment
    // report reached the operator.
    for (const char* method : {"UMStart", "UMBuy", "UMPay"}) Spy(Bridge::CurrentActivity(), method);
    // Shark types count from 0 and the operator's level names from 1, so type 5 is reported as
    // shark6.
    TarvoAnalytics::ReportStartLevel(SharkType{5});
    TarvoAnalytics::ReportFinishLevel(SharkType{36});
    TarvoAnalytics::ReportIAPResult("com.game.gems1", "Successful");
    TarvoAnalytics::ReportIAPResult("", "Successful (Pre-verification)");
    EXPECT_EQ(Calls(), (Lines{R"(UMStart["shark6"])", R"(UMBuy["shark37"])"}));
}

TEST_F(Operator, TheStandInDeclinesPaymentsCodesAndVideosWithoutFill) {
    standins::Videos::Next(standins::Video::NoFill);
    sdk.DoPurchase(gems);
    sdk.GiftExchange("12345");
    sdk.ShowVideoAD();
    sdk.EditNickName("鲨鱼");
    sdk.GetOrderInfo("", "");
    // Nothing may be raised during the calls themselves; the answers come with the next frame, in
    // the order of the calls.
    EXPECT_EQ(Events(), Lines());
    RunFrames();
    EXPECT_EQ(Events(), (Lines{"PurchaseFailed gems1 -1", "GiftExchangeFailed 21187", "ShowVideoADEnd SaveMe Failed",
                               "UpdatePlayerUserName 0 鲨鱼"}));
    // The order list is read from the operator's book away from the game's thread, and comes a frame later: the first
    // read of a new player's makes the book, which waits for the disk.
    RunFrames();
    EXPECT_EQ(Events(), Lines{"UpdateTotalRechargeCount 0"});
    EXPECT_EQ(sdk.GetPurchaseProductID(), "");
}

TEST_F(Operator, AnUnreadablePaymentFailsThePurchase) {
    for (const char* error : {"jsonData is null.", "brisak is null.", "catch Error."}) ExpectError(error);
    for (const char* answer : {"", "[", R"({"statusCode":0})"}) {
        // None of these answers names a product, so the failure has to be reported for the one set
        // here.
        sdk.SetPurchaseProductID("gems1");
        receiver->PurchaseSucceededCallback(answer);
        EXPECT_EQ(Events(), Lines{"PurchaseFailed gems1 0"}) << answer;
    }
}

TEST_F(Operator, SomeChannelsCloseAVideoThatWasWatched) {
    Instantiate(Resources::Load<GameObject>("GUIPrefabs/GUIRoot"));
    for (const char* state : {"0", "x", "2", "3"}) receiver->ShowVideoADCallback(state);
    // Four states went in and three events came out: one of them raises nothing.
    EXPECT_EQ(Events(),
              (Lines{"ShowVideoADEnd Defaut", "ShowVideoADEnd SaveMe Success", "ShowVideoADEnd SaveMe closed"}));

    QRV::Channel::SetType(QRV::ChannelType::vivo);
    // On vivo the same state raises nothing at first and is reported again once 3.1 seconds have
    // passed, so time decides here as well as the channel.
    receiver->ShowVideoADCallback("3");
    EXPECT_EQ(Events(), Lines());
    Clock::Advance(3.1);
    receiver->ShowVideoADCallback("3");
    EXPECT_EQ(Events(), Lines{"ShowVideoADEnd SaveMe closed"});
}

TEST_F(Operator, TheTwinAnswersEveryOtherPaymentOnAChannelThatMayNot) {
    Setting::Override("operator.channelId", "3113540031135400");
    NativeImplementation_Editor twin;
    // The twin answers within the call, so no frame is needed. On this channel it answers the
    // first purchase, skips the second and answers the third.
    for (const size_t answers : {1, 0, 1}) {
        twin.DoPurchase(gems);
        EXPECT_EQ(Events().size(), answers);
    }
    // The first five characters steer the twin: after 00000 the rest is the gift, after 12345 the
    // rest is the error code.
    twin.GiftExchange("00000pack");
    twin.GiftExchange("1234521190");
    EXPECT_EQ(Events(), (Lines{"GiftExchangeSucceeded pack", "GiftExchangeFailed 21190"}));
}

TEST_F(Operator, OneReminderIsScheduledOnceItsTimeHasPassed) {
    // Passes on just the second argument, the delay in milliseconds, so that the lines compared
    // below do not depend on the other arguments.
    Bridge::FindClass(Bridge::kNotificationsClass).Define("schedule", [](const JavaArguments& arguments) -> JavaValue {
        return Bridge::CurrentActivity().Call("delay", arguments.at(1));
    });
    Spy(Bridge::CurrentActivity(), "delay");
    const auto leaveTwice = [] {
        for (const bool paused : {true, false, true, false}) Application::SetPaused(paused);
    };
    splash->GetComponent<NotificationManager>()->pushTime = DateTime::Now().AddHours(1).ToString("s");
    leaveTwice();
    // An hour is 3600000 ms, and both departures schedule the reminder because its time is still
    // ahead.
    EXPECT_EQ(Calls(), Lines(2, "delay[3600000]"));
    Clock::Advance(3601);
    leaveTwice();
    // One second after the set time, two departures schedule just one reminder, 86400000 ms or 24
    // hours away.
    EXPECT_EQ(Calls(), Lines{"delay[86400000]"});
}

TEST(OperatorAnswers, ALateAnswerNamesItsOwnProduct) {
    const auto isProduct = [](const std::string& id) { return id.starts_with("gems"); };
    // The product named in the answer wins over the pending gems2, but only if the predicate
    // accepts it; other does not start with gems, so the pending one is used.
    EXPECT_EQ(OperatorAnswers::ProductOfPayment(ValueMap{{"customizID", "gems1"}}, "gems2", isProduct), "gems1");
    EXPECT_EQ(OperatorAnswers::ProductOfPayment(ValueMap{{"customizID", "other"}}, "gems2", isProduct), "gems2");
}

TEST(OperatorAnswers, ADamagedOrderCostsOnlyItself) {
    const auto order = [](const char* time, Value cost) {
        return Value(
            ValueMap{{"createtime", ""}, {"timeStamp", time}, {"actualcost", cost}, {"propid", "1"}, {"orderid", ""}});
    };
    const ValueList orders{
        order("5", "650"),   order("soon", "9900"), ValueMap{{"actualcost", "9900"}}, 3, order("5", 9900),
        order("99", "9900"), order("5", "650")};
    const auto counts = [](int64_t time, const std::string&) { return time < 10; };
    // Only the first and last orders count. Each 650 is cut to 6 whole units before adding, so the
    // total is 12, where 1300 divided at the end would give 13. The rest fall out for an
    // unreadable or missing time, for not being an order, for a cost that is a number and not
    // text, or through the filter, which rejects 99.
    EXPECT_EQ(OperatorAnswers::RechargeTotal(Json::Write(ValueMap{{"result", orders}}), counts), 12);
    EXPECT_EQ(OperatorAnswers::RechargeTotal("False", counts), 0);

    const auto undelivered = OperatorAnswers::UndeliveredOrders(
        R"([{"orderId":"a","propId":1},{"propId":2},7,{"orderId":"b","propId":"3"}])");
    // The entry without an orderId and the bare 7 are dropped, and the numeric propId 1 comes out
    // as text.
    ASSERT_EQ(undelivered.size(), 2u);
    EXPECT_EQ(undelivered[0].propId + undelivered[1].orderId, "1b");
}

TEST(Channel, FeaturesFollowTheFirstIdOnly) {
    using namespace QRV;
    // Differs in its last digit alone from the ID that switches noAd on below, so a near match is
    // not enough.
    EXPECT_EQ(Channel::TypeOf("3111640031116401"), ChannelType::other);
    Setting::Override("operator.channelId", "3111640031116400");
    EXPECT_TRUE(ChannelFeatureManager::isActive(ChannelFeature::noAd));
    Channel::SetType(ChannelType::vivo);
    EXPECT_FALSE(ChannelFeatureManager::isActive(ChannelFeature::noPayCallback));
}
