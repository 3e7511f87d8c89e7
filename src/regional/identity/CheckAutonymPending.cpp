/*
 * Weak fallback that continues at once; a strong definition linked in wins.
 */
#include "regional/identity/QRVKidsValidate.h"

[[gnu::weak]] void QRV::QRVKidsValidate::checkAutonym(Action<> goContinue) {
    PENDING();
    goContinue();
}
