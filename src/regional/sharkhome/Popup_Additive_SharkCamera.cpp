/*
 * Runs the camera's two popups, one for the profile name and one for upgrading a head. Each builds
 * its template through the base class, then binds its buttons and fills itself from fields that
 * the opener must have set before Start. The name popup writes the typed text into the opener's
 * label and then notifies it. The upgrade popup asks for the price, and once that is granted takes
 * the money, hands the camera manager a list of added and removed heads, and switches to its
 * result part.
 */
#include "regional/sharkhome/Popup_Additive_SharkCamera.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "foundation/utilities/UtilScene.h"
#include "regional/sharkhome/QRVSharkCamera_UpgradeHeads.h"
#include "regional/sharkhome/SharkCameraPictures.h"
#include "shop/buying/BuyingProgress.h"
#include "ui/framework/UIPopup.h"

namespace QRV {

namespace {

using Pictures = SharkCameraPictures;

// Anchored x positions of the other material's slot: the first when it is the only slot shown, the
// second when the slot for copies of the head itself is shown next to it.
constexpr float kOtherMaterialAlone = -134;
constexpr float kOtherMaterialBeside = -31;
constexpr const char* kHeadSinkSource = "SharkHead";

// Unlike the lookups below, this one throws when the root or the named object is missing, so a
// template without a needed button fails in Start and not at a click.
void OnClick(const Handle<GameObject>& root, std::string_view name, Callback<void()> callback) {
    const Handle<GameObject> found = root ? Util::FindSubObject(root, name) : nullptr;
    if (!found) throw ContentError(fmt::format("the camera's popup has no \"{}\"", name));
    found->GetComponent<Button>()->onClick += std::move(callback);
}

Handle<GameObject> Below(const Handle<GameObject>& root, std::string_view name) {
    return root ? Util::FindSubObject(root, name) : nullptr;
}

// Gives null when the root, the object or the component is missing, so callers can pass the result
// on or test it once.
template <class T>
Handle<T> Below(const Handle<GameObject>& root, std::string_view name) {
    const Handle<GameObject> found = Below(root, name);
    return found ? found->GetComponent<T>() : nullptr;
}

void ClosePopupOf(const Component& additive) {
    // The additive is a component on the popup's own object, so the popup is looked up beside it,
    // not above it.
    if (const Handle<UIPopup> popup = additive.GetGameObject()->GetComponent<UIPopup>()) popup->OnButtonClose();
}

}  // namespace

REGISTER(Popup_Additive_SharkCamera_ChangeName) {
    MESSAGE(OnButton_ChangeName);
    MESSAGE(OnButton_RandomName);
}

REGISTER(Popup_Additive_SharkCamera_Upgrade) {
    MESSAGE(OnButton_Upgrade);
    MESSAGE(OnButton_SuccessClose);
}

void Popup_Additive_SharkCamera_ChangeName::Start() {
    Popup_Additive_Base_SharkRadio::Start();
    m_objRootSCChangeName = Below(GetGameObject(), "Root_SC_ChangeName");
    OnClick(m_objRootSCChangeName, "Btn_Sure", {this, &Popup_Additive_SharkCamera_ChangeName::OnButton_ChangeName});
    OnClick(m_objRootSCChangeName, "Button_Random",
            {this, &Popup_Additive_SharkCamera_ChangeName::OnButton_RandomName});
    m_inputField = Below<InputField>(m_objRootSCChangeName, "InputField");
    // The field opens with the name now in the opener's label, which has to be assigned before
    // Start for this to happen.
    if (m_inputField && m_labSetHeadUserName) m_inputField->SetText(m_labSetHeadUserName->GetText());
}

// The label is written before the callback runs, so the opener can read the new name from it
// there.
void Popup_Additive_SharkCamera_ChangeName::OnButton_ChangeName() {
    if (m_labSetHeadUserName && m_inputField) m_labSetHeadUserName->SetText(m_inputField->GetText());
    if (m_onPopupChangedName) m_onPopupChangedName();
    ClosePopupOf(*this);
}

void Popup_Additive_SharkCamera_ChangeName::OnButton_RandomName() {
    // Changes the field alone; the opener's label keeps its name until the player confirms.
    if (m_inputField) m_inputField->SetText(Pictures::Camera().RandomUserName());
}

void Popup_Additive_SharkCamera_Upgrade::Start() {
    Popup_Additive_Base_SharkRadio::Start();
    m_objRootSCUUpgrade = Below(GetGameObject(), "Root_SCU_Upgrade");
    OnClick(m_objRootSCUUpgrade, "Btn_Upgrade", {this, &Popup_Additive_SharkCamera_Upgrade::OnButton_Upgrade});
    m_objRootSCUFinish = Below(GetGameObject(), "Root_SCU_Finish");
    OnClick(m_objRootSCUFinish, "Btn_OK", {this, &Popup_Additive_SharkCamera_Upgrade::OnButton_SuccessClose});
    // Does nothing without `m_upUsedItem`, so the opener has to set the records before Start runs.
    InitBeforeUpgradeUI();
}

// Serves the confirmation and the result alike, showing `m_level` on the left and the next level
// on the right. `m_upUsedItem` must be set, and it has to keep its old level after the upgrade, or
// the result would show one level too many.
void Popup_Additive_SharkCamera_Upgrade::FillSides(const Handle<GameObject>& part) const {
    const int level = m_upUsedItem->m_level;
    const int stars = m_upUsedItem->m_starNum;
    const Ref<QRVSharkCameraManager::CameraHeadConfig> config =
        QRVSharkCamera_UpgradeHeads::GetCameraHeadConfigByName(QRVSharkCameraManager::HeadKey(m_upUsedItem->m_nameId));
    Localization& texts = *Localization::instance();
    for (const auto& [name, shown, colored] :
         {std::tuple{"Root_Left", level, false}, {"Root_Right", level + 1, true}}) {
        const Handle<GameObject> side = Below(part, name);
        Pictures::Set(Below<Image>(side, "Img_Choose"), Pictures::Head(m_upUsedItem->m_nameId));
        Pictures::Set(Below<Image>(side, "Img_Frame"), Pictures::Frame(shown));
        Pictures::Set(Below<Image>(side, "Img_Level"), Pictures::LevelPicture(shown));
        if (const auto label = Below<Label>(side, "Lab_Level"))
            label->SetText(texts.Get("QRV_HOME_PHOTO_TIP17", shown));
        // Property levels are passed counting from 0: a head at level 3 asks for 2 on the left and
        // 3 on the right. Only the right side, the level to come, is coloured.
        if (const auto label = Below<Label>(side, "Lab_Property"))
            label->SetText(config ? Pictures::PropertyText(*config, shown - 1, colored)
                                  : Pictures::Text("QRV_HOME_PHOTO_TIP06"));
        const Handle<Image> badge = Below<Image>(side, "Img_Star");
        Pictures::Set(badge, Pictures::Stars(stars));
        // A single star shows no badge here, whereas a material in FillMaterial has one from the
        // first star on.
        if (badge) badge->GetGameObject()->SetActive(stars >= 2);
    }
}

// The record supplies only the stars. Picture, level and count come separately, because the slot
// for the head's own copies uses the picture of the head being upgraded and the level that the
// config demands.
void Popup_Additive_SharkCamera_Upgrade::FillMaterial(const Handle<GameObject>& slot, const Record& record,
                                                      AllHeadNameCate picture, int level, int count) const {
    const Handle<Image> badge = Below<Image>(slot, "Img_Star");
    Pictures::Set(badge, Pictures::Stars(record.m_starNum));
    if (badge) badge->GetGameObject()->SetActive(record.m_starNum >= 1);
    if (slot) Pictures::Set(slot->GetComponent<Image>(), Pictures::Head(picture));
    Pictures::Set(Below<Image>(slot, "Img_Frame"), Pictures::Frame(level));
    if (const auto label = Below<Label>(slot, "Lab_Desc"))
        label->SetText(Format(Pictures::Text("QRV_HOME_PHOTO_TIP14"), count, count));
}

void Popup_Additive_SharkCamera_Upgrade::InitBeforeUpgradeUI() {
    if (!m_upUsedItem) return;
    m_objRootSCUUpgrade->SetActive(true);
    m_objRootSCUFinish->SetActive(false);
    FillSides(m_objRootSCUUpgrade);
    const auto& rows = Pictures::Camera().m_sharkCamUpgradeConfig;
    const auto found = rows.find(m_upUsedItem->m_level);
    // A level without a config row has no price or material to show; the two sides are filled by
    // then and the rest stays as the template has it.
    if (found == rows.end()) return;
    const QRVSharkCameraManager::CameraHeadUpgradeConfig& row = *found->second;
    if (const auto cost = Below<Label>(m_objRootSCUUpgrade, "Lab_Cost")) cost->SetText(std::to_string(row.m_amount));
    // Any other value counts as gems. OnButton_Upgrade and OnPaid make the same comparison, so a
    // new currency has to be handled in all three.
    const bool coins = row.m_sku == "Coins";
    if (const auto coin = Below(m_objRootSCUUpgrade, "Img_Coin")) coin->SetActive(coins);
    if (const auto gem = Below(m_objRootSCUUpgrade, "Img_Gem")) gem->SetActive(!coins);
    const Handle<GameObject> self = Below(m_objRootSCUUpgrade, "Img_SelfItem");
    const Handle<GameObject> other = Below(m_objRootSCUUpgrade, "Img_OtherItem");
    const bool needsSelf = row.m_needSelf.m_needNum >= 1;
    self->SetActive(needsSelf);
    const Handle<RectTransform> otherRect = RectTransform::Require(*other);
    // Only x changes; the slot keeps the template's height.
    otherRect->SetAnchoredPosition(
        {needsSelf ? kOtherMaterialBeside : kOtherMaterialAlone, otherRect->AnchoredPosition().y});
    if (needsSelf && m_upUseSelfItem)
        FillMaterial(self, *m_upUseSelfItem, m_upUsedItem->m_nameId, row.m_needSelf.m_needLevel,
                     row.m_needSelf.m_needNum);
    if (m_upUseOtherItem && row.m_needOther)
        FillMaterial(other, *m_upUseOtherItem, m_upUseOtherItem->m_nameId, row.m_needOther->m_needLevel,
                     row.m_needOther->m_needNum);
}

// Takes nothing itself: it passes on the price, with true as the first argument for gems, and the
// rest waits for OnPaid.
void Popup_Additive_SharkCamera_Upgrade::OnButton_Upgrade() {
    if (!m_upUsedItem) return;
    const auto& rows = Pictures::Camera().m_sharkCamUpgradeConfig;
    const auto found = rows.find(m_upUsedItem->m_level);
    if (found == rows.end()) return;
    BuyingProgress::Instance()->UpsellWithX(found->second->m_sku != "Coins", found->second->m_amount,
                                            TarvoAnalytics::ETopUpOrigin::BuyItem,
                                            {this, &Popup_Additive_SharkCamera_Upgrade::OnPaid});
}

// Every early return comes before the wallet is touched, so a missing record or config row takes
// no currency and no heads here.
void Popup_Additive_SharkCamera_Upgrade::OnPaid(bool paid) {
    if (!paid || !m_upUsedItem || !m_upUseOtherItem) return;
    QRVSharkCameraManager& camera = Pictures::Camera();
    const auto found = camera.m_sharkCamUpgradeConfig.find(m_upUsedItem->m_level);
    if (found == camera.m_sharkCamUpgradeConfig.end()) return;
    const QRVSharkCameraManager::CameraHeadUpgradeConfig& row = *found->second;
    const bool gems = row.m_sku != "Coins";
    SharkStats& wallet = *Rozu::_Instance->_SharkStats;
    if (gems)
        wallet.AddPremiumCurrency(-row.m_amount, SharkStats::EAddCurrencyMode::Animated);
    else
        wallet.AddCurrency(-row.m_amount, SharkStats::EAddCurrencyMode::Animated);
    TarvoAnalytics::ReportSinkWithStrSource(row.m_amount, gems ? "Gems" : "Coins", kHeadSinkSource);

    std::vector<Ref<Change>> changes;
    // The upgrade is told as removals and one addition. A head at level 3 that needs 2 copies of
    // itself and 3 others gives -1, -2 and -3, then +1 of the same head at level 4.
    SetAddHeadChangeConfig(*m_upUsedItem, -1, changes);
    if (m_upUseSelfItem) SetAddHeadChangeConfig(*m_upUseSelfItem, -row.m_needSelf.m_needNum, changes);
    // A row without another material still adds an entry, with a change of 0.
    SetAddHeadChangeConfig(*m_upUseOtherItem, row.m_needOther ? -row.m_needOther->m_needNum : 0, changes);
    // Built by hand, as SetAddHeadChangeConfig would copy the old level and also report the gained
    // head as a sink.
    auto raised = New<Change>();
    raised->m_nameId = m_upUsedItem->m_nameId;
    raised->m_addNum = 1;
    raised->m_level = m_upUsedItem->m_level + 1;
    raised->m_starNum = m_upUsedItem->m_starNum;
    raised->m_index = m_upUsedItem->m_index;
    changes.push_back(raised);
    camera.SetHeadUpgradeSuccess(changes);
    InitUpgradeSuccessUI();
    TarvoAnalytics::ReportNewsPopupActionWithSharkHomeRadio(
        fmt::format("SharkHead_{}_{}", QRVSharkCameraManager::HeadKey(m_upUsedItem->m_nameId),
                    m_upUsedItem->m_level + 1),
        "", "");
}

// Appends one change at the record's own level and reports it as spent. `copies` is negative for
// heads used up, so -2 goes into the change and 2 into the report.
void Popup_Additive_SharkCamera_Upgrade::SetAddHeadChangeConfig(const Record& record, int copies,
                                                                std::vector<Ref<Change>>& changes) {
    auto change = New<Change>();
    change->m_nameId = record.m_nameId;
    change->m_addNum = copies;
    change->m_level = record.m_level;
    change->m_starNum = record.m_starNum;
    change->m_index = record.m_index;
    changes.push_back(change);
    // Heads of the kind `nHead` are reported by level alone, as "MaterialHead4"; others carry
    // their key as well, as "SharkHead_", the key and "_4".
    const std::string currency =
        record.m_nameId == AllHeadNameCate::nHead
            ? fmt::format("MaterialHead{}", record.m_level)
            : fmt::format("SharkHead_{}_{}", QRVSharkCameraManager::HeadKey(record.m_nameId), record.m_level);
    TarvoAnalytics::ReportSinkWithStrSource(-copies, currency, kHeadSinkSource);
}

void Popup_Additive_SharkCamera_Upgrade::InitUpgradeSuccessUI() {
    // With the close button hidden, the result is left through Btn_OK, whose handler also takes
    // the upgrade screen back to its list.
    if (const Handle<GameObject> close = Below(GetGameObject(), "CloseButton")) close->SetActive(false);
    m_objRootSCUUpgrade->SetActive(false);
    m_objRootSCUFinish->SetActive(true);
    FillSides(m_objRootSCUFinish);
}

void Popup_Additive_SharkCamera_Upgrade::OnButton_SuccessClose() {
    // The upgrade screen is brought up to date before the popup closes; without one, the popup
    // just closes.
    if (m_SharkCameraUpgradeHeads) {
        if (m_SharkCameraUpgradeHeads->headSelectStat() != HeadSelectStat::all)
            m_SharkCameraUpgradeHeads->AddShopItemsCategoryAdCalOther();
        m_SharkCameraUpgradeHeads->OnButton_ReturnFromUpgrade();
    }
    ClosePopupOf(*this);
}

}  // namespace QRV
