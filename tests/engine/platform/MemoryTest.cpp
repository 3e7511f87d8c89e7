/*
 * Checks that the heap count includes a block allocated on another thread and falls again once the
 * block is freed.
 */
#include "engine/platform/Memory.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(Memory, TheHeapCountsWhatTheProgramHoldsOnAnyThread) {
    constexpr std::size_t kBlock = 24u << 20;
    const std::size_t before = Memory::HeapBytes();
    std::unique_ptr<char[]> block;
    std::thread([&] {
        // Trimming here first makes the allocation follow a trim on the same thread.
        Memory::GiveBackFreePages();
        block = std::make_unique<char[]>(kBlock);  // zeroed, so every page is touched
    }).join();
    EXPECT_GE(Memory::HeapBytes(), before + kBlock);
    block.reset();
    std::vector<std::thread> trimming;
    // Four threads trim at once, so the call has to cope with overlapping itself.
    for (int i = 0; i < 4; ++i) trimming.emplace_back(Memory::GiveBackFreePages);
    for (std::thread& thread : trimming) thread.join();
    EXPECT_LT(Memory::HeapBytes(), before + kBlock);
}

}  // namespace
}  // namespace engine
