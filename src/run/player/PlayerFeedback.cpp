/*
 * Picks the HUD colour and material that go with a tone and hands the text to the message screen,
 * looking it up by key first when the caller gives one, while sounds go straight to the sound
 * player.
 */
#include "run/player/PlayerFeedback.h"

#include "app/boot/App.h"
#include "app/localization/Localization.h"
#include "app/sound/SoundPlayer.h"
#include "ui/hud/UIHudManager.h"

namespace Tarvo::PlayerFeedback {

void ShowText(Style style, Tone tone, std::string_view text) {
    const Handle<ScreenMessage> screen = UIHudManager::ScreenMessage();
    if (!screen) return;
    // Each tone has its own case and there is no default, so a new Tone needs one here before its
    // texts appear.
    switch (tone) {
        case Tone::Default: return screen->ShowMessage(style, text, screen->m_defaultColor, screen->m_defaultMaterial);
        case Tone::Danger: return screen->ShowMessage(style, text, screen->m_dangerColor, screen->m_dangerMaterial);
        case Tone::Water: return screen->ShowMessage(style, text, screen->m_waterColor, screen->m_waterMaterial);
        case Tone::Multiplier:
            return screen->ShowMessage(style, text, screen->m_multiplierColor, screen->m_multiplierMaterial);
    }
}

void ShowLocalized(Style style, Tone tone, std::string_view key) {
    ShowText(style, tone, Localization::instance()->Get(key));
}

void PlayAt(SoundEffect sound, Vector3 position) { App::soundPlayer()->PlaySoundEffectAtPos(sound, position); }

}  // namespace Tarvo::PlayerFeedback
