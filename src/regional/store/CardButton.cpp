#include "regional/store/CardButton.h"

#include "engine/core/Register.h"
#include "regional/store/CardManager.h"

namespace QRV {
namespace {

constexpr float kCardPollSeconds = 1;

}  // namespace

REGISTER(CardButton) { OPTIONAL_FIELD(exclamation); }

void CardButton::Start() { StartRoutine(Refresh()); }

Routine CardButton::Refresh() {
    // A claim that the game stopped during is settled by the server's state as soon as the main menu is back.
    if (CardManager::Instance()->hasPendingClaim()) CardManager::Instance()->requestCardInfo();
    if (hasExclamation && exclamation) exclamation->SetActive(true);
    if (exclamation && exclamation->ActiveSelf()) co_return;
    co_await NextFrame();
    CardManager& cards = *CardManager::Instance();
    cards.requestCardInfo();
    while (cards.isRequesting()) co_await RealSeconds(kCardPollSeconds);
    if (exclamation) exclamation->SetActive(cards.hasReward());
}

}  // namespace QRV
