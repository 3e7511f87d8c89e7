/*
 * Checks where the two duelling sharks stand: each side is the centre moved 4 units along x, plus
 * that side's offset from the manager's tables. The expected spots are rebuilt here from the same
 * tables, so changed offsets don't break the test unless a shark crosses the centre.
 */
#include "frontend/sharks/SharkPositionLookup.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVSharkPosition.h"
#include "sharks/SharkType.h"
#include "support/Testing.h"

TEST(DuelPositions, TheTwoSidesStandFourUnitsAndTheirOffsetApartFromTheCentre) {
    const Handle<QRV::QRVPVPManager> tables = QRV::QRVPVPManager::Instance();
    for (const SharkType shark : {SharkType::mako, SharkType::megalodon}) {
        SCOPED_TRACE(static_cast<int>(shark));
        const Vector3 centre = QRVSharkPosition::center(shark);
        const Vector3 left = centre - Vector3(4, 0, 0) + tables->offsetLeft()->GetPosition(shark);
        const Vector3 right = centre + Vector3(4, 0, 0) + tables->offsetRight()->GetPosition(shark);
        // Compared axis by axis within a small tolerance, as the sums may round differently.
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(QRVSharkPosition::left(shark)[axis], left[axis], 1e-4f) << axis;
            EXPECT_NEAR(QRVSharkPosition::right(shark)[axis], right[axis], 1e-4f) << axis;
        }
        // Whatever the shipped offsets, the two sides stay on their own halves of the screen.
        EXPECT_LT(QRVSharkPosition::left(shark).x, centre.x);
        EXPECT_GT(QRVSharkPosition::right(shark).x, centre.x);
    }
    EXPECT_FALSE(QRVSharkPosition::getSharkCamera()) << "no shark camera outside the menus";
}
