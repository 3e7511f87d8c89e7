/*
 * Declares the screen's button actions, the handlers of their answers, and the widgets and session
 * state they share.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace TarvoUsersLib {
// Declared only, which is enough for the signatures below; code that calls or defines these
// methods needs the full types.
class AuthRequest;
class AuthResponse;
class UpdateInGameProfileResponse;
}  // namespace TarvoUsersLib

/// A test screen of the account library: each button runs one sign-in against the development server and prints the
/// answer, secrets masked.
class Example : public Component {
public:
    void Init();
    void AutoAuthNew();
    void AutoAuthExisting();
    void SocialAuth();
    void SocialAuthNew();
    void UpgradeAutoToNewSocialAccount();
    void UpgradeAutoToExistingSocialAccount();
    void UpdatePlayerProfile();

    void OnAuth(const TarvoUsersLib::AuthResponse& response);
    void OnLogout(const std::optional<std::string>& error);
    void OnUpdateAlias(const TarvoUsersLib::UpdateInGameProfileResponse& response);

    // Awake fills the six handles from the scene, so no action may run before it.
    Handle<Label> m_messageView;
    Handle<Label> m_tarvoIDView;
    Handle<GameObject> m_upgradeToSocialPopup;
    Handle<GameObject> m_loadingIndicator;
    Handle<Button> m_selectAutoButton;
    Handle<Button> m_selectSocialButton;
    // The id and token of the last sign-in that succeeded, set together and cleared together;
    // empty means nobody is signed in.
    std::string m_tarvoID;
    std::string m_sessionToken;
    // Set by Send and read by OnAuth, in UTC on both sides.
    DateTime m_requestStartTime;

private:
    void Awake() override;
    void Send(TarvoUsersLib::AuthRequest request, Action<TarvoUsersLib::AuthResponse> onAnswer);
    void UpgradeAutoToSocial(std::string socialID);
    void Print(const std::string& text);

    REGISTERED(Example, Component);
};
