#include "regional/duel/QRVPVPManager.h"

#include "engine/core/Register.h"
#include "engine/platform/Preferences.h"
#include "frontend/sharks/SharkPositionLookup.h"
#include "services/server/TarvoServer.h"

namespace QRV {
namespace {

constexpr const char* kSavedIdKey = "TarvoID";
constexpr const char* kUnsignedUserId = "local";

}  // namespace

REGISTER(QRVPVPManager) {
    FIELD(sharkPositionLookUp);
    FIELD(cameraPositionLookUp);
}

std::string QRVPVPManager::UserID() const {
    return _pvpLocalSavedID.empty() ? TarvoServer::Instance()->GetUserID() : _pvpLocalSavedID;
}

bool QRVPVPManager::HasUserID() const {
    if (!_pvpLocalSavedID.empty()) return true;
    const TarvoServer& server = *TarvoServer::Instance();
    return server.IsLogged() && !server.GetUserID().empty() && server.GetUserID() != kUnsignedUserId;
}

void QRVPVPManager::Init() {
    PENDING();  // the duel's configuration, history and match ids come with the duel mode
    _pvpLocalSavedID = Preferences::GetString(kSavedIdKey);
}

}  // namespace QRV
