#pragma once

#include "foundation/Prelude.h"

namespace QRV {

/// Hides its object on Android, which is what this edition runs on.
class QRVDisableGBOnAndroid : public Component {
    void OnEnable() override { GetGameObject()->SetActive(false); }

    REGISTERED(QRVDisableGBOnAndroid, Component);
};

/// Marks an object that only the iOS edition hides.
class QRVDisableGBOniOS : public Component {
    REGISTERED(QRVDisableGBOniOS, Component);
};

}  // namespace QRV
