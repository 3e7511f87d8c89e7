#include "regional/duel/QRVSharkPosition.h"
#include "sharks/SharkType.h"
#include "support/Testing.h"

TEST(DuelPositions, TheTwoSidesStandFourUnitsAndTheirOffsetApartFromTheCentre) {
    for (const SharkType shark : {SharkType::mako, SharkType::megalodon}) {
        SCOPED_TRACE(static_cast<int>(shark));
        const Vector3 centre = QRVSharkPosition::center(shark);
        // The shipped offsets move each side 3.2 units further out.
        EXPECT_NEAR(QRVSharkPosition::left(shark).x, centre.x - 2.8f, 1e-4f);
        EXPECT_NEAR(QRVSharkPosition::right(shark).x, centre.x + 2.8f, 1e-4f);
        EXPECT_NEAR(QRVSharkPosition::left(shark).y, centre.y, 1e-4f);
    }
    EXPECT_FALSE(QRVSharkPosition::getSharkCamera()) << "no shark camera outside the menus";
}
