/*
 * Works out the phase of the day from the clock's hour and shows it in the sky, the water, the fog
 * and the sea's daylight. The shared state is a pair of periods, current and next, held both as
 * indexes and as copies. SetCurrentPeriodIndex moves only the indexes, so CopyPeriods has to
 * follow it. ShowTextures and ShowBlend put a pair of periods on the materials, with a share from
 * 0 for the first to 1 for the second. AnnouncePeriod ends a transition with a sound or a message
 * and reports the new phase through OnPhaseDayChanged.
 */
#include "creatures/environment/DayCycle.h"

#include "app/boot/App.h"
#include "app/localization/Localization.h"
#include "app/sound/SoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/render/Renderer.h"
#include "engine/render/sea/Sea.h"
#include "run/areas/AreaListeners.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "run/state/Water.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"

namespace {

constexpr int kSunriseHour = 6, kMorningHour = 8, kEveningHour = 18, kNightHour = 20;
constexpr float kSilentHowlChance = 0.4f;
constexpr float kFirstHowlBelow = 0.7f;

// Each phase includes its first hour and not its last: 5 is Night, 6 is Sunrise, 8 is Morning, 18
// is Evening and 20 is Night again.
DayState PhaseAtHour(int hour) {
    if (hour < kSunriseHour || hour >= kNightHour) return DayState::Night;
    if (hour < kMorningHour) return DayState::Sunrise;
    return hour < kEveningHour ? DayState::Morning : DayState::Evening;
}

// One roll decides both whether to speak and what to say: up to 0.4 nothing is shown, from there
// to 0.7 the first text, and above that the second. So about 40 in 100 nights pass without a
// message.
void ShowWeresharkText() {
    const float roll = Random::Range(0.0f, 1.0f);
    const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage();
    if (roll <= kSilentHowlChance || !messages) return;
    const char* key =
        roll < kFirstHowlBelow ? "IG_TEXTPULSE_WERESHARK_SHIFT_SHARKCLIPSE" : "IG_TEXTPULSE_WERESHARK_SHIFT_HOWLOWEEN";
    messages->ShowMessage(ScreenMessage::EPresetStyle::BigInfo, Localization::instance()->Get(key),
                          messages->m_multiplierColor, messages->m_multiplierMaterial);
}

}  // namespace

REGISTER(DayCycle::DayColors) {
    FIELD(m_waterLevelFogColor);
    FIELD(m_waterMediumFogColor);
    FIELD(m_waterDeeperFogColor);
    FIELD(m_deepSeaFogColor);
}

REGISTER(DayCycle::DayPeriod) {
    FIELD(m_dayState);
    FIELD(m_backgound);
    OPTIONAL_FIELD(m_water);
    FIELD(m_dayColors);
    FIELD(m_daylight);
    FIELD(m_duration);
}

REGISTER(DayCycle::Environment) {
    FIELD(m_area);
    FIELD(m_dayPeriods);
    FIELD(m_skyPlaneName);
    OPTIONAL_FIELD(m_backgroundMaterial);
}

REGISTER(DayCycle) {
    FIELD(m_environments);
    FIELD(m_fogController);
    FIELD(m_waterEffect);
    FIELD(m_sea);
    FIELD(m_transitionDuration);
}

DayCycle::DayCycle() = default;
DayCycle::~DayCycle() = default;

// The order matters: the indexes are worked out from the environment's list of periods, and the
// copies are taken by those indexes. The list of environments therefore needs an entry for the
// main map.
void DayCycle::Awake() {
    GetCurrentEnvironment(Area::MainMap);
    TakeFogRecords(Area::MainMap);
    GetCurrentPeriodIndex();
    CopyPeriods();  // spawners ask for the phase before the first frame
    for (size_t i = 0; i < std::min(m_waterEffect.size(), m_waterMaterial.size()); ++i) {
        m_waterMaterial[i] = m_waterEffect[i]->GetComponent<Renderer>()->OwnMaterial();
    }
    m_audioSource = GetGameObject()->AddComponent<AudioSource>();
    // A blend of 0 makes the source flat, so the birds and the owl sound equally loud wherever the
    // camera is.
    m_audioSource->spatialBlend = 0;
}

void DayCycle::Start() {
    SetupMaterials();
    ListenToArea({this, &DayCycle::HandleCurrentAreaChanged});
}

// An area without an environment turns the cycle off, which also holds the clock, and its water
// goes back to its own picture. m_currentEnvironment then keeps its former value.
void DayCycle::GetCurrentEnvironment(Area area) {
    const auto found = std::ranges::find_if(m_environments, [area](const auto& each) { return each->m_area == area; });
    m_isEnabled = found != m_environments.end();
    if (!m_isEnabled) return SetWaterOriginalTexture(area);
    m_currentEnvironment = *found;
    if (m_currentEnvironment->m_backgroundMaterial) {
        m_backgroundMaterial = m_currentEnvironment->m_backgroundMaterial;
    } else {
        FindSkyMaterial();
    }
}

void DayCycle::SetWaterOriginalTexture(Area area) {
    for (size_t i = 0; i < m_waterMaterial.size(); ++i) {
        const auto water = m_waterMaterial[i] ? m_waterEffect[i]->GetComponent<Tarvo::Water>() : nullptr;
        if (!water) continue;
        const auto info = std::ranges::find(water->AreaWaterInfos(), area, &Tarvo::Water::AreaWaterInfo::m_area);
        if (info == water->AreaWaterInfos().end()) continue;
        m_waterMaterial[i]->SetMainTexture(info->Texture());
        // At 0 the water shows its main picture alone, so nothing is left of a blend that was
        // under way.
        m_waterMaterial[i]->SetFloat("_BlendValue", 0);
    }
}

// Takes the first material with "Background" in its name, and if there is none leaves
// m_backgroundMaterial as it was. The find is also stored in the environment, so
// GetCurrentEnvironment need not search again when the area comes back.
void DayCycle::FindSkyMaterial() {
    const Handle<GameObject> sky = GameObject::Find(m_currentEnvironment->m_skyPlaneName);
    if (!sky) return;
    for (const Ref<Material>& material : sky->GetComponent<Renderer>()->OwnMaterials()) {
        if (material->Name().find("Background") == std::string::npos) continue;
        m_backgroundMaterial = m_currentEnvironment->m_backgroundMaterial = material;
        return;
    }
}

void DayCycle::TakeFogRecords(Area area) {
    if (area == Area::CrabCave) area = Area::MainMap;  // the cave keeps its own gloom
    // ShowBlend writes its colours straight into these two records. In the cave they are the main
    // map's, so the cave's own are left alone.
    m_fogInfo = m_fogController->GetAreaFogInfos(area, false);
    m_fogInfoTint = m_fogController->GetAreaFogInfos(area, true);
}

// The phase's number serves as an index, so an environment must list its periods in the order of
// DayState.
void DayCycle::GetCurrentPeriodIndex() { SetCurrentPeriodIndex(static_cast<int>(PhaseAtHour(DateTime::Now().Hour()))); }

void DayCycle::SetCurrentPeriodIndex(int index) {
    m_currentPeriodIndex = index;
    // After the last period comes the first: with four periods, 1 is followed by 2 and 3 by 0.
    m_nextPeriodIndex = index + 1 < std::ssize(m_currentEnvironment->m_dayPeriods) ? index + 1 : 0;
}

const DayCycle::DayPeriod& DayCycle::PeriodAt(int index) const { return m_currentEnvironment->m_dayPeriods.at(index); }

void DayCycle::CopyPeriods() {
    m_currentDayPeriod = PeriodAt(m_currentPeriodIndex);
    m_nextDayPeriod = PeriodAt(m_nextPeriodIndex);
}

void DayCycle::SetupMaterials() {
    CopyPeriods();
    ShowTextures(m_currentDayPeriod, m_nextDayPeriod);
    ShowBlend(m_currentDayPeriod, m_nextDayPeriod, 0);
}

// For the water this is the only place that sets the pictures, as ShowBlend changes only its blend
// value. It therefore has to run whenever the pair of periods changes.
void DayCycle::ShowTextures(const DayPeriod& from, const DayPeriod& to) {
    const auto show = [](const Ref<Material>& material, const Ref<Texture>& main, const Ref<Texture>& next) {
        if (!material) return;
        material->SetMainTexture(main);
        material->SetTexture("_NextTex", next);
    };
    show(m_backgroundMaterial, from.m_backgound, to.m_backgound);
    for (const Ref<Material>& water : m_waterMaterial) show(water, from.m_water, to.m_water);
}

// Wholly one period's, the sky reads that period's picture alone, so that the driver need not hold the other's: a run
// spends most of its time between blends, and each picture is some 5 MB in the driver.
void DayCycle::ShowBlend(const DayPeriod& from, const DayPeriod& to, float share) {
    if (m_backgroundMaterial) {
        // At share 0 both slots hold the first period's picture and at 1 both hold the second's;
        // only in between, say at 0.5, do they differ.
        m_backgroundMaterial->SetMainTexture(share < 1 ? from.m_backgound : to.m_backgound);
        m_backgroundMaterial->SetTexture("_NextTex", share > 0 ? to.m_backgound : from.m_backgound);
    }
    for (const Ref<Material>& material : {m_backgroundMaterial, m_waterMaterial[0], m_waterMaterial[1]}) {
        if (material) material->SetFloat("_BlendValue", share);
    }
    // Takes a pointer to a member, so that the same colour is read from both periods.
    const auto blend = [&](Color DayColors::* color) {
        return Lerp(from.m_dayColors.*color, to.m_dayColors.*color, share);
    };
    for (const Ref<FogController::AreaFogInfo>& fog : {m_fogInfo, m_fogInfoTint}) {
        if (!fog) continue;
        fog->m_waterLevelFogColor = blend(&DayColors::m_waterLevelFogColor);
        fog->m_waterMediumFogColor = blend(&DayColors::m_waterMediumFogColor);
        fog->m_waterDeeperFogColor = blend(&DayColors::m_waterDeeperFogColor);
        fog->m_deepSeaFogColor = blend(&DayColors::m_deepSeaFogColor);
    }
    m_sea->daylight = Lerp(from.m_daylight, to.m_daylight, share);
}

// Changes only the indexes and the copies; the materials keep what they show until ShowTextures
// and ShowBlend run.
void DayCycle::AdvancePeriod() {
    SetCurrentPeriodIndex(m_nextPeriodIndex);
    CopyPeriods();
}

// A wereshark at night gets the text in place of the owl, even when the roll leaves it silent.
// With no player yet, the owl is heard; morning and evening make no sound.
void DayCycle::AnnouncePeriod() {
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    if (DayPhase() == DayState::Sunrise) {
        App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_nightday_birds, m_audioSource);
    } else if (IsNight() && shark && shark->SharkType == SharkType::wereshark) {
        ShowWeresharkText();
    } else if (IsNight()) {
        App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_nightday_owl, m_audioSource);
    }
    // Cleared before the phase is reported, so that whoever reacts to it finds the transition
    // over.
    m_inTransition = false;
    OnPhaseDayChanged(DayPhase());
}

// An area with a fixed phase reports that phase whatever the clock says: Night for the Titanic,
// Morning for the others.
void DayCycle::AnnouncePhaseOf(Area area) {
    if (!HasFixedPhase(area)) return OnPhaseDayChanged(DayPhase());
    OnPhaseDayChanged(area == Area::Titanic ? DayState::Night : DayState::Morning);
}

// The clock stands still while the game is paused, in an area without an environment, and while a
// shark in wolf form has its gold rush. Having no player does not hold it.
bool DayCycle::IsClockHeld() const {
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    return App::paused() || !m_isEnabled || (shark && shark->PlayerIsWolf() && shark->IsGoldRush);
}
