#include "regional/sharkhome/Popup_Additive_SharkRadio.h"

#include "engine/core/Register.h"

namespace QRV {

REGISTER(Popup_Additive_SharkRadioInfo) {
    MESSAGE(OnButton_ShowLevel);
    MESSAGE(OnButton_ShowDesc);
}
REGISTER(Popup_Additive_SharkRadioRefresh) {}
REGISTER(Popup_Additive_SharkRadioUpgrade) {}

}  // namespace QRV
