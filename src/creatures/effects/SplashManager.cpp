/*
 * Reads the player's position and velocity each unpaused frame and turns them into a surface wake
 * and splashes. Start attaches paused, endless emitters to the player; Update then chooses one by
 * horizontal speed and shark type, or none, and ShowWake runs that one and pauses the rest.
 * Splashes keep no state between frames: a crossing is worked out from the current height,
 * vertical speed and frame time.
 */
#include "creatures/effects/SplashManager.h"

#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "foundation/logging/ZQ.h"
#include "run/effects/Emitter.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillFeedback.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

namespace {

enum Wake : size_t { kSmallWake, kMediumWake, kLargeWake };
constexpr std::array kFrothPresets{ParticleID::surfaceTrailSmall, ParticleID::surfaceTrailMedium,
                                   ParticleID::surfaceTrailLarge, ParticleID::surfaceFroth};

// How far from the surface a shark still leaves a wake.
constexpr float kWakeBand = 1;
constexpr float kAlienWakeBand = 1.5f;

// Vertical speeds.
constexpr float kMediumDive = 15;
constexpr float kLargeDive = 20;
constexpr float kMediumBreach = 12;

// Horizontal speeds. `least` is inclusive, while the other two must be exceeded: a hammerhead at
// 10 leaves a small wake, at 12 a medium one and at 21 a large one.
struct WakeSpeeds {
    float least, medium, large;
};

WakeSpeeds sharkToWake(SharkType type) {
    using enum SharkType;
    // clang-format off
    switch (type) {
        case reef: return {1, 15, 100};
        case mako: return {1, 10, 100};
        case cookieCutter: return {1, 14, 100};
        case hammerhead: case hammerheadEvolved: return {1, 10, 20};
        case tiger: case horror: case tigerEvolved: case xenoEvolved: case abyssharkEvolved: return {1, 8, 15};
        case greatWhite: case ice: case robo: case mosasaur: case xeno: case pyro: case box: case narwhal: case ghost:
        case vodorivovu: case wereshark: case mosasaurEvolved: return {1, 7, 12};
        default: return {2, 14, 24};  // the giants
    }
    // clang-format on
}

std::optional<size_t> ChooseWake(float height, float speed) {
    const SharkType type = App::sharkStats()->currentShark;
    const WakeSpeeds speeds = sharkToWake(type);
    if (std::abs(height) > (type == SharkType::alien ? kAlienWakeBand : kWakeBand) || speed < speeds.least) return {};
    if (speed > speeds.large) return kLargeWake;
    return speed > speeds.medium ? kMediumWake : kSmallWake;
}

void SplashThroughSurface(const Vector3& position, float verticalVelocity) {
    const float water = GameLogic::WaterHeight;
    // The last height is estimated by stepping back along the velocity. With the surface at 0, a
    // height of -0.1, a velocity of -12 and a delta of 0.02, it comes to 0.14: the player has just
    // dived in, and the splash is small because 12 is not above 15.
    const float previous = position.y - verticalVelocity * Time::Delta();
    const float speed = std::abs(verticalVelocity);
    ParticleID effect = ParticleID::none;
    if (position.y < water && previous > water) {
        KillFeedback::PlayAtPlayer(SoundEffect::sfx_water_splash_01);
        effect = speed > kMediumDive ? ParticleID::splashMedium : ParticleID::splashSmall;
        if (speed > kLargeDive) effect = ParticleID::splashLarge;
    } else if (position.y > water && previous < water) {
        KillFeedback::PlayAtPlayer(SoundEffect::sfx_water_splash_breach_01);
        effect = speed > kMediumBreach ? ParticleID::splashJumpMedium : ParticleID::splashJumpSmall;
    }
    // Without a crossing this call still runs, with the effect left at none.
    ParticleManager::EmitBatchedParticle(effect, position + kBack);
}

}  // namespace

REGISTER(SplashManager) {}

void SplashManager::Start() {
    _Instance = this;
    // Without a player the emitters stay null, a case ShowWake checks for.
    if (!GameLogic::player()) return;
    for (size_t i = 0; i < m_frothEmitters.size(); ++i) {
        m_frothEmitters[i] = ParticleManager::SpawnAttached(kFrothPresets[i], GameLogic::player()->GetGameObject(),
                                                            Emitter::InfiniteLife);
        if (m_frothEmitters[i]) m_frothEmitters[i]->Pause();
    }
}

void SplashManager::Update() {
    if (App::paused()) return;
    try {
        UpdatePlayer();
    } catch (const std::exception& error) {
        // A caught exception ends only this frame's work; the next frame tries again.
        ZQ::Splash.Error(Concat("UpdatePlayer: ", error.what()));
    }
}

void SplashManager::UpdatePlayer() {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    if (!player) return;
    const Vector3 position = player->position();
    const Vector3 velocity = player->velocity();
    ShowWake(ChooseWake(position.y, std::abs(velocity.x)), position);
    SplashThroughSurface(position, velocity.y);
}

void SplashManager::ShowWake(std::optional<size_t> chosen, const Vector3& position) {
    // A wake dropped during its waiting frame leaves the flag set; without this reset the next one
    // would start with no wait.
    if (!chosen) m_frothPauseDelay = false;
    for (size_t i = 0; i < m_frothEmitters.size(); ++i) {
        const Handle<Emitter>& emitter = m_frothEmitters[i];
        if (!emitter) {
            ZQ::Splash.Log(Format("UpdatePlayer: m_frothEmitters[{0}] is null", i));
        } else if (i != chosen) {
            // An empty choice equals no index, so every emitter that exists is paused.
            emitter->Pause();
        } else {
            emitter->GetTransform()->SetPosition({position.x, GameLogic::WaterHeight, position.z});
            if (!emitter->isPaused()) continue;
            // It starts a frame after it has been moved, so that it draws no streak from where it was.
            m_frothPauseDelay = !m_frothPauseDelay;
            // On the first frame the flag turns true and the emitter stays paused. On the second
            // it turns false and the emitter runs.
            if (m_frothPauseDelay) continue;
            emitter->GetGameObject()->SetActive(true);
            emitter->UnPause();
        }
    }
}
