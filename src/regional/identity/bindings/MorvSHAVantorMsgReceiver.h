/*
 * Passes native messages on to the game: sign-in and share results go straight to callbacks, while
 * a product ID is kept until someone asks for it. Instance makes the receiver when it is first
 * needed.
 */
#pragma once

#include "foundation/Prelude.h"

/// Receives the native side's messages about signing in and sharing.
class MorvSHAVantorMsgReceiver : public Component {
public:
    static Handle<MorvSHAVantorMsgReceiver> Instance();
    static bool sToB(std::string_view s) { return !s.empty(); }

    void init() {}
    void weiboAuthMsg(std::string msg) { weiboAuthCallback(msg); }
    void wechatShareMsg(std::string isOK);
    void wechatShareSharkPhotoMsg(std::string isOK);
    void pushProductIDFromIASP(std::string productID);
    // Empties the store as it reads, so an ID is handed out once.
    std::string popProductIDFromIASP() { return std::exchange(productIDFromIASP, {}); }

    Event<const std::string&> weiboAuthCallback;
    Action<bool> wechatShareCallback;

private:
    static inline Handle<MorvSHAVantorMsgReceiver> m_instance;
    // Holds one ID at a time; a later push replaces one not yet popped.
    std::string productIDFromIASP;

    REGISTERED(MorvSHAVantorMsgReceiver, Component);
};
