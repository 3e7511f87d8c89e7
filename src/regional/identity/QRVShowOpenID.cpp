/*
 * Counts how often the label wakes and fills it according to that count, with ids from AppConfig
 * and the cloud flag of QRVPostTool.
 */
#include "regional/identity/QRVShowOpenID.h"

#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "regional/identity/QRVCloudSaveCompareManager.h"
#include "regional/identity/QRVPostTool.h"
#include "regional/store/AppConfig.h"

namespace {
constexpr int kOpeningsForAccount = 5;
constexpr int kOpeningsForDetails = 12;
}  // namespace

REGISTER(QRVShowOpenID) { OPTIONAL_FIELD(label); }

void QRVShowOpenID::Awake() {
    const AppConfig& config = AppConfig::Instance();
    std::string text;
    // The count is static, so it runs on across instances: openings 1 to 4 show an empty text, 5
    // to 11 the account, and from 12 on the details follow it.
    if (++openNum >= kOpeningsForAccount) {
        text = "zqe" + config.openidStr();
        QRVCloudSaveCompareManager::Instance()->deleteTimeDebug();
    }
    if (openNum >= kOpeningsForDetails) {
        text += Concat("\npvpid:", config.qrvPvPUserID(), "\ncloud:", PostTool::QRVPostTool::isHasCloud);
    }
    if (label) label->SetText(text);
}
