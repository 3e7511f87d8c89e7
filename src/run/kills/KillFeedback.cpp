/*
 * Turns kills and other events of a run into floating texts, banners and sounds, and keeps no
 * state of its own. The texts, apart from points, go through Show, which picks colour and material
 * by look. When the message screen, the sound player or the player is missing, the text or sound
 * that needs it is dropped silently. AwardEventPoints does more than show: it hands points to the
 * current game event and spawns coins, and it relies on the events controller and the coin dealer
 * being there.
 */
#include "run/kills/KillFeedback.h"

#include "app/boot/App.h"
#include "app/localization/Localization.h"
#include "app/sound/SoundPlayer.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "liveops/gameevents/GameEventsManager2023.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/jam/DAZManager.h"
#include "run/eating/CoinsDealer.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"

namespace KillFeedback {
namespace {

using Style = ScreenMessage::EPresetStyle;

constexpr float kMinBangPitch = 0.7f;
constexpr float kMaxBangPitch = 1.3f;

void Show(Style style, std::string_view text, Look look, const Vector3& velocity = kZero3,
          const Vector3& position = kZero3) {
    const Handle<ScreenMessage> screen = UIHudManager::ScreenMessage();
    if (!screen) return;
    const auto show = [&](Color color, const Ref<Material>& material) {
        screen->ShowMessage(style, text, color, material, velocity, position);
    };
    switch (look) {
        case Look::Plain: return show(screen->m_defaultColor, screen->m_defaultMaterial);
        case Look::Multiplier: return show(screen->m_multiplierColor, screen->m_multiplierMaterial);
        case Look::Explode: return show(screen->m_explodeColor, screen->m_explodeMaterial);
    }
}

}  // namespace

std::string Localize(std::string_view key) { return Localization::instance()->Get(key); }

void ShowFloating(std::string_view text, const Vector3& position, Look look, const Vector3& velocity) {
    Show(Style::Floating, text, look, velocity, position);
}

void ShowPoints(int64_t points, const Vector3& position) {
    const Handle<ScreenMessage> screen = UIHudManager::ScreenMessage();
    // Zero shows nothing. Points bypass Show because their colour depends on the amount, not on a
    // look.
    if (!screen || points == 0) return;
    screen->ShowMessage(Style::Floating, ToText(points), screen->GetPointsColor(points), screen->m_pointsMaterial,
                        kFastRise, position);
}

void ShowBanner(std::string_view text, Look look) { Show(Style::BigInfo, text, look); }

void ShowMultiplier(int multiplier) { Show(Style::Multiplier, Concat("X", multiplier), Look::Multiplier); }

void PlayAt(SoundEffect sfx, const Vector3& position) {
    if (App::soundPlayer()) App::soundPlayer()->PlaySoundEffectAtPos(sfx, position);
}

void PlayAtPlayer(SoundEffect sfx) {
    if (GameLogic::player()) PlayAt(sfx, GameLogic::player()->position());
}

void PlayFromMouth(SoundEffect sfx) {
    if (!App::soundPlayer() || !GameLogic::player()) return;
    // Uses the player's own audio source, whereas PlayAtPlayer passes on the position the player
    // has at the moment of the call.
    App::soundPlayer()->PlaySoundEffectFromSource(sfx, GameLogic::player()->audioSourceMouth());
}

void PlayShortExplosion(const Vector3& position, float minVolume, float maxVolume) {
    if (!App::soundPlayer()) return;
    const float volume = Random::Range(minVolume, maxVolume);
    // A pitch drawn anew between 0.7 and 1.3 keeps a row of blasts from sounding alike.
    const float pitch = Random::Range(kMinBangPitch, kMaxBangPitch);
    App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_explosion_short, position, true, volume, pitch);
}

void AwardEventPoints(int amount, const Vector3& position) {
    const auto events = GameEventsManagersController::Instance();
    const auto yearly = events->GameEventManager.As<GameEventsManager2023>();
    // The yearly event takes the points if it is the current one and open for them. Otherwise the
    // jam is tried, so they never go to both.
    if (yearly && yearly->CanGetEventPoints) {
        yearly->OnEventPointsCollected(amount);
    } else if (const auto jam = events->GameEventManager.As<DAZManager>()) {
        jam->OnGarbageCollected(amount);
    }
    // The coins appear whether or not an event took the points.
    CoinsDealer::Instance()->InstantiateCoins(position, amount, true);
}

}  // namespace KillFeedback
