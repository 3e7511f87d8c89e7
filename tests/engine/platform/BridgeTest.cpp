/*
 * Pins down how native code and Java objects call each other through Bridge: classes are built
 * from lambdas, a posted call reaches its proxy once frames run, and failed lookups, calls and
 * conversions arrive as JavaError.
 */
#include "engine/platform/Bridge.h"

#include "support/Testing.h"

namespace engine {

TEST(Bridge, ConstructsObjectsAndLetsThemCallAProxyInALaterFrame) {
    Bridge::DefineClass("Till").Define(Bridge::kConstructor, [](const JavaArguments& made) {
        return JavaObject::Make("Till").Define("pay", [proxy = made.at(0).AsObject()](const JavaArguments& paid) {
            // The task outlives this call, so it holds its own proxy and amount instead of a
            // reference to paid.
            Bridge::Post([proxy, amount = paid.at(0)] { proxy.Call("onPaid", amount); });
            return true;
        });
    });
    int received = 0;
    const JavaObject proxy = JavaObject::Make("Listener").Define("onPaid", [&](const JavaArguments& arguments) {
        received = arguments.at(0).ToInt();
        return JavaValue();
    });

    EXPECT_TRUE(Bridge::Construct("Till", proxy).Call("pay", 12).AsBool());
    EXPECT_EQ(received, 0);
    RunFrames();
    EXPECT_EQ(received, 12);
}

TEST(Bridge, EveryFailureIsAJavaError) {
    const JavaObject till =
        Bridge::DefineClass("Till").Define("pay", [](const JavaArguments& paid) { return paid.at(0); });
    EXPECT_THROW(Bridge::FindClass("Missing"), JavaError);
    EXPECT_THROW(till.Call("missing"), JavaError);
    EXPECT_THROW(till.Get("missing"), JavaError);
    // With no argument, paid.at(0) fails inside the lambda, and that must come out as a JavaError
    // too.
    EXPECT_THROW(till.Call("pay"), JavaError);
    EXPECT_THROW(till.Call("pay", nullptr).AsObject().Call("pay"), JavaError);
}

}  // namespace engine
