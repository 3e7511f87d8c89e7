#pragma once

#include "regional/sharkhome/Popup_Additive_Base_SharkRadio.h"
#include "regional/sharkhome/QRVMI_SH_SharkPub.h"

namespace QRV {

class SharkPubStop;

/// The pub's details: the level with what the next one brings, each tier's chance, and a page that tells what the pub
/// is.
class Popup_Additive_SharkPubInfo : public Popup_Additive_Base_SharkRadio {
public:
    Popup_Additive_SharkPubInfo() : Popup_Additive_Base_SharkRadio("GUIPrefabs/Popup_Additive_SharkPubInfo") {}
    void OnButton_ShowLevel();
    void OnButton_ShowDesc();

    Handle<GameObject> m_objRootLevel;
    Handle<GameObject> m_objRootDesc;
    Handle<Label> m_labPubLevel;
    Handle<Label> m_labPubNum;
    Handle<Label> m_labUpgradeDesc;

private:
    void Start() override;

    REGISTERED(Popup_Additive_SharkPubInfo, Popup_Additive_Base_SharkRadio);
};

/// The pub's refresh setting: a paid refresh replaces the idle tasks of the tiers below it.
class Popup_Additive_SharkPubRefresh : public Popup_Additive_Base_SharkRadio {
public:
    Popup_Additive_SharkPubRefresh() : Popup_Additive_Base_SharkRadio("GUIPrefabs/Popup_Additive_SharkPubRefresh") {}
    void InitRootChooses(bool first);
    void OnButton_SetNewRefreshMaxLevel(const std::string& row);

    Handle<GameObject> m_objRootSRR;
    Handle<GameObject> m_rootCenter;
    Handle<QRVMI_SH_SharkPub> m_QRVMI_SH_SharkPub;

private:
    void Start() override;

    REGISTERED(Popup_Additive_SharkPubRefresh, Popup_Additive_Base_SharkRadio);
};

/// What a pub level-up brought.
class Popup_Additive_SharkPubUpgrade : public Popup_Additive_Base_SharkRadio {
public:
    Popup_Additive_SharkPubUpgrade() : Popup_Additive_Base_SharkRadio("GUIPrefabs/Popup_Additive_SharkPubUpgrade") {}

    Handle<GameObject> m_objRootSRUUpgrade;

private:
    void Start() override;

    REGISTERED(Popup_Additive_SharkPubUpgrade, Popup_Additive_Base_SharkRadio);
};

/// The pub's confirmations (stopping a task or an exploration) and refusals (a shark that cannot go), one root each.
class Popup_Additive_SharkPubWnds : public Popup_Additive_Base_SharkRadio {
public:
    using PubPopupType = QRVMI_SH_SharkPub::PubPopupType;

    Popup_Additive_SharkPubWnds() : Popup_Additive_Base_SharkRadio("GUIPrefabs/Popup_Additive_SharkPubWnds") {}
    void InitWnds(PubPopupType type, const Handle<QRVMI_SH_SharkPub>& pub, int index);
    void InitWnds(PubPopupType type, const Handle<SharkPubStop>& stop, int index);
    void OnButton_Confirm();
    void OnButton_Cancel();

    int m_itemIndex = 0;
    PubPopupType m_pubPopupType = PubPopupType::StopTask;
    Handle<GameObject> m_objRoot;
    Handle<GameObject> m_rootStopTask;
    Handle<GameObject> m_rootNothaveShark;
    Handle<GameObject> m_rootInDiscovery;
    Handle<GameObject> m_rootInPubTasked;
    Handle<GameObject> m_StopDiscovery;
    Handle<GameObject> m_NeedNotEvolution;
    Handle<GameObject> m_NeedEvolution;
    Handle<QRVMI_SH_SharkPub> m_QRVMI_SH_SharkPub;
    Handle<SharkPubStop> m_sharkPubStop;

private:
    void Start() override;

    REGISTERED(Popup_Additive_SharkPubWnds, Popup_Additive_Base_SharkRadio);
};

}  // namespace QRV
