#include "regional/sharkhome/QRVMI_SH_SharkCamera.h"

#include "engine/core/Register.h"

namespace QRV {

REGISTER(QRVMI_SH_SharkCamera) {}

}  // namespace QRV
