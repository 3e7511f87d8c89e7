/*
 * Counts the allocations and the time that borrowing a list and a text from the shared pools
 * takes.
 */
#include "Tool.h"
#include "app/utilities/Pools.h"

BENCH("pool") {
    constexpr int kItems = 16;
    auto borrow = [] {
        auto list = Tarvo::Pools::Instance().IntsList.GetPooled();
        auto text = Tarvo::Pools::Instance().StringBuilders.GetPooled();
        list.Value->resize(kItems);
        text.Value->append(kItems * 4, 'x');
    };
    // One round goes unmeasured, so that first-time creation and growth stay out of the count.
    borrow();
    bench.Report("allocations once warm", tool::AllocationsIn(borrow), "");
    bench.Report("borrow, fill and return a list and a text", tool::SecondsPerCall(borrow, 10'000) * 1e9, "ns");
}
