/*
 * Lets a developer fake the identity answer and watch the resulting state. The input panel builds
 * the answer as text, hands it to the login component and then starts the purchase manager's
 * inquiry. The records panel reads the clock, the stored totals and the player's age afresh on
 * each update.
 */
#include "regional/identity/minors/DebugKidsPolicy.h"

#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "regional/identity/IAPCNManager.h"
#include "regional/identity/QRVKidsValidate.h"
#include "regional/identity/minors/KidsPolicyHolidayUtil.h"
#include "regional/identity/minors/QRVKidsRecordManager.h"
#include "regional/identity/minors/QRVPlayerPrefHelper.h"

namespace QRV {

REGISTER(DebugKidsPolicy) {
    FIELD(validate);
    FIELD(adult);
    FIELD(slider);
    FIELD(text);
    MESSAGE(onClickOK);
}

Handle<GameObject> DebugKidsPolicy::show() {
    return Instantiate(Resources::Load<GameObject>("prefabs/Debug_KidsPolicy_InputAge"));
}

void DebugKidsPolicy::Update() { text->SetText(Concat("AGE: ", slider->GetValue())); }

void DebugKidsPolicy::onClickOK() {
    // The answer is three numbers split by semicolons: validated, adult, age. Validated, not adult
    // and a slider at 12.7 gives "1;0;12", as the cast drops the fraction.
    FindComponent<BrisakLogin>()->onFetchInfoCallback(
        Concat(validate->IsOn() ? 1 : 0, ";", adult->IsOn() ? 1 : 0, ";", static_cast<int>(slider->GetValue())));
    // Comes after the callback, so that the inquiry starts once the made-up answer has been
    // delivered.
    IAPCNManager::Instance().SpreadsInquire();
    Destroy(GetGameObject());
}

REGISTER(DebugKidsPolicyRecords) {
    FIELD(m_ServerTime);
    FIELD(m_MonthIAPRecord);
    FIELD(m_DayPlayTime);
    FIELD(m_Age);
}

// Looked up once; if no such component is found here, the age label is left as it was.
void DebugKidsPolicyRecords::Awake() { profile = FindComponent<QRVKidsValidate>(); }

void DebugKidsPolicyRecords::Update() {
    using QRVPlayerPrefHelper::getUserDataByKey;
    const DateTime now = KidsPolicyTimeUtil::serverTime();
    m_ServerTime->SetText(now.ToString());
    // White within the hour of play, red outside it.
    m_ServerTime->SetColor(KidsPolicyHolidayUtil::isHoliday(now) ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1});
    m_DayPlayTime->SetText(ToText(getUserDataByKey(QRVKidsRecordManager::KIDS_ONE_DAY_RECORD, 0)));
    m_MonthIAPRecord->SetText(ToText(getUserDataByKey(QRVKidsRecordManager::KIDS_IAP_MONTH, 0)));
    if (profile) m_Age->SetText(ToText(profile->age()));
}

}  // namespace QRV
