#pragma once

#include <functional>
#include <string>

#include "sharks/SharkType.h"
#include "support/Hands.h"

class Game;

/// A new player who meets the game through its keys and buttons alone: from the title of a fresh data folder, through
/// the first run and its results, to the main menu, closing whatever the game has to say by its own buttons or by the
/// back key. Nothing is credited and nothing is set on the player's behalf.
class Newcomer {
public:
    explicit Newcomer(Game& game, Hands::Device device = Hands::Device::Mouse) : hands(device), m_game(game) {}

    /// From the title of a fresh install: plays the first run out and comes back to the main menu.
    void ReachTheMainMenu() const;
    /// The same player at a later start: from the title to the main menu, closing what comes but what `keepOpen` keeps.
    void ComeBack(const std::function<bool()>& keepOpen = {}) const;
    /// From the main menu: presses play, and closes what the run shows first.
    void Play() const;
    /// In a run: lets the shark starve, declines the second life that its death offers, and comes back to the main
    /// menu through the results.
    void StarveAndReturn() const;
    /// Reads whatever the game has to say, and closes it; it stops at the popup for which `keepOpen` holds.
    void Dismiss(const std::function<bool()>& keepOpen = {}) const { DismissBy(hands, keepOpen); }
    static void DismissBy(const Hands& hands, const std::function<bool()>& keepOpen = {});
    /// The first main menu may show off the recharge event's menu in its place; the player goes back from it, by its
    /// back button or by the back key.
    void LeaveThePromotedMenu(const std::function<bool()>& keepOpen = {}) const;
    /// From the main menu: opens the store by the gems' plus, buys the gem pack of that product on the operator's
    /// sheet after `looking` at it, and closes what follows.
    void BuyGems(const char* product, const std::function<void()>& looking = {}) const;
    /// From the main menu: buys the large gem pack on the sheet, and with its gems that shark from the carousel.
    void BuySharkWithGems(SharkType shark) const;
    /// Buys the pack of that product in the store that is up, and approves the operator's payment sheet after
    /// `looking` at it.
    void PayForGems(const char* product, const std::function<void()>& looking = {}) const;
    /// Presses that button, which asks the operator for a payment, and approves the sheet after `looking` at it.
    void PayBy(const std::string& button, const std::function<void()>& looking = {}) const;

    /// Watches the operator's advert that is up past its countdown, and closes it by its button.
    void WatchTheAdvert() const;

    const Hands hands;

private:
    /// Asks for a payment by `press`, and approves the sheet after `looking` at it.
    void PayAfter(const std::function<void()>& press, const std::function<void()>& looking) const;

    Game& m_game;
};
