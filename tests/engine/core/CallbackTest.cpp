/*
 * Exercises event lists, single callbacks and enum conversion. Listeners are reference-counted
 * objects whose totals record which calls reached them, so a test fires an event and then reads
 * the sums. The cases centre on lists and callbacks that change while they are running.
 */
#include "engine/core/Callback.h"

#include "engine/core/Enum.h"
#include "support/Testing.h"

using namespace engine;

namespace {

struct Listener : Object {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }
    int total = 0;
};

// `Next` follows `Both`, which is 3, so it is 4, and 9 is left without a name.
ENUM(Access, None, Read = 1 << 0, Write = 0x2, Both = Read | Write, Next, Denied = -1);

TEST(Events, RemoveByOwnerAndMethodAndRunOnASnapshot) {
    const Ref<Listener> a = New<Listener>(), b = New<Listener>();
    Event<int> event;
    // Runs first and removes b's listener mid-call, yet b still gets the 1 because the call works
    // on a snapshot. The 10 then reaches a alone, giving 11 and 1.
    event += {a, [&](int) { event -= {b, &Listener::Add}; }};
    event += {a, &Listener::Add};
    event += {b, &Listener::Add};
    // This pair was never added, so removing it must leave a's `Add` in place.
    event -= {a, &Listener::Subtract};
    event(1);
    event(10);
    EXPECT_EQ(std::pair(a->total, b->total), std::pair(11, 1));
}

TEST(Events, AThrowingListenerDoesNotStopTheOthers) {
    ExpectError("boom");
    const Ref<Listener> listener = New<Listener>();
    Event<int> event;
    event += [](int) { throw Error("boom"); };
    event += {listener, &Listener::Add};
    event(2);
    EXPECT_EQ(listener->total, 2);
}

TEST(Callbacks, MayReplaceThemselvesAndDropTheirOwner) {
    Ref<Listener> owner = New<Listener>();
    Callback<int()> callback;
    // The body drops the owner and the callback, then still reads `self` and `bonus`, so the
    // running call must keep both alive. It returns 0 + 5; the emptied callback then returns 0.
    callback = {owner, [&, self = owner.Get(), bonus = std::string("12345")] {
                    owner = nullptr;
                    callback = nullptr;
                    return self->total + static_cast<int>(bonus.size());
                }};
    EXPECT_EQ(callback(), 5);
    EXPECT_EQ(callback(), 0);
}

TEST(Enumerations, ConvertToAndFromNamesAndNumbers) {
    EXPECT_EQ(EnumName(Access::Next), "Next");
    EXPECT_EQ(EnumName(Access::Denied), "Denied");
    EXPECT_EQ(EnumName(Access{9}), "9");
    EXPECT_EQ(ParseEnum<Access>(" Read, Write"), Access::Both);
    EXPECT_EQ(ParseEnum<Access>("500"), Access{500});
    EXPECT_EQ(TryParseEnum<Access>("write", Casing::Ignore), Access::Write);
    EXPECT_FALSE(TryParseEnum<Access>("write"));
    EXPECT_THROW(ParseEnum<Access>(""), ArgumentError);
}

}  // namespace
