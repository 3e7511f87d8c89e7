#pragma once

#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "regional/duel/PVPUIManager.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPVPMatching.h"
#include "regional/duel/QRVPvpSharkConfig.h"
#include "run/state/GameLogic.h"
#include "save/PersistenceData.h"
#include "save/PersistenceManager.h"
#include "standins/servers/DuelServer.h"
#include "support/Game.h"

/// On the main menu with mako, until the duel's profile and configuration are in hand.
inline void PrepareDuel(Game& game) {
    game.ChooseShark(SharkType::mako);
    QRV::QRVPVPManager& duel = *QRV::QRVPVPManager::Instance();
    duel.StartRoutine(duel.PrepareDataThenOpenPVPMenu());
    game.WaitUntil("the duel's data", [&duel] { return duel.IsAllPrepareTaskSuccessed(); });
}

/// A duel against the bot, whose run ends as told: matched, played for `score` and uploaded, as the way back from a
/// duel run does, with the result screen not yet open.
inline void PlayDuelAgainstTheBot(Game& game, bool gems, int score, standins::DuelServer::BotRun run, int botScore,
                                  SharkType shark = SharkType::mako) {
    standins::DuelServer::SetBotRun(run, botScore);
    const Handle<QRV::QRVPVPMatching> matching = GameObject::Create("Matching")->AddComponent<QRV::QRVPVPMatching>();
    bool found = false;
    const auto config = QRV::QRVPVPManager::Instance()->GetSharkConfig(shark);
    matching->startMatchingRequest(gems, config->sharkClass(), shark,
                                   {matching, [&found](const auto&, const auto&) { found = true; }}, {}, 0, 0, -1);
    game.WaitUntil("a match", [&found] { return found; });
    GameLogic::SetPlayerScore(score);
    bool uploaded = false;
    QRV::PVPUIManager::Instance()->checkResultPopup({matching, [&uploaded] { uploaded = true; }});
    game.WaitUntil("the upload", [&uploaded] { return uploaded; });
    Destroy(matching->GetGameObject());
}

/// What all of a player's runs with one shark came to.
struct SwumWith {
    SharkType shark;
    int seconds;
    int64_t score;
};

/// A save file as the game uploads it, with the player's duel id and his runs: `runs` of them, with the sharks given.
inline Bytes SaveOfRuns(const std::string& duelId, int runs, const std::vector<SwumWith>& swum,
                        const std::string& keyedFor = PersistenceManager::LOCAL_USER_ID) {
    const Ref<PersistenceData> save = New<PersistenceData>(keyedFor);
    save->SetItem(QRV::QRVPVPManager::pvpLocalSavedIDStr, duelId);
    save->SetItem("TarvoAnalytics.GameLoopCount", runs);
    int seconds = 0;
    for (const SwumWith& shark : swum) {
        const std::string figures = Format("TarvoAnalytics.Shark[{0}].", static_cast<int>(shark.shark));
        save->SetItem(figures + "Time", shark.seconds);
        save->SetItem(figures + "Score", std::to_string(shark.score));  // as the save writes numbers of 64 bits
        seconds += shark.seconds;
    }
    save->SetItem("TarvoAnalytics.TimeTotal", seconds);
    return save->ExportToBinay(true);
}
