#pragma once

#include "app/sound/SoundEffect.h"
#include "foundation/Prelude.h"

/// The texts and sounds that go with kills. Each does nothing while there is no HUD, sound player or shark.
namespace KillFeedback {

enum class Look { Plain, Multiplier, Explode };

inline constexpr Vector3 kSlowRise{0, 0.5f, 0};
inline constexpr Vector3 kFastRise{0, 2, 0};

std::string Localize(std::string_view key);

void ShowFloating(std::string_view text, const Vector3& position, Look look = Look::Plain,
                  const Vector3& velocity = kSlowRise);
void ShowPoints(int64_t points, const Vector3& position);
void ShowBanner(std::string_view text, Look look = Look::Plain);
void ShowMultiplier(int multiplier);

void PlayAt(SoundEffect sfx, const Vector3& position);
void PlayAtPlayer(SoundEffect sfx);
void PlayFromMouth(SoundEffect sfx);
/// A small bang of random pitch, its volume between the two.
void PlayShortExplosion(const Vector3& position, float minVolume, float maxVolume);

/// For a kill during a game event: counts its event points and drops their pickups.
void AwardEventPoints(int amount, const Vector3& position);

}  // namespace KillFeedback
