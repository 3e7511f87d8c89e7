/*
 * Answers the yes-or-no questions that decide whether a game-event script may move on. Some
 * conditions listen on the GameTriggersManager bus and remember that their message came, while
 * others read the player, the shark's stats or the event manager whenever they are asked. The
 * accessory check is settled once, in SetParameters. Conditions are built without arguments, so
 * script values arrive afterwards through SetParameters.
 */
#include "liveops/gameevents/GameConditions.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Text.h"
#include "foundation/utilities/TarvoUtilitiesClasses.h"
#include "liveops/gameevents/GameEventsManager2023.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/gameevents/GameTrigger.h"
#include "liveops/gameevents/GameTriggersManager.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "shop/inventory/InventoryManager.h"

CREATABLE_BY_NAME(GameCondition, "GameCondition");
CREATABLE_BY_NAME(GameConditionGameStarted, "GameConditionGameStarted");
CREATABLE_BY_NAME(GameConditionKilledEnemy, "GameConditionKilledEnemy");
CREATABLE_BY_NAME(GameConditionSavedFriend, "GameConditionSavedFriend");
CREATABLE_BY_NAME(GameConditionCheckSegment, "GameConditionCheckSegment");
CREATABLE_BY_NAME(GameConditionCheckGoalReached, "GameConditionCheckGoalReached");
CREATABLE_BY_NAME(GameConditionPlayerJumpHeight, "GameConditionPlayerJumpHeight");
CREATABLE_BY_NAME(GameConditionPlayerUnderWater, "GameConditionPlayerUnderWater");
CREATABLE_BY_NAME(GameConditionPlayerHasAccessoryAttached, "GameConditionPlayerHasAccessoryAttached");
CREATABLE_BY_NAME(GameConditionIsPlayerVevararaAndPlayingUltimate, "GameConditionIsPlayerVevararaAndPlayingUltimate");
CREATABLE_BY_NAME(GameConditionIsPlayingGameEvent, "GameConditionIsPlayingGameEvent");

namespace {

// Null when no event is current or when it is of another type; the conditions that keep this
// result then never hold.
Ref<GameEventsManager2023> CurrentScriptedEvent() {
    return GameEventsManagersController::Instance()->GameEventManager.As<GameEventsManager2023>();
}

/// The shark's height above the origin of the sea, or nothing outside a run.
std::optional<float> PlayerHeight() {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    return player ? std::optional(player->position().y) : std::nullopt;
}

}  // namespace

GameConditionListening::GameConditionListening(std::string_view message) : m_message(message) {
    // The bus is given this object itself, so the listener has to be removed before the object
    // dies; the destructor sees to that.
    GameTriggersManager::Instance()->AddListener(m_message, this);
}

GameConditionListening::~GameConditionListening() { Destroy(); }

void GameConditionListening::Destroy() {
    // Destroy may be called by the owner and runs again from the destructor; the exchange lets
    // only the first call remove the listener.
    if (!std::exchange(m_listening, false)) return;
    GameTriggersManager::Instance()->RemoveListener(m_message, this);
}

void GameConditionListening::OnBroadcastMessage(std::string_view eventName, const std::vector<Argument>& data) {
    if (eventName != m_message) return;
    // With no match text the message alone is enough. m_heard is never cleared, so the condition
    // stays true after one hit.
    if (!m_match) {
        m_heard = true;
        return;
    }
    try {
        if (!data.empty() && data[0].As<std::string>() == *m_match) m_heard = true;
    } catch (const std::exception&) {
        // A datum that is no text matches nothing.
    }
}

GameConditionGameStarted::GameConditionGameStarted() : GameConditionListening(GameTriggersManager::EVENT_START_GAME) {}

bool GameConditionGameStarted::IsConditionCompleted() const {
    const std::optional<float> height = PlayerHeight();
    // The start message is remembered but the height is read live, so both must be true at the
    // moment of asking. A shark exactly at the water line counts as in the water.
    return GameConditionListening::IsConditionCompleted() && height && *height <= GameLogic::WaterHeight;
}

GameConditionKilledEnemy::GameConditionKilledEnemy() : GameConditionListening(GameTriggersManager::EVENT_KILLED_ENEMY) {
    // Having a match text from the start keeps the base class from accepting the message whatever
    // its datum, even if SetParameters is never called.
    m_match = std::string();
}

void GameConditionKilledEnemy::SetParameters(const std::vector<Value>& parameters) {
    m_match = GameTriggerParameters::String(parameters, 0);
}

GameConditionSavedFriend::GameConditionSavedFriend() : GameConditionListening(GameTriggersManager::EVENT_SAVED_FRIEND) {
    m_match = std::string();
}

void GameConditionSavedFriend::SetParameters(const std::vector<Value>& parameters) {
    m_match = GameTriggerParameters::String(parameters, 0);
}

// The manager is looked up once, here; a condition built before the scripted event is current
// keeps null.
GameConditionCheckSegment::GameConditionCheckSegment() : m_gameEventManager(CurrentScriptedEvent()) {}

bool GameConditionCheckSegment::IsConditionCompleted() const {
    return m_gameEventManager && m_gameEventManager->mSegmentIndex == m_segmentIndex;
}

void GameConditionCheckSegment::SetParameters(const std::vector<Value>& parameters) {
    m_segmentIndex = GameTriggerParameters::Int(parameters, 0);
}

GameConditionCheckGoalReached::GameConditionCheckGoalReached() : m_gameEventManager(CurrentScriptedEvent()) {}

bool GameConditionCheckGoalReached::IsConditionCompleted() const {
    if (!m_gameEventManager) return false;
    const GameEventsManager2023& event = *m_gameEventManager;
    // Points are a running total over all segments. With 100 points per segment and segment index
    // 2, the goal is 100 * 3 = 300. Widening to 64 bits before multiplying keeps a large product
    // from overflowing.
    return static_cast<int64_t>(event.TotalEventPointsCollected) >=
           static_cast<int64_t>(event.EventPointsPerSegment) * (event.mSegmentIndex + 1);
}

bool GameConditionPlayerJumpHeight::IsConditionCompleted() const {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    const Ref<SharkStats>& stats = App::sharkStats();
    // Height gained by dropping in from the sky or through a portal is no leap, so it is not
    // counted.
    if (!player || !stats || player->IsFallingFromSky || player->IsFallingFromSkyByPortal) return false;
    // The required height grows with the shark's speed. For m_height 30, a shark of speed 7.5 must
    // reach 30 and one of speed 15 must reach 60.
    return player->position().y >= static_cast<float>(m_height) * stats->sharkSpeed / BaseSpeed;
}

void GameConditionPlayerJumpHeight::SetParameters(const std::vector<Value>& parameters) {
    m_height = GameTriggerParameters::Int(parameters, 0);
}

bool GameConditionPlayerUnderWater::IsConditionCompleted() const {
    const std::optional<float> height = PlayerHeight();
    // Strictly below the line, unlike the game-started check: a shark exactly at WaterHeight is
    // not under water.
    return height && *height < GameLogic::WaterHeight;
}

void GameConditionPlayerHasAccessoryAttached::SetParameters(const std::vector<Value>& parameters) {
    const Ref<InventoryManager> inventory = Rozu::_Instance ? Rozu::_Instance->_InventoryManager : nullptr;
    // Starts from true when there is an inventory, and the first item that is not equipped turns
    // it false; without an inventory the condition cannot hold.
    m_attached = inventory != nullptr;
    for (const std::string_view item : Text::Split(GameTriggerParameters::String(parameters, 0), ',')) {
        if (!inventory || !inventory->IsEquipped(item)) {
            m_attached = false;
            return;
        }
    }
}

bool GameConditionIsPlayerVevararaAndPlayingUltimate::IsConditionCompleted() const {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    const Ref<SharkStats>& stats = App::sharkStats();
    const bool evolved = stats && stats->currentShark == SharkType::vevararaEvolved;
    // The result is negated, so the condition also holds with no player, no stats or another
    // shark. It fails only when all three parts are true.
    return !(player && evolved && player->IsUltimateAbilityPlaying());
}

bool GameConditionIsPlayingGameEvent::IsConditionCompleted() const {
    return GameEventsManagersController::Instance()->IsPlayingGameEvent;
}
