#pragma once

#include <algorithm>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Application.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Setting.h"
#include "engine/ui/Label.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "ui/framework/PopupManager.h"

/// What the scenarios of the login and the cloud save share.
namespace Login {

namespace Servers = standins::Servers;

inline int& Coins() { return Rozu::_Instance->_SharkStats->Currency; }

/// Whether the topmost popup shows a text that holds these words.
inline bool PopupSays(std::string_view words) {
    const Handle<UIPopup> popup = PopupManager::Instance()->GetCurrentPopup();
    return popup && std::ranges::any_of(popup->GetComponentsInChildren<Label>(), [words](const Handle<Label>& label) {
               return label->GetText().find(words) != std::string::npos;
           });
}

inline void WaitForPopup(Game& game, std::string_view words) {
    game.WaitUntil(words, [words] { return PopupSays(words); });
    RunSeconds(0.5);
}

inline void ExpectQuitBy(std::string_view button) {
    EXPECT_FALSE(Application::IsQuitRequested());
    UiInput::Tap(button);
    EXPECT_TRUE(RunUntil(&Application::IsQuitRequested, 1));
}

/// Lets real time pass, a second for each frame.
inline void SkipSeconds(int seconds) {
    for (int second = 0; second < seconds; ++second) {
        Clock::Advance(1);
        RunFrames();
    }
}

/// An earlier session, which leaves a save with so many coins on the device and in the cloud.
inline void PlayedBefore(int coins) {
    Game::Session([coins] {
        Game game;
        game.GoToTitle();
        Coins() = coins;
        Rozu::SaveGame();
        RunSeconds(0.5);
        SkipSeconds(31);  // in case it had to wait for another upload
    });
}

inline std::filesystem::path ServersFolder() { return Paths::Data() / "standins"; }

}  // namespace Login
