/*
 * Damages each copy of the local save and checks that the game announces it, writes over nothing
 * and quits only when the player turns down a new game. Two sessions produce the copies, the test
 * alters them between sessions, and a third session meets the damage.
 */
#include <gmock/gmock.h>

#include <map>

#include "app/boot/Rozu.h"
#include "engine/core/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Label.h"
#include "regional/shell/announcement/AnnouncementUIView.h"
#include "save/PersistenceManager.h"
#include "save/PersistenceUtils.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/Popup_Message.h"

namespace {

using Copies = std::map<std::string, Bytes>;

// Keyed by full path, so the test can write each copy back to where it was read.
Copies ReadCopies() {
    Copies copies;
    for (const char* suffix : {"", ".temp", ".backup"}) {
        const std::string path = PersistenceUtils::GetSavePath(PersistenceManager::LOCAL_USER_ID) + suffix;
        copies[path] = Files::Read(path);
    }
    return copies;
}

void PlayAndSave() {
    Game game;
    game.GoToTitle();
    Rozu::SaveGame();
    RunSeconds(1);
}

TEST(Scenario, ASaveWithEveryCopyDamagedIsAnnouncedAndLeftAlone) {
    Game::Session(PlayAndSave);
    Game::Session(PlayAndSave);                               // the backup is made when a save loads
    std::filesystem::remove_all(Paths::Data() / "standins");  // or the server's copy would mend it
    for (auto [path, bytes] : ReadCopies()) {
        // XOR with 0x55 always changes the byte, for example 0x00 to 0x55. For an empty copy at()
        // throws, so it cannot pass as a damaged one.
        bytes.at(bytes.size() / 2) ^= 0x55;
        Files::Write(path, bytes);
    }
    const Copies damaged = ReadCopies();

    Game::Session([] {
        ExpectError("MD5 Checksum Failed");
        ExpectError("File Corrupted!");
        Game game;
        game.WaitUntil("the announcement", [] { return static_cast<bool>(FindComponent<AnnouncementUIView>()); });
        RunSeconds(30);
        game.Screenshot("corrupt-save");
        EXPECT_THAT(FindComponent<announcement>()->tclab2_lab->GetText(), testing::HasSubstr("本地数据出现异常"));
        EXPECT_THAT(FindComponent<announcement>()->tclab2_lab->GetText(), testing::HasSubstr(".sav</color>"));
        EXPECT_FALSE(MenuManager::Instance()->GetCurrentMenu());

        EXPECT_FALSE(UiInput::CanReach("CloseButton"));
        // Escape, a pause and an explicit save must neither quit the game nor, as the last check
        // shows, touch the files.
        UiInput::Press(Key::Escape);
        Application::SetPaused(true);
        Application::SetPaused(false);
        Rozu::SaveGame();
        RunSeconds(1);
        EXPECT_FALSE(Application::IsQuitRequested());
        game.Tap("ActionButton");
        game.WaitUntil("the offer of a new game", [] { return static_cast<bool>(FindComponent<Popup_Message>()); });
        RunSeconds(1);
        EXPECT_FALSE(Application::IsQuitRequested());
        // Only now, with the offer of a new game open, does Escape quit.
        UiInput::Press(Key::Escape);
        EXPECT_TRUE(RunUntil(Application::IsQuitRequested));
    });
    EXPECT_TRUE(ReadCopies() == damaged);
}

}  // namespace
