/*
 * Keeps the throw for a wrong-case read outside the OneOf template, whose Get passes the index of
 * the case it wanted.
 */
#include "foundation/unions/OneOf.h"

namespace Tarvo::OneOfExtensions {

// The index counts from zero and must be below 3; 1 picks the second message.
void ThrowAbsentCase(size_t index) {
    constexpr std::array kMessages{
        "Tried to get first value from OneOf, but there was no value",
        "Tried to get second value from OneOf, but there was no value",
        "Tried to get third value from OneOf, but there was no value",
    };
    throw engine::StateError(kMessages[index]);
}

}  // namespace Tarvo::OneOfExtensions
