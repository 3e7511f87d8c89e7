/*
 * Fills the panel that shows one shark's name, icon, level bar and level pips, or a description if
 * the shark is locked or a novelty. In the menu, Setup shows the current progress. On the results
 * screen, SetupOldTarvo shows the state before the run and places a 3D model; PlayLevelUp then
 * starts a clock, and UpdateTarvo moves the bar towards the new growth, going through ReachLevel
 * at a new level. These paths share m_stats, which SelectShark sets, so a shark has to be selected
 * before any of the others run.
 */
#include "frontend/carousel/UIMenu_Main_SharkProgress.h"

#include <cmath>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "app/sound/SoundPlayer.h"
#include "app/utilities/UtilLoading.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/utilities/UtilScene.h"
#include "frontend/loaders/SharkIconsLoader.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/sharks/Menu_Shark.h"
#include "frontend/sharks/SharkPositionLookup.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "regional/store/EvolveAttributes.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"
#include "ui/widgets/UIColorFX.h"

namespace {

// Levels shown by one row of pips. A shark with more levels than this starts the row afresh at
// level 10.
constexpr int kPips = 10;
constexpr Vector2 kAttributesPlace{404, 0};
constexpr Vector2 kUpgradesButtonPlace{536, -1.38f};
constexpr float kUpgradesButtonHeight = 122;
constexpr float kPanelBesideUpgrades = -136;
constexpr float kPanelAlone = -8;
// The upgrade image swells for one second, shrinks for one and rests for three, so a full pulse
// takes five seconds.
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 1;
constexpr float kPulseRest = 3;
constexpr Vector3 kAboveTheResults{0, 7, 0};  // an upright screen has no room beside the results

// Accepts an empty handle, so the optional parts can be switched without a check at each call.
void Show(const Handle<SceneThing>& thing, bool shown) {
    if (thing) thing->GetGameObject()->SetActive(shown);
}

}  // namespace

REGISTER(UIMenu_Main_SharkProgress) {
    FIELD(m_levelBar);
    FIELD(m_levelBarImg);
    // The optional parts may be absent from a layout, so code that uses them has to go through
    // Show or test the handle first.
    OPTIONAL_FIELD(m_levelBarOld);
    OPTIONAL_FIELD(m_levelBarOldImg);
    FIELD(m_levelSlots);
    FIELD(m_sharkIcon);
    FIELD(m_sharkName);
    FIELD(m_level);
    FIELD(m_levelsContainer);
    OPTIONAL_FIELD(m_upgradesButton);
    OPTIONAL_FIELD(m_upgradesImage);
    FIELD(m_sharkDescription);
    FIELD(m_colorNormal);
    FIELD(m_colorMaxLevel);
    FIELD(m_colorOverLevel10);
    FIELD(m_colorBarNormal);
    FIELD(m_colorBarEvolved);
    FIELD(m_colorBarMaxLevel);
    OPTIONAL_FIELD(m_maxLvlLabel);
    FIELD(m_maxLevelVfx);
    FIELD(m_sharkPos);
    OPTIONAL_FIELD(m_panel);
}

void UIMenu_Main_SharkProgress::AwakeTarvo() {
    Localization::instance()->LocalizationChanged += {this, &UIMenu_Main_SharkProgress::OnLocalise};
    // Remembered because SetupLevelBar turns bold off at the maximum level and must restore it for
    // the next shark.
    m_levelStyle = m_level->IsBold();
}

void UIMenu_Main_SharkProgress::Awake() {
    AwakeTarvo();
    // The attributes panel is made only where there is an upgrades button. Setup relies on this
    // when it tests attributes alone and then uses the button.
    if (!m_upgradesButton) return;
    const Handle<RectTransform> button = RectTransform::Require(*m_upgradesButton);
    attributes = EvolveAttributes::createOn(GetTransform());
    // Takes over the button's place in the sibling order instead of staying last, where a new
    // child would be drawn over its siblings.
    attributes->GetTransform()->SetSiblingIndex(button->SiblingIndex());
    RectTransform::Require(*attributes)->SetAnchoredPosition(kAttributesPlace);
    button->SetSize(kVertical, kUpgradesButtonHeight);
    button->SetAnchoredPosition(kUpgradesButtonPlace);
}

void UIMenu_Main_SharkProgress::OnDestroy() {
    // Only the results screen makes this model, so closing a plain menu panel leaves the carousel
    // alone.
    if (m_currentMenuShark) {
        if (const auto carousel = SharksCarouselManager::Instance()) Destroy(carousel->GetGameObject());
        Destroy(m_currentMenuShark->GetGameObject());
    }
    Localization::instance()->LocalizationChanged -= {this, &UIMenu_Main_SharkProgress::OnLocalise};
    StopAllRoutines();
    // The pulse repeats without end, so it would go on scaling the image after this panel is gone.
    if (m_upgradeSequence) m_upgradeSequence->Kill();
}

void UIMenu_Main_SharkProgress::SelectShark(SharkType shark) {
    m_sharktype = shark;
    m_sharkStats = SharkStats::OfRoot();
    m_stats = m_sharkStats->GetStats(shark);
    m_sharkName->SetText(m_stats->LocalisedShortName());
}

bool UIMenu_Main_SharkProgress::ShowsLevel() const {
    return !m_stats->m_progress.playLocked && !SharkStats::IsNoveltyShark(m_sharktype);
}

void UIMenu_Main_SharkProgress::ShowLevelText(int level) {
    m_level->SetText(Concat(Localization::instance()->Get("IG_HUD_LVL"), " ", level));
}

void UIMenu_Main_SharkProgress::OnLocalise(Localization& /*localization*/) {
    // The language can change before any shark has been selected.
    if (!m_stats) return;
    m_sharkName->SetText(m_stats->LocalisedShortName());
    if (ShowsLevel()) {
        ShowLevelText(m_stats->m_progress.sizeLevel);
    } else {
        m_sharkDescription->SetText(m_stats->LocalisedPanelDescription());
    }
}

void UIMenu_Main_SharkProgress::Setup(SharkType shark) {
    SetupTarvo(shark);
    if (!attributes) return;
    // Read after SetupTarvo, which has just shown or hidden the button for this shark. The panel
    // moves aside only when the button is there.
    const bool upgradable = m_upgradesButton->ActiveSelf();
    Show(attributes, upgradable);
    if (upgradable) refreshAttributes();
    if (!m_panel) return;
    const Handle<RectTransform> panel = RectTransform::Require(*m_panel);
    panel->SetAnchoredPosition({upgradable ? kPanelBesideUpgrades : kPanelAlone, panel->AnchoredPosition().y});
}

void UIMenu_Main_SharkProgress::refreshAttributes() {
    if (attributes) attributes->refreshAttributes(m_stats->m_progress);
}

void UIMenu_Main_SharkProgress::SetupTarvo(SharkType shark) {
    SelectShark(shark);
    Show(m_sharkIcon, false);
    const auto showIcon = [this](MENUS::SharkIconsLoader::Answer answer) {
        // The icon may arrive after another shark has been selected. If A is chosen and then B,
        // the answer for A no longer matches m_sharktype and is dropped.
        if (!answer || answer->first != m_sharktype || !m_sharkIcon) return;
        m_sharkIcon->SetSprite(MENUS::LoadInGameSharkIcon(m_sharktype));
        Show(m_sharkIcon, true);
    };
    MENUS::SharkIconsLoader::Instance()->GetWhenLoaded(shark, {this, showIcon});
    StopLevelUp();

    const bool showsLevel = ShowsLevel();
    if (showsLevel) {
        ShowLevelText(m_stats->m_progress.sizeLevel);
        // Has to follow ShowLevelText, because at the maximum level it replaces that text with the
        // message for a full-grown shark.
        SetupLevelBarAndLevelSlots(m_stats->m_progress.sizeLevel, m_stats->m_progress.currentLevelGrowth);
    } else {
        m_sharkDescription->SetText(m_stats->LocalisedPanelDescription());
        Show(m_maxLvlLabel, false);
    }
    Show(m_level, showsLevel);
    Show(m_levelsContainer, showsLevel);
    Show(m_upgradesButton, showsLevel);
    Show(m_sharkDescription, !showsLevel);
    RestartUpgradePulse();
}

void UIMenu_Main_SharkProgress::RestartUpgradePulse() {
    if (!m_upgradesImage) return;
    if (m_upgradeSequence) {
        m_upgradeSequence->Rewind();  // or a pulse that is cut short would leave the image larger each time
        m_upgradeSequence->Kill();
    }
    // The goal is a multiple of the present scale, which is why the image must be back at its
    // resting size here: from 1 it grows to 1.1.
    const auto swell = Tweens::Scale(m_upgradesImage, m_upgradesImage->LocalScale() * kPulseScale, kPulseSeconds);
    m_upgradeSequence = Tweens::Sequence();
    m_upgradeSequence->Append(swell->SetEase(Ease::OutCubic)->SetLoops(2, LoopType::Yoyo))->AppendInterval(kPulseRest);
    m_upgradeSequence->SetLoops(Tween::kEndless);
}

void UIMenu_Main_SharkProgress::SetupLevelBarAndLevelSlots(int sizeLevel, float levelGrowth) {
    SetupLevelBar(sizeLevel, levelGrowth);
    SetupLevelSlots(sizeLevel);
}

// For a shark with 20 levels the colour changes at level 10. One with 10 levels or fewer keeps the
// normal colour throughout.
Color UIMenu_Main_SharkProgress::BarColorAt(int level) const {
    return level < kPips || m_stats->maxNumLevels() <= kPips ? m_colorBarNormal : m_colorBarEvolved;
}

void UIMenu_Main_SharkProgress::SetupLevelBar(int sizeLevel, float levelGrowth) {
    const bool atMaximum = sizeLevel == m_stats->maxNumLevels();
    // At the maximum the growth is ignored and the bar is shown full. Each setting below has a
    // value for both cases, because the same widgets are reused for the next shark.
    m_levelBar->SetValue(atMaximum ? 1 : levelGrowth);
    m_levelBarImg->SetColor(atMaximum ? m_colorBarMaxLevel : BarColorAt(sizeLevel));
    m_level->SetColor(atMaximum ? m_colorBarMaxLevel : Color::kWhite);
    m_level->SetBold(!atMaximum && m_levelStyle);
    Show(m_maxLvlLabel, atMaximum);
    if (atMaximum) {
        m_level->SetText(Localization::instance()->Get("TID_SHARK_MAX_LVL_REACHED"));
    } else {
        // ShowBars may have hidden the bar for an earlier shark at its maximum.
        Show(m_levelBar, true);
    }
}

void UIMenu_Main_SharkProgress::SetupLevelSlots(int level) {
    // With 20 levels, level 14 lights 14 % 10 = 4 pips and level 10 lights none. With a maximum of
    // 10, level 10 lights all ten.
    const bool secondTen = level >= kPips && m_stats->maxNumLevels() > kPips;
    for (int pip = 0; const Handle<GameObject>& slot : m_levelSlots) {
        slot->SetActive(pip++ < (secondTen ? level % kPips : level));
        modifyLevelSlotColor(slot, level);
    }
}

void UIMenu_Main_SharkProgress::modifyLevelSlotColor(const Handle<GameObject>& slot, int sizeLevel) const {
    if (const auto effect = slot->GetComponent<UIColorFX>()) {
        effect->SetColorRamp(sizeLevel <= kPips ? m_colorNormal : m_colorOverLevel10);
    }
}

void UIMenu_Main_SharkProgress::ShowBars(bool shown) {
    Show(m_levelBar, shown);
    Show(m_levelBarOld, shown);
    Show(m_maxLvlLabel, !shown);
}

// Starts from the level and growth that UIMenu_Main kept from before the run, so that the later
// animation has something to climb from. Here the icon is set directly, without waiting for the
// loader.
void UIMenu_Main_SharkProgress::SetupOldTarvo(SharkType shark) {
    SelectShark(shark);
    m_sharkIcon->SetSprite(MENUS::LoadInGameSharkIcon(shark));
    const int level = UIMenu_Main::m_previosLevel;
    m_levelBar->SetValue(UIMenu_Main::m_previousSharkLevelGrowth);
    if (m_levelBarOld) m_levelBarOld->SetValue(UIMenu_Main::m_previousSharkLevelGrowth);
    ShowLevelText(level);
    SetupLevelSlots(level);
    if (m_levelBarOldImg) {
        m_levelBarImg->SetColor(BarColorAt(level));
        m_levelBarOldImg->SetColor(BarColorAt(level));
    }
    ShowBars(level != m_stats->maxNumLevels());

    if (SharkStats::IsNoveltyShark(shark)) {
        // These writes change the shark's own record, not just the display. They come before the
        // model is loaded, which is given that record.
        m_stats->m_progress.currentLevelGrowth = 0;
        m_stats->m_progress.SetGrowth(0);
        m_stats->m_progress.sizeLevel = static_cast<int>(m_stats->sizeMetresMin());
    }
    PlaceResultsModel();
}

void UIMenu_Main_SharkProgress::PlaceResultsModel() {
    const auto holder = Instantiate(Resources::Load<GameObject>("UIPrefabs/Nested/Nested_results_shark_container"));
    m_sharkContainer = Util::FindSubObject(holder, "Container");
    m_currentMenuShark = Util::LoadMenuShark(m_stats, m_sharkContainer->GetTransform());
    const Handle<Transform> model = m_currentMenuShark->GetTransform();
    model->SetLocalScale(Vector3(1));
    model->SetLocalRotation(kIdentity);
    KeepResultsModelBeside();
}

/// Again whenever the window changes shape.
void UIMenu_Main_SharkProgress::KeepResultsModelBeside() {
    // Without a results model there is nothing to place, as in the ordinary menu.
    if (!m_currentMenuShark || !m_sharkContainer) return;
    const float aspect = GUIRoot::Instance()->m_uiCamera->Aspect();
    // True for aspects between 0.5 and 1.5: 4:3 is 1.33 and rounds to 1, while 16:9 is 1.78 and
    // rounds to 2. A 9:16 screen, 0.56, also counts as squarish and is raised as well, being below
    // 1. m_sharkPos therefore needs two entries, the squarish one first.
    const bool squarish = std::nearbyint(aspect) == 1;
    m_currentSharkPos = m_sharkPos.at(squarish ? 0 : 1);
    const Vector3 place = m_currentSharkPos->GetPosition(m_sharktype) + (aspect < 1 ? kAboveTheResults : kZero3);
    const Handle<Transform> model = m_currentMenuShark->GetTransform();
    if (model->LocalPosition() != place) model->SetLocalPosition(place);
}

void UIMenu_Main_SharkProgress::ShowShark(bool show) { Show(m_sharkContainer, show); }

void UIMenu_Main_SharkProgress::DisableGraphics() { Show(m_panel, false); }

void UIMenu_Main_SharkProgress::PlayLevelUp(float previousTotalGrowth) {
    PlayingLevelUp = true;
    AnimFinished = false;
    m_animTime = 0;
    m_oldLevelAnim = UIMenu_Main::m_previosLevel;
    m_levelUpPreviousTotalGrowth = previousTotalGrowth;
    // The time grows with the gain: a rise from 0.25 to 0.75 takes half of
    // MAX_UPGRADE_PROGRESS_TIME. No gain gives a time of 0, and the first update ends the
    // animation.
    m_currentUpgradeTimeTotal = (m_stats->m_progress.growth() - previousTotalGrowth) * MAX_UPGRADE_PROGRESS_TIME;
}

void UIMenu_Main_SharkProgress::PlayMaxLevelReachedParticleSystem() {
    m_maxLevelVfx->Play();
    Rozu::_Instance->_SoundPlayer->PlaySoundEffectAtPos(SoundEffect::sfx_level_up, kZero3);
}

void UIMenu_Main_SharkProgress::UpdateTarvo() {
    if (SharkStats::IsNoveltyShark(m_sharktype)) {
        // A novelty shark has no level animation, so whoever waits for AnimFinished can go on at
        // once.
        AnimFinished = true;
        return;
    }
    if (!PlayingLevelUp) return;
    // Before the clock first moves, the model is set to the size it had before the run.
    if (m_animTime == 0 && m_currentMenuShark) m_currentMenuShark->SharkSize(static_cast<float>(m_oldLevelAnim));
    m_animTime += Time::Delta();

    // The clock ends the animation: the interpolated growth need never equal its goal exactly.
    const float growth = m_stats->m_progress.growth();
    // Also guards the division below: with a total time of 0 this is true at once and the
    // interpolation is skipped.
    const bool timeIsUp = m_animTime >= m_currentUpgradeTimeTotal;
    float total =
        timeIsUp ? growth : Lerp(m_levelUpPreviousTotalGrowth, growth, m_animTime / m_currentUpgradeTimeTotal);
    float fraction = 0;
    int level = 1;
    SharkStats::GetLevelAndProgress(m_stats->growthPerLevel(), total, fraction, level);
    // A long frame can pass several levels, say from 3 to 5. ReachLevel is then called once, with
    // 5, and lights the pips in between itself.
    if (level > m_oldLevelAnim) {
        ReachLevel(level);
        // If the goal is also 1, the test below ends the animation in this frame instead of
        // waiting for the clock.
        if (level == m_stats->maxNumLevels()) total = 1;
    }
    if (m_levelBarOldImg) m_levelBarOldImg->SetColor(BarColorAt(level));
    (m_levelBarOld ? m_levelBarOld : m_levelBar)->SetValue(fraction);

    if (timeIsUp || total == growth) {
        PlayingLevelUp = false;
        AnimFinished = true;
    }
}

void UIMenu_Main_SharkProgress::ReachLevel(int level) {
    ShowLevelText(level);
    for (int pip = 0; pip < level; ++pip) {
        // The index wraps to stay inside the list: with ten slots, level 13 goes through 0 to 9
        // and then 0 to 2 again. The list must not be empty.
        const Handle<GameObject>& slot = m_levelSlots[pip % m_levelSlots.size()];
        slot->SetActive(true);
        modifyLevelSlotColor(slot, level);
    }
    // Where there is only one bar, UpdateTarvo overwrites this with the new fraction in the same
    // frame. Where there are two, this one stays empty while the old bar fills.
    m_levelBar->SetValue(0);
    m_oldLevelAnim = level;
    if (m_currentMenuShark) m_currentMenuShark->SharkSize(static_cast<float>(level));
    if (level != m_stats->maxNumLevels()) return;
    PlayMaxLevelReachedParticleSystem();
    ShowBars(false);
}

bool UIMenu_Main_SharkProgress::IsTouchBlocked() { return UIJoystickLayer::IsTouchBlocked(); }

bool UIMenu_Main_SharkProgress::IsMenuTouchBlocked() {
    // A missing main menu counts as blocked, and is tested first so that the popup manager is not
    // asked in that case.
    return !UIMenu_Main::Current() || PopupManager::Instance()->IsPopupShowing() || IsTouchBlocked();
}
