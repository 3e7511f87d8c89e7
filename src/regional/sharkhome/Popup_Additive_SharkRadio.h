#pragma once

#include "regional/sharkhome/Popup_Additive_Base_SharkRadio.h"

namespace QRV {

class QRVMI_SH_SharkRadio;

/// The radio's details: the level with what the next one brings, and a page that tells what the radio is.
class Popup_Additive_SharkRadioInfo : public Popup_Additive_Base_SharkRadio {
public:
    Popup_Additive_SharkRadioInfo() : Popup_Additive_Base_SharkRadio("GUIPrefabs/Popup_Additive_SharkRadioInfo") {}
    void OnButton_ShowLevel();
    void OnButton_ShowDesc();

    Handle<GameObject> m_objRootLevel;
    Handle<GameObject> m_objRootDesc;
    Handle<Label> m_labRadioLevel;
    Handle<Label> m_labRadioNum;
    Handle<Label> m_labUpgradeDesc;

private:
    void Start() override;

    REGISTERED(Popup_Additive_SharkRadioInfo, Popup_Additive_Base_SharkRadio);
};

/// How far a radio refresh reaches: one row per setting.
class Popup_Additive_SharkRadioRefresh : public Popup_Additive_Base_SharkRadio {
public:
    Popup_Additive_SharkRadioRefresh()
        : Popup_Additive_Base_SharkRadio("GUIPrefabs/Popup_Additive_SharkRadioRefresh") {}
    void InitRootChooses(bool first);
    void OnButton_SetNewRefreshMaxLevel(const std::string& row);

    Handle<GameObject> m_objRootSRR;
    Handle<GameObject> m_rootCenter;
    Handle<QRVMI_SH_SharkRadio> m_QRVMI_SH_SharkRadio;

private:
    void Start() override;

    REGISTERED(Popup_Additive_SharkRadioRefresh, Popup_Additive_Base_SharkRadio);
};

/// What a radio level-up brought.
class Popup_Additive_SharkRadioUpgrade : public Popup_Additive_Base_SharkRadio {
public:
    Popup_Additive_SharkRadioUpgrade()
        : Popup_Additive_Base_SharkRadio("GUIPrefabs/Popup_Additive_SharkRadioUpgrade") {}

    Handle<GameObject> m_objRootSRUUpgrade;

private:
    void Start() override;

    REGISTERED(Popup_Additive_SharkRadioUpgrade, Popup_Additive_Base_SharkRadio);
};

}  // namespace QRV
