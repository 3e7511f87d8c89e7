/*
 * Outside the front end and the results screen, this looks up the parrot's shop item once and then
 * runs an endless routine that waits, picks a numbered sentence and opens a popup with it. The
 * item and sprite found at the start are kept, and the dialogs take their title and picture from
 * them.
 */
#include "creatures/triggers/ParrotTalk.h"

#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/DialogView.h"
#include "ui/framework/GUIRoot.h"

namespace {

constexpr std::string_view kParrotItem = "Baby Parrot";
constexpr std::string_view kParrotDialog = "UIPrefabs/Popups/Base_Dialog_Emi";
constexpr std::string_view kParrotSentence = "TID_PARROT_PIRATE_SENTENCE_{0}";
constexpr int kParrotSentences = 14;
constexpr float kParrotLineShown = 5;  // seconds

bool FlowIsOutsideARun() {
    const Ref<FlowManager>& flow = Rozu::_FlowManager;
    return flow &&
           (flow->State == FlowManager::EState::InFrontEnd || flow->State == FlowManager::EState::ResultsScreen);
}

}  // namespace

REGISTER(ParrotTalk) { FIELD(m_messageColdDown); }

void ParrotTalk::Start() {
    if (FlowIsOutsideARun()) {
        SetEnabled(false);
        return;
    }
    m_parrotItem = Rozu::_Instance->_ShopManager->GetItemFromName(kParrotItem);
    if (m_parrotItem) m_parrotSprite = Atlas::GetShopItem(m_parrotItem);
    StartRoutine(Talk());
}

Routine ParrotTalk::Talk() {
    while (true) {
        // The wait comes first in the loop, so a missing or dead player costs a full interval
        // before the next try, and `continue` can never spin without waiting.
        co_await Seconds(m_messageColdDown);
        const Handle<Tarvo::Player>& player = GameLogic::player();
        if (!player || player->isDead()) continue;
        // Sentence ids count from 1, so 14 sentences make the call Range(1, 15).
        const int sentence = Random::Range(1, kParrotSentences + 1);
        OpenDialog(Localization::instance()->Get(Format(kParrotSentence, sentence)), kParrotLineShown);
    }
}

Handle<GameObject> ParrotTalk::OpenDialog(const std::string& text, float timeToClose) {
    const auto source = Resources::Load<GameObject>(kParrotDialog);
    if (!source) return nullptr;
    const Handle<GameObject> dialog = GUIRoot::Instance()->AddToPopupLayer(source);
    const auto view = dialog->GetComponent<DialogView>();
    // Any time above -1 replaces the template's, 0 included.
    if (timeToClose > -1) view->m_timeToClose = timeToClose;
    // Without a shop item the dialog still opens, with an empty title and no sprite.
    const std::string title = m_parrotItem ? m_parrotItem->LocalisedName() : std::string();
    view->Setup(m_parrotSprite, title, text, /*isEnemy=*/false);
    return dialog;
}
