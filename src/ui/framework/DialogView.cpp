/*
 * Fills a story dialog with picture, texts and side colours, then closes it in one of two ways.
 * With a positive time, Start launches a routine that dismisses it; otherwise a tap does. Both
 * ways run the callback after dismissal and then give touch control back to the HUD where needed.
 */
#include "ui/framework/DialogView.h"

#include "app/boot/App.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/GUIRoot.h"
#include "ui/hud/UIHudManager.h"
#include "ui/widgets/UIColorFX.h"

REGISTER(DialogView) {
    FIELD(m_image);
    OPTIONAL_FIELD(m_title);
    FIELD(m_text);
    FIELD(m_timeToClose);
    OPTIONAL_FIELD(m_nameBG);
    OPTIONAL_FIELD(m_nameBGFX);
    FIELD(m_nameBGEnemyColor1);
    FIELD(m_nameBGEnemyColor2);
    OPTIONAL_FIELD(m_fontMaterialEnemy);
    FIELD(m_nameBGFriendColor1);
    FIELD(m_nameBGFriendColor2);
    OPTIONAL_FIELD(m_fontMaterialFriend);
}

void DialogView::Setup(std::string_view spriteName, std::string_view titleKey, std::string_view textKey, bool isEnemy) {
    Setup(spriteName.empty() ? nullptr : Resources::Load<Sprite>(spriteName), titleKey, textKey, isEnemy);
}

void DialogView::Setup(const Ref<Sprite>& sprite, std::string_view titleKey, std::string_view textKey, bool isEnemy) {
    // Without a sprite, the image keeps the picture it already has.
    if (sprite) m_image->SetSprite(sprite);
    if (m_title) m_title->SetText(Localization::instance()->Get(titleKey));
    m_text->SetText(Localization::instance()->Get(textKey));
    // A dialog that waits for a tap hides the HUD, and OnTab_Screen shows it again.
    if (m_timeToClose == 0 && UIHudManager::Instance()) UIHudManager::Instance()->GetGameObject()->SetActive(false);
    if (!m_nameBG) return;
    m_nameBG->SetColor(isEnemy ? m_nameBGEnemyColor1 : m_nameBGFriendColor1);
    if (m_nameBGFX) m_nameBGFX->SetColorAdd(isEnemy ? m_nameBGEnemyColor2 : m_nameBGFriendColor2);
    if (m_title) m_title->SetMaterial(isEnemy ? m_fontMaterialEnemy : m_fontMaterialFriend);
}

void DialogView::PauseRun() {
    // The flag has to be set before the timer starts, since CloseWhenDue uses it to choose between
    // real and game time.
    m_pausesRun = true;
    App::AddToPauseStack(GetGameObject());
    if (UIHudManager::Instance()) UIHudManager::Instance()->EnableTouch(false);
}

void DialogView::Start() {
    if (m_timeToClose > 0) StartRoutine(CloseWhenDue());
}

Routine DialogView::CloseWhenDue() {
    co_await (m_pausesRun ? RealSeconds(m_timeToClose) : Seconds(m_timeToClose));  // its own pause stops game time
    Dismiss();
    m_callBack();
    GUIRoot::Instance()->SetInteractableUI(true);
    if (m_pausesRun && UIHudManager::Instance()) UIHudManager::Instance()->EnableTouch(true);
}

void DialogView::OnTab_Screen() {
    // Taps do not close a timed dialog. If Dismiss reports false, the callback and the HUD changes
    // are skipped.
    if (m_timeToClose > 0 || !Dismiss()) return;
    m_callBack();
    UIHudManager::AppWasPaused = false;
    if (const Handle<UIHudManager> hud = UIHudManager::Instance()) {
        hud->GetGameObject()->SetActive(true);
        hud->EnableTouch(true);
    }
}
