#pragma once

#include "foundation/Prelude.h"

class MenuEdit_ItemView;

namespace QRV {

/// The shark home's chooser of pets and equipment.
class QRVMI_SP_SharkEquip : public Component {
public:
    void OnButton_Buy(const Handle<MenuEdit_ItemView>& /*card*/) { PENDING(); }
    void OnButton_Equip(const Handle<MenuEdit_ItemView>& /*card*/) { PENDING(); }
    void OnButton_Upgrade(const Handle<MenuEdit_ItemView>& /*card*/) { PENDING(); }
    void OnButton_ItemsAreaUsingJoypad(const Handle<MenuEdit_ItemView>& /*card*/) { PENDING(); }
};

}  // namespace QRV
