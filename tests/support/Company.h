#pragma once

#include "app/boot/Rozu.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/jam/Popup_GGJamRewards.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"
#include "sharks/abilities/LightningController.h"
#include "sharks/abilities/LightningRainAbility.h"
#include "sharks/companions/BabyShark.h"
#include "support/Game.h"
#include "support/UiInput.h"
#include "ui/framework/PopupManager.h"

/// What the benches bring into a run beside the shark: a baby reef shark, and the lightning rain, a shark's own power,
/// striking about the shark for as long as the run lasts. And the jam's run on the mangrove coast, the event that every
/// player may play from the first return to the main menu.
namespace Company {

inline constexpr Vector3 kBabyFrom{2, 2, 0};  // where the baby joins the shark

inline void BringABabyAndAPower() {
    const Vector3 shark = GameLogic::player()->position();
    SpawnerManager::Spawn(Resources::Load<GameObject>("Prefabs/Accessories/PF_BabyReef"), nullptr, shark + kBabyFrom,
                          kIdentity);
    const Handle<GameObject> rain = GameObject::Create("LightningRain");
    rain->GetTransform()->SetPosition(shark);
    const Handle<LightningRainAbility> power = rain->AddComponent<LightningRainAbility>();
    power->m_lightningPrefab = Resources::Load<LightningController>("Effects/Lightning/Bolt");
    power->m_duration = kInfinity;
    RunFrames(1);
    power->OnActivateAbility();
}

inline bool IsAlong() { return FindComponent<BabyShark>() && FindComponent<LightningRainAbility>(); }

inline bool IsInTheJam() {
    return GameEventsManagersController::Instance()->IsPlayingGameEvent && Scenes::Find("World_Mangrove");
}

/// From the main menu, by the jam's button and its road, into its run.
inline void PlayTheJam(Game& game) {
    game.AnswerPopups();
    game.WaitUntil("the jam's button", [] { return UiInput::Find("BtnGameEvent") != nullptr; });
    game.Tap("BtnGameEvent");
    game.WaitUntil("the jam's road",
                   [] { return static_cast<bool>(PopupManager::Instance()->GetCurrentPopup<Popup_GGJamRewards>()); });
    RunSeconds(1);
    game.Tap("BtnPlay");
    game.WaitFor(Game::State::InGame);
    game.AnswerPopups();
}

/// A shark that has died in the jam plays it again; its company is the caller's to bring.
inline bool StartTheJamAnewIfDead(Game& game) {
    if (!GameLogic::player()->isDead()) {
        game.AnswerPopups();
        return false;
    }
    const SharkType shark = GameLogic::player()->SharkType;
    game.WaitUntil("the menu after a death", [&game] {
        game.AnswerPopups();
        return Rozu::_FlowManager->State == Game::State::InFrontEnd;
    });
    game.ChooseShark(shark);  // the menu may show off another shark after a run
    PlayTheJam(game);
    return true;
}

}  // namespace Company
