/*
 * Fills informational labels when their objects start and hides loading tips that don't apply.
 * TipDisabler asks the service behind its tip type whether the feature is on. The other components
 * fetch localized text, icons or version data once and write them into their labels, so a later
 * change of language or season is not picked up here.
 */
#include "ui/widgets/InfoLabels.h"

#include "analytics/facade/AnalyticsContext.h"
#include "app/boot/Rozu.h"
#include "app/config/RemoteConfigManager.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/Layout.h"
#include "foundation/logging/Debug.h"
#include "foundation/utilities/UtilScene.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/collectables/CollectablesManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "regional/shell/save/QRVTool.h"
#include "save/PersistenceManager.h"
#include "services/native/TarvoNativeBinding.h"
#include "ui/framework/UIImageLocalizer.h"
#include "ui/widgets/TipDisabler.h"

REGISTER(TipDisabler) {
    FIELD(m_tipType);
    FIELD(m_collectableName);
    FIELD(m_autoDisable);
}

void TipDisabler::Start() {
    // Without m_autoDisable the tip stays as it is, and the decision is left to whoever calls
    // ShouldDisableTip.
    if (m_autoDisable && ShouldDisableTip()) GetGameObject()->SetActive(false);
}

bool TipDisabler::ShouldDisableTip() const {
    switch (m_tipType) {
        case TipType::General: return false;
        case TipType::CloudSave: return !Rozu::PersistenceManager()->IsCloudSaveActive();
        case TipType::Collectable:
            // An empty name hides the tip without asking the manager.
            return m_collectableName.empty() ||
                   !Rozu::_Instance->_CollectablesManager->IsCollectableActive(m_collectableName);
        case TipType::Xmas:
            // The fallback is false, so the tip is hidden if the switch has no value.
            return !RemoteConfigManager::Instance().GetVariableBoolean("RemoteConfigSwitch.Xmas", false);
        case TipType::ReduvIvudirod: return !ReduvIvudirodManager::Instance()->IsAvailable();
        case TipType::DAZ: return !GameEventsManagersController::Instance()->ShowTips();
        case TipType::BattlePass: return !BattlePassManager::Instance()->IsActive();
    }
    // Reached only by a value that matches none of the cases, such as a number in the object's
    // data outside the enumeration.
    Debug::LogError("ShouldDisableTip(..) Unknown TipType: " + EnumName(m_tipType) + " on " + Name() +
                    ". Disabling as precaution.");
    return true;
}

REGISTER(BattlePassLoadingTipView) {
    FIELD(m_title);
    FIELD(m_desc);
    FIELD(m_icon);
}

void BattlePassLoadingTipView::Start() {
    const BattlePassManager& battlePass = *BattlePassManager::Instance();
    // If no sprite can be loaded, the icon keeps the one it already has.
    if (const Ref<Sprite> icon = Resources::Load<Sprite>(battlePass.GetIconPath())) m_icon->SetSprite(icon);
    m_desc->SetText(Localization::instance()->Get("FE_HELP_TIP_BATTLEPASS_DESC", battlePass.GetLocalizeTokenName()));
    m_title->SetText(battlePass.GetLocalizedTitle());
}

REGISTER(InfoAboutView) { FIELD(m_versionText); }

void InfoAboutView::AwakeTarvo(const std::string& versionSuffix) {
    // The analytics state is used as an index, so the order and number of letters must match that
    // enumeration. State 0 with version 1.2.3 and suffix "b" gives "v1.2.3b (N)".
    constexpr const char* kStateLetters[] = {"N", "E", "S", "D"};
    const char* letter = kStateLetters[static_cast<int>(TarvoAnalytics::analyticsState)];
    m_versionText->SetText("v" + TarvoNativeBinding::GetBundleVersion() + versionSuffix + " (" + letter + ")");
}

void InfoAboutView::Awake() {
    AwakeTarvo(QRV::QRVTool::VersionSuffix());
    // The panel's children are found by name here and below, so renaming one in the scene means
    // changing its string too.
    UIImageLocalizer::localizeLogo(Util::FindSubObject(GetGameObject(), "ZQE_Logo"));
    Util::FindSubObject<Label>(GetGameObject(), "Developer")->SetText(Localization::instance()->Get("ABOUT_DDP"));
    Util::FindSubObject<Label>(GetGameObject(), "TradeMark")->SetText(Localization::instance()->Get("ABOUT_TRADEMARK"));
    Util::FindSubObject(GetGameObject(), "Web")->SetActive(false);
}

REGISTER(SetTextFileToLabel) {
    NEEDS_TRANSFORM(RectTransform);
    OPTIONAL_FIELD(m_labelTMP);
    OPTIONAL_FIELD(m_labelText);
    FIELD(m_textAsset);
}

void SetTextFileToLabel::Awake() {
    // The keys are translated before either label gets the text, so both show the same result.
    const std::string text = Localization::instance()->PopulateTidsInsideText(m_textAsset->text);
    if (m_labelTMP) m_labelTMP->SetText(text);
    if (m_labelText) m_labelText->SetText(text);
    m_rect = RectTransform::Require(*this);
    // The new text can change the size of the content, so the layout is rebuilt at once instead of
    // waiting for its next pass.
    Layout::RebuildNow(m_rect);
}

// Rebuilds once more with the rectangle that Awake stored, so Awake has to run first.
void SetTextFileToLabel::Start() { Layout::RebuildNow(m_rect); }
