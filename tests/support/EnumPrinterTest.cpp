/*
 * Checks how gtest prints enumerations: by name for a declared value, by number for one without a
 * name, and likewise inside a vector and in a failed comparison's message.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <vector>

#include "creatures/ai/AIFlyingFish.h"
#include "regional/identity/minors/QRVKidsIAPPolicy.h"
#include "sharks/SharkType.h"

namespace {

// Two single bits, so 3, both together, has no name of its own and prints as Tide(3).
ENUM(Tide, low = 1 << 0, high = 1 << 1);

TEST(EnumPrinter, NamesTheValuesOfEveryDeclaredEnumeration) {
    struct Case {
        std::string printed, expected;
    };
    for (const auto& [printed, expected] : {
             Case{testing::PrintToString(SharkType::greatWhite), "SharkType::greatWhite"},
             {testing::PrintToString(SharkType::none), "SharkType::none"},
             {testing::PrintToString(static_cast<SharkType>(99)), "SharkType(99)"},
             {testing::PrintToString(QRV::IAPPolicyResult::UNDER_8_NO_IAP), "IAPPolicyResult::UNDER_8_NO_IAP"},
             {testing::PrintToString(AIFlyingFish::Mode::fly), "Mode::fly"},
             {testing::PrintToString(Tide::high), "Tide::high"},
             {testing::PrintToString(static_cast<Tide>(3)), "Tide(3)"},
             {testing::PrintToString(std::vector{SharkType::reef, SharkType::tiger}),
              "{ SharkType::reef, SharkType::tiger }"},
         }) {
        EXPECT_EQ(printed, expected);
    }
}

TEST(EnumPrinter, AFailedComparisonNamesTheShark) {
    // Held in a variable because gtest adds "Which is" only where the printed value differs from
    // the expression's text, which SharkType::xenoEvolved written out would not.
    const SharkType chosen = SharkType::xenoEvolved;
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(chosen, SharkType::mako), "Which is: SharkType::xenoEvolved");
}

}  // namespace
