#pragma once

#include <string_view>

#include "engine/scene/GameObject.h"
#include "standins/operator/Payments.h"

class Game;
class Hands;
class Popup_IAP_Store;
class UIIAPInfoView;

/// The store as the player finds it: the popup that is up, if it is the store, and the card that sells a pack.
namespace StoreCards {

engine::Handle<Popup_IAP_Store> Store();
/// Opens the store from the main menu on its coins, as the menu does once the store's products are ready, then goes
/// to its video tab.
void OpenVideoTab(Game& game);
/// In either row of the store that is up; empty when none sells it.
engine::Handle<UIIAPInfoView> CardOf(std::string_view product);
/// Approves, declines or closes the operator's payment sheet that is up, as the player would with these hands.
void AnswerTheSheet(const Hands& hands, standins::Payment answer);

}  // namespace StoreCards
