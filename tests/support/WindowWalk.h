#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sharks/SharkType.h"
#include "support/Game.h"
#include "ui/framework/EMenuType.h"

struct WindowShape {
    int width, height;
};

/// A small window, a squarish one, an upright one, the usual one and two wide ones.
inline constexpr WindowShape kShapes[] = {{640, 480}, {900, 700}, {500, 700}, {1280, 720}, {2560, 1080}, {3840, 1080}};
inline constexpr WindowShape kUsual{1280, 720};
inline constexpr double kSettleSeconds = 0.4;

/// A file name for a picture of a screen that is described by its path.
std::string PictureName(std::string description);

/// Who meets the screens: a new player, or one who has come back after weeks of play and has opened every feature.
enum class Player { Newcomer, Veteran };

inline constexpr int kVeteransCoins = 170'544;
inline constexpr int kVeteransGems = 15'015;  // five digits, as wide as a balance of gems gets
/// The veteran's sharks: the first ones, whose features open the duels, the event modes, the shark home and the
/// expeditions, and the hammerhead's evolution, which the main menu offers a button for.
inline constexpr SharkType kVeteransSharks[] = {SharkType::reef, SharkType::mako, SharkType::hammerhead,
                                                SharkType::hammerheadEvolved, SharkType::tiger};

/// In a session before this process's game: the veteran's sharks and balances, saved as a player's are. The veteran
/// comes back to the main menu with the hammerhead.
GameOptions Arrive(Player player);

/// Turns the wheel, over the middle of each scroll view of the screen in front whose content outgrows its view, as far
/// as the content goes: one line for each view that does not move.
std::vector<std::string> TurnTheWheelOverEachScrollView();

/// Reshapes the window round the screen that is up, and looks at it in each shape.
class WindowWalk : public testing::Test {
protected:
    explicit WindowWalk(Player player) : game(Arrive(player)), m_player(player) {}

    void ExpectWholeAndReadable(const std::string& screen);
    /// Looks at the screen and at every popup that its buttons open.
    void ExploreInEveryShape();
    /// Taps the main menu's button that opens a menu, and waits until that menu is up and done asking.
    void OpenFromTheMainMenu(const char* button, EMenuType menu);
    /// The same for an offer button, bringing the offers' next page while it waits for its turn.
    void OpenOfferFromTheMainMenu(const char* button, EMenuType menu);

    /// The next look also keeps its pictures, under that name, where the game's screenshots go.
    void Photograph(std::string name) { m_pictures = std::move(name); }
    /// The next look waits in each shape until this holds, for a screen that changes by itself.
    void WaitEachTimeFor(std::function<bool()> steady) { m_steady = std::move(steady); }

    Game game;

private:
    Player m_player;
    std::string m_pictures;
    std::function<bool()> m_steady;
};
