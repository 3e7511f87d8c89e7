/*
 * Keeps a developer overlay up to date: frame rate and memory, a cheats button on the main menu,
 * and a block of readouts during a run. Update drives these each frame, and the run's block also
 * depends on the flow state and on the pause. The bonuses from worn items are gathered once when a
 * player is present, kept in m_gamePlayEffects, and dropped when the player is gone outside a run.
 * The label writers after that read live values from the player, the HUD, the spawners and the
 * tick containers.
 */
#include "debug/layer/DebugLayer.h"

#include <algorithm>
#include <array>

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/content/Accessory.h"
#include "app/flow/FlowManager.h"
#include "debug/panel/MDebugPanel.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/InputControl.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Setting.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/tickables/TickablesContainerTickable.h"
#include "foundation/utilities/UtilValues.h"
#include "run/input/InputManager.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnerManager.h"
#include "run/spawning/SpawnersWorkloadManager.h"
#include "run/state/GameLogic.h"
#include "services/native/TarvoNativeBinding.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/hud/UIHudManager.h"

namespace {

/// The hidden sequence that opens the debug panel in a run: five key names as in "Keyboard/…" paths.
const Setting kDebugCombiKeys{"debug.panelKeys", "G,U,L,P,Y"};

constexpr float kReadoutPeriod = 1;    // seconds
constexpr float kMemoryDivisor = 256;  // of the native figure
// From this share of a level on, GrowthColor stops blending and gives blue.
constexpr float kAlmostLevelled = 0.95f;
constexpr float kGrowthScale = 10000;
constexpr float kBaseBoostRecharge = 20;
constexpr Color kLevelledColor{0, 0, 1, 1};

constexpr std::string_view kRaisedOpen = "-> <color=green>";
constexpr std::string_view kRaisedClose = "</color>";
constexpr std::string_view kRaisedSecondsClose = "s</color>";

using Tarvo::Player;

std::array<Key, 5> DebugCombiKeys() {
    std::array<Key, 5> keys{};
    const std::vector<std::string> names = Text::Split(kDebugCombiKeys.Text(), ',');
    // Bounded by both lengths: names beyond the fifth are ignored, and a short setting leaves the
    // remaining keys at their initial value. A name that KeyNamed does not know becomes Key::None.
    for (size_t i = 0; i < keys.size() && i < names.size(); ++i) {
        keys[i] = KeyNamed(Text::Trim(names[i])).value_or(Key::None);
    }
    return keys;
}

// False while there is no flow manager yet, so the callers need no test of their own.
bool FlowIs(FlowManager::EState state) { return Rozu::_FlowManager && Rozu::_FlowManager->State == state; }

bool InGame() { return FlowIs(FlowManager::EState::InGame); }

bool OnTheMainMenuWithoutPopup() {
    // The regional studio's popups are kept apart from the others, but cover the menu all the same.
    const PopupManager& popups = *PopupManager::Instance();
    return FlowIs(FlowManager::EState::InFrontEnd) && MenuManager::Instance()->CurrentMenuType == EMenuType::Main &&
           !popups.IsPopupShowing() && !popups.IsStelwinPopupShowing();
}

void SetActiveWhenDiffers(const Handle<GameObject>& object, bool active) {
    // Runs every frame for the overlay's objects, so it calls SetActive just when the state really
    // changes.
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

void SetText(const Handle<Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

/// After a base value: the value with worn items behind an arrow, when that is higher.
std::string Raised(float base, float withItems, std::string_view close = kRaisedClose) {
    // An equal or lower value adds nothing, and the label shows the base alone. A base of 20 with
    // 24 after items gives "-> <color=green>24.00</color>".
    if (withItems <= base) return {};
    return std::string(kRaisedOpen) + ToText(withItems, "0.00") + std::string(close);
}

/// Yellow at no growth towards green at the level, and blue once the level is almost reached.
Color GrowthColor(float completion) {
    if (completion >= kAlmostLevelled) return kLevelledColor;
    // Clamped, so a completion below zero stays at the yellow end. Halfway, at 0.5, red is 0.5 and
    // green is 245 / 255, about 0.96.
    const float t = std::clamp(completion, 0.0f, 1.0f);
    return {1 - t, 235.0f / 255 + t * 20.0f / 255, 4.0f / 255 * (1 - t), 1};
}

// Adds nothing for a null object or one without an Accessory, so callers can pass references that
// may be empty.
void AddEffectsOf(const Handle<GameObject>& object, GameplayEffects& effects) {
    if (!object) return;
    if (const Handle<Accessory> accessory = object->GetComponent<Accessory>()) {
        accessory->m_gameplayEffects.AddTo(effects);
    }
}

}  // namespace

// Optional references may be null, and the code below tests those it uses before touching them.
REGISTER(DebugLayer) {
    OPTIONAL_FIELD(btnCheats);
    OPTIONAL_FIELD(btnCheatsText);
    OPTIONAL_FIELD(fpsCircleImage);
    OPTIONAL_FIELD(fpsCountText);
    OPTIONAL_FIELD(memoryUsageText);
    OPTIONAL_FIELD(m_ingameDebug);
    OPTIONAL_FIELD(m_ingamePlayerPos);
    OPTIONAL_FIELD(m_ingamePlayerSpeed);
    OPTIONAL_FIELD(m_ingamePlayerXP);
    OPTIONAL_FIELD(m_itemsSpeedLabel);
    OPTIONAL_FIELD(m_itemsBoostLabel);
    OPTIONAL_FIELD(m_itemsBoostSpeedLabel);
    OPTIONAL_FIELD(m_itemsBoostRechargeLabel);
    OPTIONAL_FIELD(m_itemsHealthDrainLabel);
    OPTIONAL_FIELD(m_itemsGoldRushLabel);
    OPTIONAL_FIELD(m_timeNextPeriod);
    OPTIONAL_FIELD(m_healthLabel);
    OPTIONAL_FIELD(m_healthDrainLabel);
    OPTIONAL_FIELD(m_sharkSizeLabel);
    OPTIONAL_FIELD(m_spawnerTasksLabel);
    OPTIONAL_FIELD(m_spawnersForegroundMsLabel);
    OPTIONAL_FIELD(m_spawnersBackgroundMsLabel);
    OPTIONAL_FIELD(m_spawnersForegroundTicksLabel);
    OPTIONAL_FIELD(m_spawnersBackgroundTicksLabel);
    OPTIONAL_FIELD(m_gameplayAiMsLabel);
    OPTIONAL_FIELD(m_spawnedObjectsMsLabel);
    OPTIONAL_FIELD(m_shoalObjectsMsLabel);
    FIELD(axis);
    FIELD(mHideInGameDebugLayer);
    OPTIONAL_FIELD(mDebugConsole);
    MESSAGE(OnButton_Debug);
    MESSAGE(OnButton_CHEATS);
    MESSAGE(OnButton_Kill);
    MESSAGE(OnSwitchGoldRush);
    MESSAGE(ShowIngameDebug);
}

void DebugLayer::Awake() { s_instance = Handle<DebugLayer>(this); }

void DebugLayer::Start() {
    for (const Handle<Component>& readout :
         {Handle<Component>(fpsCircleImage), Handle<Component>(fpsCountText), Handle<Component>(memoryUsageText)}) {
        if (readout) readout->GetGameObject()->SetActive(true);
    }
    if (!btnCheatsText) return;
    // The editor is tested first, so its key hint wins there even if the mobile test would hold as
    // well.
    if (Tarvo::BuildPlatform::IsEditor()) {
        btnCheatsText->SetText("<b>[CHEATS]</b>\n(F1)");
    } else if (Tarvo::BuildPlatform::IsAndroidOrIOS()) {
        btnCheatsText->SetText("<b>[CHEATS]</b>\n(3 finger tap)");
    } else {
        btnCheatsText->SetText("[CHEATS]");
    }
}

void DebugLayer::OnButton_Debug() { MorvaneDebugPanel::MDebugPanel::Show(GetTransform()->Parent(), false); }

void DebugLayer::OnButton_Kill() {
    // Sets the health to zero rather than removing the player, and does nothing when there is no
    // player.
    if (const Handle<Player>& player = GameLogic::player()) player->SetHealthPower(0);
}

void DebugLayer::Update() {
    UpdateFrameRate();
    if (fpsCircleImage) fpsCircleImage->GetTransform()->Rotate(axis, kIndicatorStep);
    UpdateCheatsButton();
    UpdateRunReadouts();
}

void DebugLayer::UpdateFrameRate() {
    // Unscaled time, so that slow motion or a pause of game time does not distort the rate.
    totalDeltaTime += Time::UnscaledDelta();
    if (totalDeltaTime < kReadoutPeriod) {
        ++frames;  // the frame that completes the second is not counted
        return;
    }
    // With frames of 0.25 seconds, three are counted and the fourth brings the total to 1, so the
    // label shows 3. Whatever goes beyond the second is dropped by the reset, not carried over.
    SetText(fpsCountText, std::to_string(frames));
    totalDeltaTime = 0;
    frames = 0;
    const float memory = static_cast<float>(TarvoNativeBinding::GetMemoryUsage()) / kMemoryDivisor;
    // Memory is sampled once per readout period, so the peak is the highest sample and can miss a
    // short rise in between.
    maxMemoryUsed = std::max(maxMemoryUsed, memory);
    SetText(memoryUsageText, ToText(memory, "0.00") + "\n" + ToText(maxMemoryUsed, "0.00"));
}

void DebugLayer::UpdateCheatsButton() {
    SetActiveWhenDiffers(btnCheats, !mHideInGameDebugLayer && OnTheMainMenuWithoutPopup());
}

// Decides whether the block is visible and whether its labels are rewritten. Outside a run it
// hides the block and returns. In a run it writes the labels on unpaused frames, so during a pause
// they keep their last values.
void DebugLayer::UpdateRunReadouts() {
    const bool shown = !mHideInGameDebugLayer && InGame();
    // A run starts paused under its first popup; the block waits for its first readouts rather than stand empty.
    SetActiveWhenDiffers(m_ingameDebug, shown && m_readoutsWritten);
    if (!shown) {
        // Cleared so that the next run's block stays hidden until its own values are in, instead
        // of showing those of the last run.
        m_readoutsWritten = false;
        // The bonuses stay while a player still exists, since leaving the in-game state alone does
        // not end their use.
        if (!GameLogic::player()) m_gamePlayEffects.reset();  // the next run works them out again
        return;
    }
    if (App::paused()) return;
    // The empty optional marks the work as not yet done. Both calls belong together and in this
    // order, because WriteItemLabels dereferences the effects and the player.
    if (!m_gamePlayEffects && GameLogic::player()) {
        ComputeGamePlayEffects();
        WriteItemLabels();
    }
    CheckDebugCombi();
    WritePlayerReadouts();
    WriteSpawnerReadouts();
    WriteTickContainerReadouts();
    // The exchange returns the old flag, so the block is switched on in the same frame as its
    // first readouts, and later frames skip the call.
    if (!std::exchange(m_readoutsWritten, true)) SetActiveWhenDiffers(m_ingameDebug, true);
}

// Gathers the effects of worn accessories and of the babies into one set, and only then converts
// the percentages into the factors that WriteItemLabels multiplies by. The conversion must stay
// last, or a later source would add a percentage to a factor. The caller makes sure that there is
// a player.
void DebugLayer::ComputeGamePlayEffects() {
    GameplayEffects effects;
    const Handle<Player>& player = GameLogic::player();
    for (const Handle<Accessory>& accessory : player->GetComponentsInChildren<Accessory>()) {
        // An accessory whose id the shop does not know is left out.
        if (accessory && Rozu::_Instance->_ShopManager->GetItemFromName(accessory->m_shopItemId)) {
            accessory->m_gameplayEffects.AddTo(effects);
        }
    }
    AddEffectsOf(SharkStats::OfRoot()->PrimaryBabyPrefab, effects);
    for (const Handle<GameObject>& baby : Rozu::_Instance->_InventoryManager->m_inGameBabySharksRefs) {
        AddEffectsOf(baby, effects);
    }
    // The gold rush bonus is not converted, because the label adds it to the duration as seconds.
    effects.m_speedBonus = Util::ScaleFromPerc(effects.m_speedBonus);
    effects.m_boostBonus = Util::ScaleFromPerc(effects.m_boostBonus);
    effects.m_boostSpeedBonus = Util::ScaleFromPerc(effects.m_boostSpeedBonus);
    effects.m_boostRechargeSpeed = Util::ScaleFromPerc(effects.m_boostRechargeSpeed);
    effects.m_healthDrain = Util::ScaleFromPercClamped(effects.m_healthDrain);
    m_gamePlayEffects = effects;
}

void DebugLayer::WriteItemLabels() {
    const GameplayEffects& effects = *m_gamePlayEffects;
    const Player& player = *GameLogic::player();
    const SharkStats& sharks = *SharkStats::OfRoot();
    const float boostTime = sharks.sharkBoostTime();
    const float goldRush = sharks.CurrentStats()->goldRushDuration();
    const float drainRate = sharks.sharkHealthDrainRate;
    const float boostSpeed = player.m_boostingSpeedModifier;
    // Speed compares with the player's own GetSpeed, while the other labels work out the raised
    // value from the base and the gathered effects.
    SetText(m_itemsSpeedLabel,
            "Speed: " + ToText(sharks.sharkSpeed, "0.00") + Raised(sharks.sharkSpeed, player.GetSpeed()));
    SetText(m_itemsBoostLabel, "Boost: " + ToText(boostTime) + Raised(boostTime, boostTime * effects.m_boostBonus));
    SetText(m_itemsBoostSpeedLabel,
            "Boost Speed: " + ToText(boostSpeed) + Raised(boostSpeed, boostSpeed * effects.m_boostSpeedBonus));
    // The 20 in the text is kBaseBoostRecharge written out, so the two have to change together.
    SetText(m_itemsBoostRechargeLabel,
            "Boost Recharge: 20" + Raised(kBaseBoostRecharge, kBaseBoostRecharge * effects.m_boostRechargeSpeed));
    SetText(m_itemsHealthDrainLabel,
            "Health Drain: " + ToText(drainRate) + Raised(drainRate, drainRate * effects.m_healthDrain));
    SetText(m_itemsGoldRushLabel, "Gold Rush: " + ToText(goldRush) + "s" +
                                      Raised(goldRush, goldRush + effects.m_goldRushDuration, kRaisedSecondsClose));
}

// Follows the hidden key sequence across frames. Frames without a new key press return early and
// keep the progress, so there is no time limit between keys.
void DebugLayer::CheckDebugCombi() {
    const Handle<InputManager> input = InputManager::Instance();
    if (!input || !input->IsAnyKeyDown()) return;
    // Read once, at the first key press in a run; later changes to the setting have no effect
    // until the program restarts.
    static const std::array<Key, kCombiLength> keys = DebugCombiKeys();
    // A wrong key sends the index back to 0 and is not tried as a first key: with G,U,L,P,Y,
    // typing G, U, G leaves it at 0, not 1.
    m_keyIndex = input->GetKeyDown(keys[m_keyIndex]) ? m_keyIndex + 1 : 0;
    if (m_keyIndex < kCombiLength) return;
    // Reset before the panel opens, as the index would otherwise lie past the end of the keys at
    // the next press.
    m_keyIndex = 0;
    OnButton_Debug();
}

void DebugLayer::WritePlayerReadouts() {
    const Handle<Player>& player = GameLogic::player();
    if (!player) return;
    const Vector3 position = player->position();
    if (m_ingamePlayerPos) {
        // The pattern takes its arguments out of order: {3}, the water height, is printed before
        // {2}, the distance swum.
        m_ingamePlayerPos->SetText(Format("X: {0:F1}\nY: {1:F1}\nWaterHeight: {3:F1}\n\n{2:F1}m ", position.x,
                                          position.y, GameLogic::distSwamThisTime(), GameLogic::WaterHeight));
    }
    if (m_ingamePlayerSpeed) m_ingamePlayerSpeed->SetText(Format("SPD: {0:F1} m/s", Magnitude(player->velocity())));
    const Handle<UIHudManager> hud = UIHudManager::Instance();
    if (m_ingamePlayerXP && hud) {
        // Growth is scaled up to read as whole points: a value of 0.25 appears as 2,500.
        m_ingamePlayerXP->SetText(Format("XP:\n{0:#,##0} / {1:#,##0}\n{2:#,##0} left", hud->LiveGrowth() * kGrowthScale,
                                         hud->NextLevelGrowth() * kGrowthScale,
                                         hud->RemainingLevelGrowth() * kGrowthScale));
        m_ingamePlayerXP->SetColor(GrowthColor(hud->LevelCompletionPercent()));
    }
    const SharkStats& sharks = *SharkStats::OfRoot();
    SetText(m_sharkSizeLabel, Format("Size: {0}", sharks.sharkSize));
    SetText(m_healthLabel, Format("Health: {0:N0}/{1:N0}", player->healthPower(), player->healthPowerMax()));
    // The drain rises in a straight line with the game time. A base of 2 and an amplifier of 0.01
    // give 2 * (100 * 0.01 + 1) = 4 after 100 units of time.
    SetText(m_healthDrainLabel,
            Format("Drain: {0}",
                   player->m_healthDrainPerSecond * (GameLogic::GameTime * sharks.sharkHealthDrainAmpPerSecond + 1)));
}

void DebugLayer::WriteSpawnerReadouts() {
    // Written before the test for the spawner manager, because the task count comes from the
    // workload manager and is available without it.
    SetText(m_spawnerTasksLabel,
            Format("Spawner tasks {0}", Tarvo::Spawning::SpawnersWorkloadManager::Instance().PendingTasks()));
    const Handle<SpawnerManager>& spawners = SpawnerManager::Instance();
    if (!spawners) return;
    SetText(m_spawnersForegroundMsLabel, Format("Foreground ms: {0:F1}", spawners->ForegroundMaxMsPerTick));
    SetText(m_spawnersBackgroundMsLabel, Format("Background ms: {0:F1}", spawners->BackgroundMaxMsPerTick));
    SetText(m_spawnersForegroundTicksLabel, Format("Foreground ticks: {0}", spawners->ForegroundTickCount));
    SetText(m_spawnersBackgroundTicksLabel, Format("Background ticks: {0}", spawners->BackgroundTickCount));
}

void DebugLayer::WriteTickContainerReadouts() {
    if (!Rozu::_Instance) return;
    // Shared by the three labels, and skips a label or container that is null. Each pattern must
    // take the number of tickables as {0} and the milliseconds as {1}; the time is that of the
    // last tick, not an average.
    const auto write = [](const Handle<Label>& label, std::string_view pattern,
                          const Ref<Tarvo::TickablesContainerTickable>& container) {
        if (label && container) {
            label->SetText(Format(pattern, container->TickablesCount(), container->LastTickTime().TotalMilliseconds()));
        }
    };
    write(m_gameplayAiMsLabel, "AI ({0}) ms: {1:F1}", Rozu::_Instance->GameplayAiTickable());
    write(m_spawnedObjectsMsLabel, "Spawned Objects ({0}) ms: {1:F1}", Rozu::_Instance->SpawnedObjectTickable());
    write(m_shoalObjectsMsLabel, "Shoal Objects ({0}) ms: {1:F1}", Rozu::_Instance->ShoalObjectTickable());
}
