// What follows the notice of a save that cannot be used: the player may set it aside and start again.

#include "engine/core/Format.h"
#include "engine/platform/Files.h"
#include "foundation/loading/DirectoryExtensions.h"
#include "foundation/logging/ZQ.h"
#include "regional/identity/QRVCloudSaveCompareManager.h"
#include "save/PersistenceManager.h"
#include "save/PersistenceUtils.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"

namespace {

constexpr const char* kCopySuffixes[] = {"", ".temp", ".backup"};

/// How the player closed a two-button question.
Task<ECloseAction> Ask(const char* titleKey, const char* messageKey, const char* yesKey, const char* noKey) {
    co_await Yield();  // the popup before has finished closing
    const CompletionSource<ECloseAction> answer;
    const auto popup = PopupManager::Instance()->showMessage(
        titleKey, messageKey, yesKey, noKey, {kNoOwner, [answer](ECloseAction action) { answer.SetResult(action); }},
        true);
    popup->SetPopupIconType(UIPopup::ETypeIcon::error);
    co_return co_await answer.GetTask();
}

/// A name beside `path` that no earlier copy set aside has taken.
std::string NameAside(const std::string& path, int seconds) {
    std::string aside = Concat(path, ".damaged-", seconds);
    for (int again = 2; Files::Exists(aside); ++again) aside = Concat(path, ".damaged-", seconds, "-", again);
    return aside;
}

}  // namespace

Task<bool> PersistenceManager::OfferNewGame() {
    for (;;) {
        const ECloseAction offer = co_await Ask("FE_LOCALSAVE_SET_ASIDE_TITLE", "FE_LOCALSAVE_SET_ASIDE_MSG",
                                                "FE_LOCALSAVE_SET_ASIDE_NEW_GAME", "FE_LOCALSAVE_SET_ASIDE_QUIT");
        if (offer != ECloseAction::AcceptButton) co_return false;
        const ECloseAction sure =
            co_await Ask("FE_LOCALSAVE_NEW_GAME_CONFIRM_TITLE", "FE_LOCALSAVE_NEW_GAME_CONFIRM_MSG",
                         "FE_LOCALSAVE_NEW_GAME_CONFIRM_YES", "FE_LOCALSAVE_NEW_GAME_CONFIRM_NO");
        if (sure == ECloseAction::AcceptButton) co_return true;
    }
}

void PersistenceManager::SetDamagedCopiesAside() {
    const std::string savePath = PersistenceUtils::GetSavePath(mCloudUserID);
    const int seconds = PersistenceUtils::UnixSecondsNow();
    try {
        for (const char* suffix : kCopySuffixes) {
            const std::string path = savePath + suffix;
            if (!Files::Exists(path)) continue;
            const std::string aside = NameAside(path, seconds);
            Files::Move(path, aside);
            ZQ::Persistence.Log(Concat(DEBUG_TAG, "Set aside ", path, " as ", aside));
        }
    } catch (const IoError& error) {
        ZQ::Persistence.Error(Concat(DEBUG_TAG, "Could not set the save aside: ", error.what()));
        return;
    }
    // The server's copy was unusable too, or it would have been applied. The new game's saves replace it.
    QRVCloudSaveCompareManager::Instance()->stream.reset();
}
