#pragma once

#include "regional/identity/BrisakLogin.h"

namespace QRV {

/// A real name checked by the regional identity service in place of the operator. The entries that the service asked to
/// be offered again stay on the device, in protected storage.
class AutonymOfficial : public AutonymInfo {
public:
    static constexpr const char* kNameKey = "IDname";
    static constexpr const char* kIdCardKey = "IDcard";
    static constexpr int kAdultAge = 18;

    /// Offers the kept entries again, else asks for the player's record, else (unless silent) asks the player.
    void login(Action<> callback, bool silent) override;
    /// Entries that the player typed, already tested; `answered` gets the service's code.
    void submit(const std::string& name, const std::string& idCard, Action<int> answered);

private:
    void OfferKeptEntries();
    void AskForRecord();
    void OpenPopup();
    void OnPopupClosed();
    void BecomeRealNamed(int age);
    void Finish();

    bool m_silent = false;
    Action<> m_callback;

    REGISTERED(AutonymOfficial, AutonymInfo);
};

}  // namespace QRV
