#include "regional/identity/AutonymTool.h"

#include "engine/core/DateTime.h"
#include "support/Testing.h"

using namespace QRV;
using engine::DateTime;

TEST(AutonymTool, TakesANameThatIsNoLatinWordAndNoNumber) {
    struct Case {
        const char* name;
        bool valid;
    };
    for (const auto [name, valid] :
         {Case{"张三", true}, {"张三a", true}, {"Zhang", false}, {"12345", false}, {"张 三", false}, {"", false}}) {
        EXPECT_EQ(AutonymTool::IsValidName(name), valid) << name;
    }
}

TEST(AutonymTool, TakesAnIdNumberWithAProvinceABirthDateAndItsCheckCharacter) {
    const DateTime today(2026, 12, 29);
    // The published sample number, then that number with one part changed.
    EXPECT_TRUE(AutonymTool::IsValidIdNumber("11010519491231002X", today));
    EXPECT_TRUE(AutonymTool::IsValidIdNumber("11010519491231002x", today));
    EXPECT_FALSE(AutonymTool::IsValidIdNumber("110105194912310021", today));  // wrong check character
    EXPECT_FALSE(AutonymTool::IsValidIdNumber("19010519491231002X", today));  // 19 is no province
    EXPECT_FALSE(AutonymTool::IsValidIdNumber("11010519490231002X", today));  // no 31 February
    EXPECT_FALSE(AutonymTool::IsValidIdNumber("11010519491231002", today));   // too short
    EXPECT_FALSE(AutonymTool::IsValidIdNumber("110105192012310025", today));  // over 100 years old
    EXPECT_FALSE(AutonymTool::IsValidIdNumber("1101051949123100AX", today));  // letters inside
}
