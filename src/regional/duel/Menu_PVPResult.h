#pragma once

#include "ui/framework/UIMenu.h"

namespace QRV {
class QRVMatchVO;
}

/// Shows who won a duel.
class Menu_PVPResult : public UIMenu {
public:
    void Setup(const Ref<QRV::QRVMatchVO>& /*match*/) { PENDING(); }
};
