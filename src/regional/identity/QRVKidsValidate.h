#pragma once

#include "foundation/Prelude.h"

namespace QRV {

/// Logs the player in and checks their real name before letting them into the game.
class QRVKidsValidate : public Component {
public:
    static Handle<QRVKidsValidate> Instance() { return s_instance; }
    /// Makes the object that carries the protection of minors.
    static Handle<GameObject> initPolicyObjects();
    /// Ends in `Rozu::StartGame` when the player may enter.
    void StartFlow(bool silent);

private:
    static inline Handle<QRVKidsValidate> s_instance;

    REGISTERED(QRVKidsValidate, Component);
};

}  // namespace QRV
