#pragma once

#include "regional/sharkhome/Popup_Additive_Base_SharkRadio.h"
#include "regional/sharkhome/QRVSharkCameraManager.h"

namespace engine {
class InputField;
class Label;
}  // namespace engine

namespace QRV {

class QRVSharkCamera_UpgradeHeads;

/// Edits the profile's name: typed, or drawn at random. Confirming puts it into the opener's label; the words are
/// checked only when the profile is saved.
class Popup_Additive_SharkCamera_ChangeName : public Popup_Additive_Base_SharkRadio {
public:
    Popup_Additive_SharkCamera_ChangeName()
        : Popup_Additive_Base_SharkRadio("GUIPrefabs/Popup_Additive_SharkCamera_ChangeName") {}
    void OnButton_ChangeName();
    void OnButton_RandomName();

    Handle<GameObject> m_objRootSCChangeName;
    Handle<InputField> m_inputField;
    Handle<Label> m_labSetHeadUserName;
    Action<> m_onPopupChangedName;

private:
    void Start() override;

    REGISTERED(Popup_Additive_SharkCamera_ChangeName, Popup_Additive_Base_SharkRadio);
};

/// Confirms one head upgrade: the head now and after, the material it uses up and the price; once paid it shows the
/// result, and its OK returns the upgrade screen to its list.
class Popup_Additive_SharkCamera_Upgrade : public Popup_Additive_Base_SharkRadio {
public:
    using Record = QRVSharkCameraManager::UpgradeHeadNeedConfig;
    using Change = QRVSharkCameraManager::UpgradeHeadChangeConfig;

    Popup_Additive_SharkCamera_Upgrade()
        : Popup_Additive_Base_SharkRadio("GUIPrefabs/Popup_Additive_SharkCamera_Upgrade") {}
    void OnButton_Upgrade();
    void OnButton_SuccessClose();
    void InitBeforeUpgradeUI();
    void InitUpgradeSuccessUI();
    static void SetAddHeadChangeConfig(const Record& record, int copies, std::vector<Ref<Change>>& changes);

    Handle<GameObject> m_objRootSCUUpgrade;
    Handle<GameObject> m_objRootSCUFinish;
    Ref<Record> m_upUsedItem;
    Ref<Record> m_upUseSelfItem;
    Ref<Record> m_upUseOtherItem;
    Handle<QRVSharkCamera_UpgradeHeads> m_SharkCameraUpgradeHeads;

private:
    void Start() override;
    void OnPaid(bool paid);
    /// The head at its level now (left) and after (right), within one of the two parts.
    void FillSides(const Handle<GameObject>& part) const;
    void FillMaterial(const Handle<GameObject>& slot, const Record& record, AllHeadNameCate picture, int level,
                      int count) const;

    REGISTERED(Popup_Additive_SharkCamera_Upgrade, Popup_Additive_Base_SharkRadio);
};

}  // namespace QRV
