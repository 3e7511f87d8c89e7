#pragma once

#include "regional/duel/PVPUIManager.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPVPMatching.h"
#include "regional/duel/QRVPvpSharkConfig.h"
#include "run/state/GameLogic.h"
#include "standins/servers/DuelServer.h"
#include "support/Game.h"

/// On the main menu with mako, until the duel's profile and configuration are in hand.
inline void PrepareDuel(Game& game) {
    game.ChooseShark(SharkType::mako);
    QRV::QRVPVPManager& duel = *QRV::QRVPVPManager::Instance();
    duel.StartRoutine(duel.PrepareDataThenOpenPVPMenu());
    game.WaitUntil("the duel's data", [&duel] { return duel.IsAllPrepareTaskSuccessed(); });
}

/// A mako duel against the bot, whose run ends as told: matched, played for `score` and uploaded, as the way back
/// from a duel run does, with the result screen not yet open.
inline void PlayDuelAgainstTheBot(Game& game, bool gems, int score, standins::DuelServer::BotRun run, int botScore) {
    standins::DuelServer::SetBotRun(run, botScore);
    const Handle<QRV::QRVPVPMatching> matching = GameObject::Create("Matching")->AddComponent<QRV::QRVPVPMatching>();
    bool found = false;
    const auto config = QRV::QRVPVPManager::Instance()->GetSharkConfig(SharkType::mako);
    matching->startMatchingRequest(gems, config->sharkClass(), SharkType::mako,
                                   {matching, [&found](const auto&, const auto&) { found = true; }}, {}, 0, 0, -1);
    game.WaitUntil("a match", [&found] { return found; });
    GameLogic::SetPlayerScore(score);
    bool uploaded = false;
    QRV::PVPUIManager::Instance()->checkResultPopup({matching, [&uploaded] { uploaded = true; }});
    game.WaitUntil("the upload", [&uploaded] { return uploaded; });
    Destroy(matching->GetGameObject());
}
