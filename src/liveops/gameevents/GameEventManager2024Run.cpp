/*
 * Runs the event inside a game run. InitializeNormalIngame adds batteries to an ordinary run,
 * while InitializeIngame swaps the ordinary spawners for the current phase's world, hooks its
 * surviving targets and gives each a marker. From then on OnEnemyKilled does the counting, and the
 * kill that completes the phase opens a dialog whose closing calls GameLogic::OnPlayerDeath. The
 * phase itself moves on only in OnGameRunEnd, which pays its batteries and, after the fourth, ends
 * the event and readies the prize.
 */
#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/content/Accessory.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "liveops/gameevents/GameEventManager2024.h"
#include "liveops/gameevents/GameEventUIManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "run/player/Player.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"
#include "shop/catalog/ShopManager.h"
#include "ui/framework/DialogView.h"
#include "ui/framework/GUIRoot.h"
#include "ui/hud/UIHudRadar.h"

namespace {

// What differs between the phases' worlds: the prefab to load, the child group in it that holds
// the targets, and whether the sea level changes.
struct Phase2024 {
    std::string_view worldGroup;
    std::string_view targetGroup;
    bool raisesWater;
};

// Indexed by the phase number, so the order must follow the PHASE_ constants.
constexpr std::array<Phase2024, GameEventManager2024::kPhases> kPhases2024 = {{
    {"SPG_DAZ_Year_2040", "SPG_DAZ2024_Trash_Bosses", false},
    {"SPG_DAZ_Year_2070", "SPG_DAZ2024_MutantFish", false},
    {"SPG_DAZ_Year_2090", "SPG_DAZ2024_OrbitalBaloons", true},
    {"SPG_DAZ_Year_2100", "SPG_DAZ2024_Boss_Jellyfish", true},
}};

constexpr float kCompletedDialogSeconds = 2;
constexpr float kCompanionDistance = 5;
constexpr float kTemplateCloseTime = -1;

}  // namespace

// Gives the address of the member itself, so OnEnemyKilled can raise the right counter without a
// switch of its own.
int32_t* GameEventManager2024::PhaseCounter(int32_t phase) {
    switch (phase) {
        case PHASE_2040: return &mTrashBossKilled;
        case PHASE_2070: return &mMutantFishesEaten;
        case PHASE_2090: return &mBallonsKilled;
        case PHASE_2100: return &mJellyBossKilled;
        default: return nullptr;
    }
}

int32_t GameEventManager2024::PhaseTarget(int32_t phase) const {
    switch (phase) {
        case PHASE_2040: return mTrashBossToKill;
        case PHASE_2070: return mMutantFishesToEat;
        case PHASE_2090: return mBallonsToKill;
        case PHASE_2100: return mJellyBossToKill;
        default: return 0;
    }
}

bool GameEventManager2024::PhaseComplete(int32_t phase) {
    const int32_t* counter = PhaseCounter(phase);
    // The null check matters: the ended phase has target 0, which any counter would reach, but
    // having no counter it is never complete.
    return counter && *counter >= PhaseTarget(phase);
}

void GameEventManager2024::InitializeNormalIngame() {
    // The same condition as the HUD's, so batteries appear only in runs that also show their
    // count.
    if (!ShowTokensHud()) return;
    const Handle<GameObject> standard = GameObject::Find("Spawners/A-Spawners");
    const Handle<GameObject> batteries = Resources::Load<GameObject>(kBatterySpawners);
    if (standard && batteries) Instantiate(batteries, standard->GetTransform());
}

void GameEventManager2024::InitializeIngame() {
    const Handle<GameObject> spawners = GameObject::Find("Spawners");
    // Past this check the phase is a valid index for the phase table. It also comes before the
    // standard spawners are removed, so a run with no phase to play keeps them.
    if (m_gameEventEnded || mCurrentPhase >= PHASES_ENDED || !spawners) return;
    RemoveStandardSpawners(spawners);
    const Phase2024& phase = kPhases2024[static_cast<size_t>(mCurrentPhase)];
    const Handle<GameObject> source = Resources::Load<GameObject>(Concat(kWorldGroupFolder, phase.worldGroup));
    const Handle<GameObject> world = source ? Instantiate(source, spawners->GetTransform()) : nullptr;
    if (phase.raisesWater) GameLogic::ChangeWaterHeight(mWaterHeight);
    // Must come before InitGPS, which makes its markers from the list filled here. A world that
    // failed to load leaves that list empty, and so no markers.
    CheckSpawnerKilled(world);
    InitGPS();
    if (Rozu::_Instance) Rozu::_Instance->StartRoutine(ShowInitialDialog());
}

void GameEventManager2024::RemoveStandardSpawners(const Handle<GameObject>& spawners) {
    const Handle<Transform> standard = spawners->GetTransform()->Find("A-Spawners");
    const Handle<SpawnerManager>& manager = App::spawnerManager();
    if (!standard || !manager) return;
    // The manager has to let go of each spawner, inactive ones included, before the objects are
    // destroyed below, or it would keep entries for things that are gone.
    for (const Handle<Spawner>& spawner : standard->GetComponentsInChildren<Spawner>(Inactive::Include))
        manager->RemoveSpawner(spawner);
    DestroyImmediate(standard->GetGameObject());
}

void GameEventManager2024::CheckSpawnerKilled(const Handle<GameObject>& worldGroup) {
    // Emptied before the early returns, so targets of an earlier run never linger when this world
    // or its group is missing.
    mSpawnersToFind.clear();
    if (!worldGroup) return;
    const Phase2024& phase = kPhases2024[static_cast<size_t>(mCurrentPhase)];
    const Handle<Transform> targets = worldGroup->GetTransform()->Find(phase.targetGroup);
    if (!targets) return;
    for (const Handle<Spawner>& spawner : targets->GetComponentsInChildren<Spawner>(Inactive::Include)) {
        // Kills last across runs: a target felled in an earlier attempt is taken out again, so
        // only the rest can be counted. Names of earlier phases stay in the list too, so spawner
        // names have to differ between the phases' groups.
        if (std::ranges::find(mSpawnersKilled, spawner->Name()) != mSpawnersKilled.end()) {
            if (const Handle<SpawnerManager>& manager = App::spawnerManager()) manager->RemoveSpawner(spawner);
            DestroyImmediate(spawner->GetGameObject());
            continue;
        }
        // Assigned, not added, so this handler replaces one set before.
        spawner->OnSpawnedObjectedKilledEvent = {this, &GameEventManager2024::OnEnemyKilled};
        mSpawnersToFind.push_back(spawner);
    }
}

void GameEventManager2024::InitGPS() {
    mRadars.clear();
    const Ref<Sprite> icon = Resources::Load<Sprite>(kMarkerIcon);
    const Handle<GameObject> marker = Resources::Load<GameObject>(kMarkerTemplate);
    const Handle<GameEventUIManager> root = GameEventUIManager::Instance();
    // The markers hang under the event's HUD root, so that object must have awoken before this
    // runs.
    if (!marker || !root) return;
    for (const Handle<Spawner>& target : mSpawnersToFind) {
        const Handle<UIHudRadar> radar = Instantiate(marker, root->GetTransform())->GetComponent<UIHudRadar>();
        // A skipped marker leaves mRadars shorter than mSpawnersToFind, so the two lists can't be
        // paired by index.
        if (!radar) continue;
        radar->Setup(icon, target->GetTransform());
        mRadars.push_back(radar);
    }
}

// Spread over many frames: it waits for the run to start, brings in the companion, waits until the
// shark is at or below the water's surface, shows the phase's text and, once that dialog is gone,
// turns the markers on. With no dialog template the last wait is skipped and the markers come on
// at once.
Routine GameEventManager2024::ShowInitialDialog() {
    while (!GameStarted) co_await NextFrame();
    SpawnCompanion();
    while (GameLogic::player() && GameLogic::player()->position().y > GameLogic::WaterHeight) co_await NextFrame();
    const std::string text = mCurrentPhase < PHASES_ENDED
                                 ? Localization::instance()->Get(mTidsDialogIngame[static_cast<size_t>(mCurrentPhase)])
                                 : std::string();
    const Handle<DialogView> dialog = OpenDialog(text, nullptr, kTemplateCloseTime);
    while (dialog) co_await NextFrame();
    for (const Handle<UIHudRadar>& radar : mRadars) {
        // Checked again because a marker may have been destroyed during the waits.
        if (radar) radar->GetGameObject()->SetActive(true);
    }
}

void GameEventManager2024::SpawnCompanion() {
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    if (!shark || !Rozu::_Instance) return;
    const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(kCompanion);
    const Handle<Accessory> prefab = item ? ShopManager::GetAccessoryPrefab(item) : nullptr;
    if (!prefab) return;
    const SharkStats& sharks = *Rozu::_Instance->_SharkStats;
    const Vector3 offset = Random::OnUnitSphere() * kCompanionDistance;
    // The offset's depth is dropped in favour of the sharks' own plane, so the companion appears
    // at most 5 units away and often nearer: an offset of (3, 0, 4) puts it 3 units to the side.
    const Vector3 at{shark->position().x + offset.x, shark->position().y + offset.y, sharks.babySharkHomeZ()};
    const Handle<GameObject> companion = SpawnerManager::Spawn(prefab->GetGameObject(), nullptr, at, kIdentity);
    if (!companion) return;
    if (const Handle<Accessory> accessory = companion->GetComponent<Accessory>()) {
        const Accessory::TransformData* placement = accessory->GetTransformData(sharks.currentShark);
        // A placement scale of 1.5 for the current shark with a shark scale of 2 gives 3; with no
        // placement for that shark, 1 takes its place.
        const float scale = (placement ? placement->m_scale : 1) * sharks.sharkScale;
        companion->GetTransform()->SetLocalScale(Vector3(scale, scale, scale));
    }
}

void GameEventManager2024::OnEnemyKilled(Handle<Spawner> spawner, bool onlyCulled) {
    // Only real kills count, and only when the spawner has nothing left alive, so a group of fish
    // is one target and not several.
    if (onlyCulled || !spawner || spawner->numActive() > 0) return;
    int32_t* counter = PhaseCounter(mCurrentPhase);
    if (counter) ++*counter;
    // Tested after the counter is raised, so the kill that takes it from 2 to a target of 3
    // completes the phase.
    const bool complete = counter && PhaseComplete(mCurrentPhase);
    mSpawnersKilled.push_back(spawner->Name());
    if (!complete) return;
    OpenDialog(Localization::instance()->Get("TID_ACHIEVEMENT_COMPLETED"), Action<>(&GameLogic::OnPlayerDeath),
               kCompletedDialogSeconds);
    GUIRoot::Instance()->SetInteractableUI(false);
}

Handle<DialogView> GameEventManager2024::OpenDialog(const std::string& text, Action<> onClose, float secondsToClose) {
    const Handle<GameObject> source = Resources::Load<GameObject>(kDialogTemplate);
    if (!source) return nullptr;
    const Handle<DialogView> dialog = GUIRoot::Instance()->AddToPopupLayer(source)->GetComponent<DialogView>();
    if (!dialog) return nullptr;
    // Any time above -1 replaces the template's own, zero included.
    if (secondsToClose > kTemplateCloseTime) dialog->m_timeToClose = secondsToClose;
    dialog->Setup(Ref<Sprite>(), "", text, false);
    if (onClose) dialog->SetCallback(std::move(onClose));
    return dialog;
}

void GameEventManager2024::OnGameRunEnd() {
    GameEventManager::OnGameRunEnd();
    // Only the event's own runs can move the phase on; a normal run leaves it as it is.
    if (!IsActive() || !GameEventsManagersController::Instance()->IsPlayingGameEvent) return;
    if (mCurrentPhase >= PHASES_ENDED) {
        EndEvent();
        return;
    }
    if (!PhaseComplete(mCurrentPhase)) return;
    // The cost is read before the phase number rises, so the completed phase is the one paid for.
    // Surplus carries over: 11 held with a cost of 9 leaves 2 towards the next.
    mCurrentBatteries -= mBatteriesNeeded[static_cast<size_t>(mCurrentPhase)];
    ++mCurrentPhase;
    // Reports the phase just entered: completing 2040 sends the name of 2070.
    if (mCurrentPhase < PHASES_ENDED) OnChangeState(GetTrackingYear(), "");
    mMustOpenPopup = true;
    if (mCurrentPhase == PHASES_ENDED) EndEvent();
}

void GameEventManager2024::EndEvent() {
    // Only a locked prize becomes ready, so a repeated call, as in a run played after the end,
    // can't reopen one already claimed.
    if (!mRewards.empty() && mRewards[0]->mState == Reward::EState::Locked) mRewards[0]->mState = Reward::EState::Ready;
    m_gameEventEnded = true;
    mCurrentBatteries = 0;
}
