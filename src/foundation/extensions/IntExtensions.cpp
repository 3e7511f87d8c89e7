/*
 * Works out letter ids, back-and-forth and cyclic steps, and neighbouring powers of two. The
 * cyclic steps do their sums in 64 bits, so values near the limits of int do not overflow on the
 * way.
 */
#include "foundation/extensions/IntExtensions.h"

#include <algorithm>
#include <bit>

#include "engine/core/Errors.h"

namespace Tarvo::IntExtensions {

// Builds the letters from the last to the first. The extra - 1 is there because A counts as a
// digit of its own: 27 gives B, then 27 / 26 - 1 = 0 gives A, hence AB. Anything below -1 gives an
// empty text.
std::string ToAlphabeticalId(int v) {
    constexpr int kLetters = 26;
    if (v == -1) return "@";  // the character before A
    std::string id;
    for (; v >= 0; v = v / kLetters - 1) id.insert(0, 1, static_cast<char>('A' + v % kLetters));
    return id;
}

// Odd stretches run backwards: with length 3, a `t` of 4 gives 3 - 1 = 2.
int PingPong(int t, int length) {
    if (length == 0) return 0;
    return IsEven(t / length) ? t % length : length - t % length;
}

int64_t Remainder(int64_t dividend, int64_t divisor) { return divisor == 0 ? dividend : dividend % divisor; }

int IncrementAndCycle(int v, int start, int end) {
    return static_cast<int>(start + Remainder(int64_t{v} - start + 1, int64_t{end} - start));
}

// Adding the length keeps the dividend from going negative at the start: in [0, 5), 0 gives (0 - 1
// + 5) % 5 = 4.
int DecrementAndCycle(int v, int start, int end) {
    int64_t length = int64_t{end} - start;
    return static_cast<int>(start + Remainder(int64_t{v} - start - 1 + length, length));
}

// The + 1 makes the result strictly greater: 4 becomes 5 and rounds up to 8. Zero and negative
// input count as 1 and give 2.
int NextPowerOfTwo(int x) {
    if (x > engine::kIntMax / 2) throw engine::OverflowError("The next power of 2 does not fit in an int");
    return static_cast<int>(std::bit_ceil(std::max(x, 1) + 1u));
}

// The - 1 makes the result strictly smaller: 8 becomes 7 and rounds down to 4.
int PreviousPowerOfTwo(int x) {
    if (!HasPreviousPowerOfTwo(x)) throw engine::ArgumentError("Minimum power of 2 is 1");
    return static_cast<int>(std::bit_floor(x - 1u));
}

}  // namespace Tarvo::IntExtensions
