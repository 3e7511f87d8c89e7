/*
 * Gives six component types a class without fields or event methods, so that SmallViews.cpp, which
 * includes this header, can register each of them. The one member function among them answers a
 * constant false.
 */
#pragma once

#include "foundation/Prelude.h"

// Components that have no behaviour in this edition; templates may still carry them.

class QRVChronograph : public Component {
    REGISTERED(QRVChronograph, Component);
};

class GUIResolutionSwitchController : public Component {
    REGISTERED(GUIResolutionSwitchController, Component);
};

class GUIShowPicture : public Component {
    REGISTERED(GUIShowPicture, Component);
};

class GameSparksVantor : public Component {
    REGISTERED(GameSparksVantor, Component);
};

class UpgradeMenuSheet : public Component {
    REGISTERED(UpgradeMenuSheet, Component);
};

class TarvoSocialButtonView : public Component {
public:
    bool CanShow() const { return false; }

    REGISTERED(TarvoSocialButtonView, Component);
};
