#pragma once

#include "foundation/Prelude.h"
#include "regional/identity/BrisakGuest.h"
#include "regional/identity/BrisakLogin.h"
#include "regional/store/RechargeRewardInfo.h"

namespace QRV {

/// Logs the player in and checks their real name before letting them into the game. Afterwards it knows who they are,
/// and stands in front of a run for those who have not given their name.
class QRVKidsValidate : public Component {
public:
    static Handle<QRVKidsValidate> Instance() { return s_instance; }
    /// Makes the object that carries the protection of minors.
    static Handle<GameObject> initPolicyObjects();
    /// Ends in `Rozu::StartGame` when the player may enter.
    void StartFlow(bool silent);

    /// The gate before a run or a duel. A real-named player goes through at once.
    static void checkAutonym(Action<> goContinue);
    /// The gate after a run: true when a guest's hour is over, and a popup now says so.
    static bool checkGuestTimeOver();
    static void QuitGame();

    bool isRealNamed() const { return brisakLogin->IsAutonym; }
    bool isValidated() const { return isRealNamed(); }
    bool isAdult() const { return brisakLogin->IsAdult; }
    int age() const { return brisakLogin->Age; }
    const std::vector<RechargeRewardInfo>& antiAddictionRewardList() const { return m_antiAddictionRewardList; }
    static bool DisableOrAutonym() { return s_instance->isRealNamed(); }
    static bool RewardEnable();

    Handle<AutonymInfo> brisakLogin;
    BrisakGuest brisakGuest;

private:
    void startLoginFlow(bool silent);
    void done(bool silent);
    static void showPopupInternetNotReachable(Action<> retry);

    static inline Handle<QRVKidsValidate> s_instance;
    std::vector<RechargeRewardInfo> m_antiAddictionRewardList;

    REGISTERED(QRVKidsValidate, Component);
};

}  // namespace QRV
