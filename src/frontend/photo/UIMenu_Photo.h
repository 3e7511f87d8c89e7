#pragma once

#include "ui/framework/EMenuType.h"
#include "ui/framework/UIMenu.h"

/// The photo mode.
class UIMenu_Photo : public UIMenu {
public:
    EMenuType m_lastMenuType = EMenuType::None;
};
