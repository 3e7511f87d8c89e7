#include "regional/sharkhome/QRVMI_SH_SharkPub.h"

#include "engine/core/Register.h"
#include "engine/ui/Label.h"

namespace QRV {

REGISTER(QRVMI_SH_SharkPub) {
    OPTIONAL_FIELD(m_lab_BotttomCountdown);
    OPTIONAL_FIELD(m_lab_RestCountdown);
}

}  // namespace QRV
