/*
 * Keeps the one event manager in use and hands the game's calls on to it. Saved progress can come
 * before or after the manager: Load gives it to an existing manager or parks it in
 * m_persistenceData, and InitGameEventManager passes the parked data on to an enabled manager it
 * has made. In both cases ReadPersistence runs here only when mRemoteConfigLoaded is set;
 * otherwise the data lies in the manager's mPersistenceData. Replacing a manager first folds its
 * progress into the parked data.
 */
#include "liveops/gameevents/GameEventsManagersController.h"

#include "app/config/NestedDictionary.h"
#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "foundation/events/ListEventListener.h"
#include "foundation/logging/ZQ.h"
#include "foundation/utilities/TarvoUtilitiesClasses.h"
#include "liveops/gameevents/GameEventManager.h"
#include "liveops/liveevents/LiveEvent.h"

namespace {

/// Missions count nothing during a yearly game event.
[[maybe_unused]] const bool kMutesTheListeners =
    (Tarvo::SetListenerListsMutedWhen([] { return GameEventsManagersController::Instance()->IsPlayingGameEvent; }),
     true);

std::string ClassNameIn(const Value& config) {
    const Value* name = config.Find("GameEventClass");
    return name && name->IsString() ? name->AsString() : std::string();
}

/// The kept data with the entries of what the outgoing manager would save now, so that a manager made again by a
/// later application of the live events starts from the progress of this session, not from that of the start-up.
Value WithProgressOf(const Value& kept, const Ref<GameEventManager>& manager) {
    const Value progress = manager ? manager->Save() : Value();
    // No manager, or one that saves nothing, leaves the kept data as it is.
    if (!progress.IsMap()) return kept;
    // A copy is filled, because Set writes through to a shared map and would otherwise change the
    // kept data itself.
    const Value merged = kept.IsMap() ? kept.Clone() : Value::NewMap();
    // Entries are replaced by key: kept events A and B with progress for B give the old A and the
    // new B.
    for (const auto& [key, entry] : progress.AsMap()) merged.Set(key, entry);
    return merged;
}

}  // namespace

Ref<GameEventsManagersController> GameEventsManagersController::Instance() {
    static const Ref<GameEventsManagersController> controller = New<GameEventsManagersController>();
    return controller;
}

void GameEventsManagersController::InitGameEventManager(const Value& config, const Ref<Tarvo::LiveEvent>& liveEvent) {
    const std::string className = ClassNameIn(config);
    if (className.empty()) {
        ZQ::LiveEvents.Log("Game event: a configuration names no \"GameEventClass\"");
        // Only the flag changes here; a manager made earlier stays in place.
        Enabled = false;
        return;
    }
    // Has to come before the assignment below, which lets go of the outgoing manager and with it
    // the progress not yet folded in.
    if (GameEventManager) m_persistenceData = WithProgressOf(m_persistenceData, GameEventManager);
    // The leading :: picks the type, since the member of the same name hides it. An object of
    // another type is caught by the null check.
    GameEventManager = Tarvo::TarvoUtilities::GetInstance(className).As<::GameEventManager>();
    if (!GameEventManager) {
        ZQ::LiveEvents.Log(Concat("Game event: no manager class '", className, "'"));
        return;
    }
    // Goes before the saved data is read, since the saved states need the lists built from the
    // configuration.
    GameEventManager->InitGameEvent(config, liveEvent);
    Enabled = GameEventManager->Enabled();
    if (Enabled && !m_persistenceData.IsNull()) {
        GameEventManager->mPersistenceData = m_persistenceData;
        if (GameEventManager->mRemoteConfigLoaded) GameEventManager->ReadPersistence();
    }
}

Value GameEventsManagersController::Save() const { return GameEventManager ? GameEventManager->Save() : Value(); }

void GameEventsManagersController::Load(const Value& progress) {
    if (GameEventManager) {
        // m_persistenceData is left alone here; what this manager saves is merged over it before
        // the next manager is made.
        GameEventManager->mPersistenceData = progress;
        if (GameEventManager->mRemoteConfigLoaded) GameEventManager->ReadPersistence();
    } else {
        m_persistenceData = progress;
    }
}

bool GameEventsManagersController::IsActive() const { return GameEventManager && GameEventManager->IsActive(); }

TimeSpan GameEventsManagersController::GetTimeLeft() const {
    return GameEventManager ? GameEventManager->GetTimeLeft() : TimeSpan::Zero();
}

Ref<Sprite> GameEventsManagersController::GetEventIcon() const {
    return GameEventManager ? GameEventManager->GetEventIcon() : nullptr;
}

std::string GameEventsManagersController::GetLocalizedTitle() const {
    return GameEventManager ? GameEventManager->GetLocalizedTitle() : std::string();
}

std::string GameEventsManagersController::GetEventPointPrefabName() const {
    // Before :: only types and namespaces are looked up, so the fallback's GameEventManager means
    // the class and not the member.
    return GameEventManager ? GameEventManager->GetEventPointPrefabName()
                            : std::string(GameEventManager::kDefaultEventPointPrefab);
}

bool GameEventsManagersController::ShowTokensHud() const {
    return GameEventManager && GameEventManager->ShowTokensHud();
}

bool GameEventsManagersController::CanGetEventPoints() const {
    return GameEventManager && GameEventManager->CanGetEventPoints;
}

void GameEventsManagersController::SetCanGetEventPoints(bool value) {
    // Without a manager the value is dropped, not kept for a later one.
    if (GameEventManager) GameEventManager->CanGetEventPoints = value;
}

void GameEventsManagersController::UnlockReward(int32_t rewardIndex) {
    if (GameEventManager) GameEventManager->UnlockReward(rewardIndex);
}

void GameEventsManagersController::OnGameRunEnd() {
    if (GameEventManager) GameEventManager->OnGameRunEnd();
}

float GameEventsManagersController::GetProgress() const {
    return GameEventManager ? GameEventManager->GetProgress() : 0;
}

float GameEventsManagersController::GetBarProgress() const {
    return GameEventManager ? GameEventManager->GetBarProgress() : 0;
}

bool GameEventsManagersController::TryDisplayGreenGameJam() {
    return GameEventManager && GameEventManager->TryDisplayGreenGameJam();
}

void GameEventsManagersController::OpenPopupGreenGameJam() {
    if (GameEventManager) GameEventManager->OpenPopupGreenGameJam();
}

void GameEventsManagersController::OnGameRunStart() {
    if (GameEventManager) GameEventManager->OnGameRunStart();
}

std::string GameEventsManagersController::WorldToLoad() const {
    return GameEventManager ? GameEventManager->WorldToLoad.value_or(std::string()) : std::string();
}

std::optional<std::vector<std::string>> GameEventsManagersController::GetGameEventHUD() const {
    // No manager gives no value, which a caller can tell apart from an empty list.
    return GameEventManager ? GameEventManager->GetGameEventHUD() : std::nullopt;
}

void GameEventsManagersController::SetGameStarted() {
    if (GameEventManager) GameEventManager->GameStarted = true;
}

TarvoAnalytics::CURRENCY_SOURCES GameEventsManagersController::GetCurrencyResource() const {
    // The jam's source is also the answer without a manager, so it does not show that an event is
    // on.
    return GameEventManager ? GameEventManager->GetCurrencyResource() : TarvoAnalytics::CURRENCY_SOURCES::daz23_mode;
}

bool GameEventsManagersController::UseVacuum() const { return GameEventManager && GameEventManager->UseVaccum(); }

bool GameEventsManagersController::ShowTips() const { return GameEventManager && GameEventManager->ShowTips(); }

bool GameEventsManagersController::CheckSpawnersPercentage() const {
    return GameEventManager && GameEventManager->CheckSpawnersPercentage();
}

bool GameEventsManagersController::IsPlayButtonAvilable() const {
    return GameEventManager && GameEventManager->IsPlayButtonAvailable();
}

bool GameEventsManagersController::HasToUpdateWaterHeight() const {
    return GameEventManager && GameEventManager->HasToUpdateWaterHeight();
}

std::optional<std::string> GameEventsManagersController::Link() const {
    return GameEventManager ? GameEventManager->Link : std::nullopt;
}

bool GameEventsManagersController::CanGainDAZCoins() const {
    return GameEventManager && GameEventManager->CanGainDAZCoins();
}

void GameEventsManagersController::InitializeNormalIngame() {
    if (GameEventManager) GameEventManager->InitializeNormalIngame();
}

bool GameEventsManagersController::CanUseEquipment() const {
    // False without a manager as well, so a false answer alone does not mean that an event forbids
    // equipment.
    return GameEventManager && GameEventManager->CanUseEquipment;
}

bool GameEventsManagersController::HideLeftPanel() const { return GameEventManager && GameEventManager->HideLeftPanel; }

bool GameEventsManagersController::IsDAZ() const {
    // Looks for a part of the name, in exact case: "daz23_mode" counts, "halloween" does not.
    return GameEventManager && GameEventManager->GameMode.find("daz") != std::string::npos;
}
