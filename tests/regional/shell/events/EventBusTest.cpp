/*
 * Pins down the shared pieces of the regional shell: the event bus, the pool, the singleton rule
 * and the choice of sprites by amount. The bus is one instance for the whole process, so the cases
 * use different event kinds or take their listeners off again. Listeners are called in the order
 * of registration, with the raiser's arguments, and within the call that raises the event.
 */
#include <gmock/gmock.h>

#include "regional/shell/currency/QRVSprite.h"
#include "regional/shell/events/QRVEventManager.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "support/Testing.h"

namespace {

using testing::ElementsAre;
using enum QRVEvents;

// A listener that notes the number of arguments of each call, so one list shows both how often it
// was called and with what.
struct Ear : Object {
    void Hear(QRVEvents, QRVEventArguments arguments) { heard.push_back(static_cast<int>(arguments.size())); }
    void HearOnce(QRVEvents event, QRVEventArguments arguments) {
        // Deregisters itself while the bus is still calling listeners, which must not make the bus
        // skip the next one or call this one again.
        QRVEventBus::Instance()->DeregisterEvent(event, {this, &Ear::HearOnce});
        Hear(event, arguments);
    }

    std::vector<int> heard;  // how many arguments came each time
};

TEST(RegionalBus, CallsEachListenerOnceAndForgetsEmptyKinds) {
    QRVEventBus& bus = *QRVEventBus::Instance();
    const Ref<Ear> once = New<Ear>(), always = New<Ear>();
    bus.RegisterEvent(PurchaseFailed, {once, &Ear::HearOnce});
    bus.RegisterEvent(PurchaseFailed, {always, &Ear::Hear});
    // The same object and method a second time: it must add nothing, or each event would be heard
    // twice.
    bus.RegisterEvent(PurchaseFailed, {always, &Ear::Hear});

    bus.TriggerEvent(PurchaseFailed, 1, 2, 3);
    bus.TriggerEvent(PurchaseFailed, std::string("code"));
    bus.TriggerEvent(PurchaseFailed);
    bus.TriggerEvent(PurchaseSuccessful);
    EXPECT_THAT(once->heard, ElementsAre(3));
    EXPECT_THAT(always->heard, ElementsAre(3, 1, 0));

    // One removal is enough despite the two registrations. Once its last listener has gone, the
    // kind itself disappears from the bus.
    bus.DeregisterEvent(PurchaseFailed, {always, &Ear::Hear});
    EXPECT_TRUE(bus.GetRegisteredEvents().empty());
}

TEST(RegionalBus, AListenersExceptionReachesTheRaiser) {
    QRVEventBus& bus = *QRVEventBus::Instance();
    const Ref<Ear> later = New<Ear>();
    // Kept in a variable because deregistering needs the same listener that was registered.
    const QRVEventBus::Listener faulty = [](QRVEvents, QRVEventArguments) { throw StateError("faulty"); };
    bus.RegisterEvent(PVPShowUI, faulty);
    bus.RegisterEvent(PVPShowUI, {later, &Ear::Hear});
    // The faulty listener was registered first, so its exception ends the round before the second
    // one is reached. The bus must stay usable afterwards.
    EXPECT_THROW(bus.TriggerEvent(PVPShowUI), StateError);
    EXPECT_TRUE(later->heard.empty());

    bus.DeregisterEvent(PVPShowUI, faulty);
    bus.TriggerEvent(PVPShowUI);
    EXPECT_THAT(later->heard, ElementsAre(0));
}

TEST(RegionalBus, AnEventRaisedByAListenerKeepsItsOwnArguments) {
    QRVEventBus& bus = *QRVEventBus::Instance();
    const Ref<Ear> owner = New<Ear>();
    std::vector<std::string> heard;
    const auto text = [](QRVEventArguments arguments) { return std::any_cast<std::string>(arguments[0]); };
    const QRVEventBus::Listener outer{owner, [&](QRVEvents, QRVEventArguments arguments) {
                                          bus.TriggerEvent(GiftExchangeFailed, std::string("inner"));
                                          // Reads the arguments only after the inner event has
                                          // been raised. If the bus kept them in one shared
                                          // buffer, this would read "inner".
                                          heard.push_back(text(arguments));
                                      }};
    const QRVEventBus::Listener inner{
        owner, [&](QRVEvents, QRVEventArguments arguments) { heard.push_back(text(arguments)); }};
    bus.RegisterEvent(GiftExchangeSucceeded, outer);
    bus.RegisterEvent(GiftExchangeFailed, inner);
    for (int round = 0; round < 2; ++round) bus.TriggerEvent(GiftExchangeSucceeded, std::string("outer"));
    EXPECT_THAT(heard, ElementsAre("inner", "outer", "inner", "outer"));
}

// The pool starts with 1 to 5, so growing to 3 changes nothing. Shrinking to 2 destroys from the
// top, 5, 4, 3; then 2 and 1 are handed out, and the empty pool makes 6.
TEST(RegionalPool, IsAStackThatGrowsAndShrinks) {
    int made = 0;
    std::vector<int> destroyed;
    QRVPoolFactory<int> pool([&] { return ++made; }, [&](int item) { destroyed.push_back(item); }, 5);
    pool.GrowTo(3);
    pool.ShrinkTo(2);
    EXPECT_THAT(destroyed, ElementsAre(5, 4, 3));
    EXPECT_THAT((std::vector{pool.Unpool(), pool.Unpool(), pool.Unpool()}), ElementsAre(2, 1, 6));
}

TEST(RegionalSingleton, ALaterCopyDestroysItself) {
    const auto first = QRV::ServerTimeManager::Instance();
    // The later copy goes away within the next frames, which its handle shows by turning false,
    // and Instance still gives the first.
    const auto second = GameObject::Create("Second")->AddComponent<QRV::ServerTimeManager>();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_TRUE(first);
    EXPECT_EQ(QRV::ServerTimeManager::Instance(), first);
}

TEST(RegionalSprites, ABiggerAmountGetsABiggerPile) {
    const QRV::QRVSprite& sprites = *QRV::QRVSprite::Instance();
    // The limits belong to the smaller pile: 6000 coins still show the first sprite, 6001 the
    // next.
    EXPECT_TRUE(sprites.coin(6000) == sprites.coin1 && sprites.coin(6001) == sprites.coin2);
    EXPECT_TRUE(sprites.gem(2000) == sprites.gem5 && sprites.gem(2001) == sprites.gem6);
    // Two sprites that both failed to load would compare equal and let the checks above pass for
    // nothing.
    EXPECT_FALSE(sprites.gem5 == sprites.gem6);
}

}  // namespace
