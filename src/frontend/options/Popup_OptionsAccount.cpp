/*
 * Handles the account side of the settings screen: deleting the account, signing out and restoring
 * purchases. Deletion runs as a chain of callbacks, from the question to the server request, then
 * after a short wait to a guest sign-in, a redraw and a save. A server failure ends the chain with
 * a no-internet message. Signing out reports to analytics how the question was answered.
 */
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/options/Popup_Options.h"
#include "frontend/popups/PopupTexts.h"
#include "regional/shell/ZQEAPI.h"
#include "save/PersistenceManager.h"
#include "services/device/PlatformUtils.h"
#include "services/server/TarvoServer.h"
#include "services/social/SocialPlatform.h"
#include "shop/iap/IAPResult.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"

using PopupTexts::Localized;
using TarvoAnalytics::ECloudSavePopupAction;

namespace {

constexpr Color kDeletionRequestedColor{0.707f, 0.707f, 0, 1};
constexpr Color kDeleteColor{1, 0, 0, 1};
constexpr float kGuestSignInDelay = 0.6f;

void ShowNoInternet(std::string title = {}) {
    PopupManager::Instance()->OpenShowMessage(std::move(title), Localized("MGS_ERROR_NO_INTERNET"));
}

/// Nothing for a platform that keeps no cloud save.
std::optional<ECloudSavePopupAction> SignOutAction(ESocialPlatform platform) {
    switch (platform) {
        case ESocialPlatform::Facebook: return ECloudSavePopupAction::Sign_out_Facebook;
        case ESocialPlatform::GooglePlay: return ECloudSavePopupAction::Sign_out_Google;
        case ESocialPlatform::AppleSignIn: return ECloudSavePopupAction::Sign_out_Apple;
        default: return std::nullopt;
    }
}

// True when the player is signed in to a supported cloud platform and its save is active and at
// rest. A login, a transfer or a waiting upload counts as busy, so the delete button is not
// offered in the middle of one.
bool HasIdleCloudAccount() {
    using enum PersistenceManager::ECloudState;
    const Ref<SocialPlatform> platform = SocialPlatform::InstanceForCloudSave();
    if (PlatformUtils::Instance().IsConsole || !platform->IsLogged()) return false;
    const Ref<PersistenceManager> saves = Rozu::PersistenceManager();
    const auto state = saves->GetCloudState();
    const bool busy =
        state == Login || state == Downloading || state == Uploading || saves->IsWaittingToUploadCloudSave();
    // SignOutAction serves as a test here: an empty result means a platform other than the three
    // it lists.
    return saves->IsCloudSaveActive() && SignOutAction(platform->mSocialPlatform) && !busy;
}

}  // namespace

// Called once, from Awake, so a cloud transfer that ends later does not bring the delete button
// back until the screen is opened again.
void Popup_Options::ShowAccountButtons() {
    const bool signedIn = HasIdleCloudAccount();
    m_deleteAccountButton->SetActive(signedIn);
    if (signedIn && SocialPlatform::InstanceForCloudSave()->mSocialPlatform == ESocialPlatform::AppleSignIn) {
        m_logOutBackground->SetColor(Color::kBlack);
    }
    m_LogOutButton->SetActive(false);
}

void Popup_Options::RefreshDeleteAccountButton() {
    // The server object holds the request state, so this can be called again after a sign-in or a
    // language change.
    const bool requested = TarvoServer::Instance()->mDeleteAccountActive;
    m_deleteAccountBackground->SetColor(requested ? kDeletionRequestedColor : kDeleteColor);
    m_deleteAccountText->SetText(Localized(requested ? "FE_DELETE_ACCOUNT_STATUS" : "FE_DELETE_ACCOUNT_TITLE"));
}

void Popup_Options::OnButton_DeleteAccount() {
    // Once a deletion has been requested, the question is skipped and the call goes straight
    // through.
    if (TarvoServer::Instance()->mDeleteAccountActive) return DeleteAccount();
    const auto onAnswer = [this](ECloseAction answer) {
        // Cancelling or closing the question leaves the account alone.
        if (answer == ECloseAction::AcceptButton) DeleteAccount();
    };
    const Handle<Popup_Message> question = PopupManager::Instance()->showMessage(
        "FE_DELETE_ACCOUNT_TITLE", "FE_DELETE_ACCOUNT_BODY", "FE_POPUP_CONFIRM",
        "FE_CLOUDSAVE_GPLUS_USER_MISMATCH_CANCEL", {this, onAnswer}, /*alwaysShowCloseButton=*/true);
    question->SetImage(Atlas::Instance()->m_sprite_Warning);
}

void Popup_Options::DeleteAccount() {
    const auto onAnswer = [this](bool requested) {
        if (!requested) return ShowNoInternet();
        // The guest sign-in follows 0.6 seconds after the server has accepted the request, not at
        // once.
        Rozu::Wait(kGuestSignInDelay, {Keep(this), &Popup_Options::SignInAsGuest});
    };
    TarvoServer::Instance()->DeleteAccount({Keep(this), onAnswer});
}

void Popup_Options::SignInAsGuest() {
    const auto onAnswer = [this](Ref<Tarvo::Server::Error> error, Ref<TarvoServer::CloudSaveCredentials>) {
        if (error) return ShowNoInternet();
        // The answer may arrive after the popup has been destroyed, so its widgets are touched
        // only while it lives. The save does not need them and is made either way.
        if (!IsDestroyed()) RefreshDeleteAccountButton();
        Rozu::SaveGame();
    };
    TarvoServer::Instance()->AuthAsGuest({Keep(this), onAnswer}, /*silent=*/true, /*useCloudOfAndroidGo=*/false);
}

void Popup_Options::OnButton_RestorePurchases() {
    // The spinner doubles as a lock: while it is on, another press does nothing. The result
    // callback has to switch it off in every case, so it does that before looking at the outcome.
    if (GUIRoot::Instance()->IsSpinnerEnabled()) return;
    GUIRoot::Instance()->SetSpinner(true);
    // Captures nothing, so it works even if this popup has been closed in the meantime.
    const auto onResult = [](Ref<Tarvo::IAPResult> result) {
        GUIRoot::Instance()->SetSpinner(false);
        if (!result->IsSuccess()) ShowNoInternet(Localized("MSG_ERROR_TITLE_UPPER"));
    };
    PopupManager::Instance()->ConsolidateIAPsWithPopup(onResult, /*showNoPendingPurchasesFoundMessage=*/true);
}

void Popup_Options::OnButton_LogOut() {
    // Drops the second press of a double click.
    if (QRV::ZQEAPI::ignoreButtonDoubleClick()) return;
    m_LogOutButton->SetActive(false);
    // The main menu may not be there, so it is refreshed only if it is found.
    if (const Handle<UIMenu_Main> menu = UIMenu_Main::Current()) menu->freshAppleSignButton();
}

void Popup_Options::OnButton_LogOutTarvo() {
    PopupManager::Instance()->showMessage("TID_CLOUDSAVE_SIGNOUT_GENERIC", "TID_CLOUDSAVE_SIGNOUT_WARNING_GENERIC",
                                          "TID_CLOUDSAVE_SIGNOUT_GENERIC", "FE_CLOUDSAVE_GPLUS_USER_MISMATCH_CANCEL",
                                          {this, &Popup_Options::OnSignOutAnswered}, /*alwaysShowCloseButton=*/true);
}

// Maps each answer to one analytics action: cancel gives Cancel_SignOut, closing gives
// Close_Popup, and accepting gives the action of the platform signed out from.
void Popup_Options::OnSignOutAnswered(ECloseAction answer) {
    std::optional action = answer == ECloseAction::CancelButton ? ECloudSavePopupAction::Cancel_SignOut
                                                                : ECloudSavePopupAction::Close_Popup;
    if (answer == ECloseAction::AcceptButton) {
        // Set ahead of Logout, so code that runs within that call already sees that the player
        // asked for it.
        Rozu::PersistenceManager()->mSignOutDoneByUser = true;
        SocialPlatform::InstanceForCloudSave()->Logout();
        m_LogOutButton->SetActive(false);
        m_deleteAccountButton->SetActive(false);
        // The logout has been called by now, so the platform is taken from the one the save
        // manager recorded as used before. For one outside the three listed, action becomes empty
        // and nothing is reported.
        action = SignOutAction(Rozu::PersistenceManager()->GetSocialPlatformPreviouslyUsed());
    }
    if (action)
        TarvoAnalytics::ReportCloudSavePopupAction(TarvoAnalytics::ECloudSavePopupName::Sign_out_PopUp, *action);
}
