/*
 * Carries out the steps that a game-event script asks for. GetParameters copies positional
 * configuration values into fields and DoGameAction later hands them to a manager, so the
 * parameters must be read first or the field defaults are used. Apart from the dialog, which may
 * wait, the actions make their call at once.
 */
#include "liveops/gameevents/GameActions.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "foundation/utilities/TarvoUtilitiesClasses.h"
#include "liveops/gameevents/DAZ2023SpawnersController.h"
#include "liveops/gameevents/GameEventsManager2023.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/gameevents/GameTriggersManager.h"
#include "ui/framework/PopupManager.h"

// The quoted name is the key an action is created by, so changing one breaks the scripts that use
// it.
CREATABLE_BY_NAME(GameActionActivateGameEvent, "GameActionActivateGameEvent");
CREATABLE_BY_NAME(GameActionActivateGainEventPoints, "GameActionActivateGainEventPoints");
CREATABLE_BY_NAME(GameActionActivateSpawner, "GameActionActivateSpawner");
CREATABLE_BY_NAME(GameActionSendMetricsActivateState, "GameActionSendMetricsActivateState");
CREATABLE_BY_NAME(GameActionShowDialog, "GameActionShowDialog");
CREATABLE_BY_NAME(GameActionShowMission, "GameActionShowMission");
CREATABLE_BY_NAME(GameActionUnlockReward, "GameActionUnlockReward");

namespace Params = GameTriggerParameters;

void GameActionActivateGameEvent::DoGameAction() {
    if (!m_sku.empty()) GameTriggersManager::Instance()->ActivateGameEvent(m_sku);
}

void GameActionActivateGameEvent::GetParameters(const ValueList& parameters) { m_sku = Params::String(parameters, 0); }

void GameActionActivateGainEventPoints::DoGameAction() {
    GameEventsManagersController::Instance()->SetCanGetEventPoints(m_activate);
}

void GameActionActivateGainEventPoints::GetParameters(const ValueList& parameters) {
    // With no parameter the action turns earning on; a script has to pass false to stop it.
    m_activate = Params::Bool(parameters, 0, true);
}

void GameActionActivateSpawner::DoGameAction() {
    if (const Handle<DAZ2023SpawnersController> spawners = DAZ2023SpawnersController::Instance())
        spawners->ActivateSpawner(m_sku);
}

void GameActionActivateSpawner::GetParameters(const ValueList& parameters) {
    // A missing or non-text first value leaves m_sku unset, and the spawners controller then
    // receives nullopt rather than some default name.
    if (!parameters.empty() && parameters[0].IsString()) m_sku = parameters[0].AsString();
}

void GameActionSendMetricsActivateState::DoGameAction() {
    // The cast gives null when another kind of manager is current, and the step is then not
    // reported.
    const auto scripted = GameEventsManagersController::Instance()->GameEventManager.As<GameEventsManager2023>();
    if (scripted) scripted->OnNewStateActivated(m_stepName, m_actionName);
}

void GameActionSendMetricsActivateState::GetParameters(const ValueList& parameters) {
    m_stepName = Params::String(parameters, 0);
    m_actionName = Params::String(parameters, 1);
}

void GameActionShowDialog::DoGameAction() {
    if (m_delay > 0) {
        Rozu::Wait(m_delay, {Keep(this), [this] { Open(); }});  // the trigger may be gone by then
    } else {
        Open();
    }
}

void GameActionShowDialog::Open() {
    if (App::paused()) {
        // A dialog that falls due during a pause is tried again after 0.5 seconds, and again for
        // as long as the pause lasts, so it is postponed and not lost.
        Rozu::Wait(kPausedRetrySeconds, {Keep(this), [this] { Open(); }});
        return;
    }
    PopupManager::Instance()->OpenDialog(m_spritePath, m_titleKey, m_textKey, m_isEnemy, m_callbackName);
}

void GameActionShowDialog::GetParameters(const ValueList& parameters) {
    // The positions are the contract with the scripts: a new parameter belongs at the end, or
    // existing scripts would fill the wrong fields.
    m_spritePath = Params::String(parameters, 0);
    m_titleKey = Params::String(parameters, 1);
    m_textKey = Params::String(parameters, 2);
    m_delay = Params::Float(parameters, 3);
    m_isEnemy = Params::Bool(parameters, 4);
    m_callbackName = Params::String(parameters, 5);
}

void GameActionShowMission::DoGameAction() {
    std::vector<Argument> data;
    // Each parameter is sent on as text, in script order; an empty list still broadcasts the
    // message, with no data.
    for (size_t index = 0; index < m_parameters.size(); ++index) data.emplace_back(Params::String(m_parameters, index));
    GameTriggersManager::Instance()->BroadCast(GameTriggersManager::EVENT_SHOWMISSION_TEXT, data);
}

void GameActionShowMission::GetParameters(const ValueList& parameters) { m_parameters = parameters; }

void GameActionUnlockReward::DoGameAction() { GameEventsManagersController::Instance()->UnlockReward(m_rewardIndex); }

void GameActionUnlockReward::GetParameters(const ValueList& parameters) { m_rewardIndex = Params::Int(parameters, 0); }
