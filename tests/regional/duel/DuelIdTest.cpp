/*
 * Checks where the duel id comes from: with none stored, the manager gives the server's id but
 * reports having none, and a stored one takes effect at the next Init.
 */
#include "engine/platform/Preferences.h"
#include "regional/duel/QRVPVPManager.h"
#include "services/server/TarvoServer.h"
#include "support/Testing.h"

TEST(DuelId, TheStoredIdWinsAndAServerThatHasNotSignedInGivesNone) {
    QRV::QRVPVPManager& duel = *QRV::QRVPVPManager::Instance();
    duel.Init();
    EXPECT_FALSE(duel.HasUserID());
    EXPECT_EQ(duel.UserID(), TarvoServer::Instance()->GetUserID());

    Preferences::SetString("TarvoID", "A");
    EXPECT_FALSE(duel.HasUserID());  // read at start-up only
    duel.Init();
    EXPECT_TRUE(duel.HasUserID());
    EXPECT_EQ(duel.UserID(), "A");
}
