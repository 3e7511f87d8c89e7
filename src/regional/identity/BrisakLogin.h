#pragma once

#include "engine/platform/Bridge.h"
#include "foundation/Prelude.h"

/// What is known of the player's real name.
class AutonymInfo : public Component {
public:
    /// Adds this edition's login to the object.
    static Handle<AutonymInfo> addTo(const Handle<GameObject>& object);
    /// `callback` runs once, when the answer is known.
    virtual void login(Action<> callback, bool silent) = 0;

    bool IsAutonym = false;
    bool IsAdult = false;
    int Age = 0;

private:
    REGISTERED(AutonymInfo, Component);
};

/// The operator's login. It asks the operator who is playing, and the regional server whether that account is barred;
/// then it asks for the real name and starts the cloud-save check, which starts the game.
class BrisakLogin : public AutonymInfo {
public:
    static constexpr const char* kLoginMethod = "kidsPolicyLogin";
    static constexpr const char* kIdCardInfoMethod = "kidsPolicyGetIdCardInfo";

    /// Replaces a callback that is still waiting.
    void login(Action<> callback, bool silent) override;
    void callMethod(std::string_view methodName);

    /// The operator's answer to the login: empty when it failed.
    void onLoginCallback(std::string openid);
    /// The operator's answer about the name: "real-named;adult;age", as in "1;1;30".
    void onFetchInfoCallback(std::string info);
    void onLoginSuccess();

    static inline std::string openidStr;  // of the last login that carried one

private:
    void Awake() override;
    void onCheckRestrict(const std::string& openid);
    void OnRestrictReply(const std::string& openid, const Value& reply);
    void ShowLoginAgainPopup(const std::string& openid);
    void onDone();

    JavaObject m_activity;
    std::string brisakLoginInfo;
    Action<> callbacks;

    REGISTERED(BrisakLogin, AutonymInfo);
};
