#pragma once

#include "ui/framework/UIMenu.h"

class QRVMatchVO;

/// Shows who won a duel.
class Menu_PVPResult : public UIMenu {
public:
    void Setup(const Ref<QRVMatchVO>& /*match*/) { PENDING(); }
};
