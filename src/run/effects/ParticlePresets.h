/*
 * Holds the set-up data of the particle effects as one compile-time table, so that adding or
 * tuning an effect means editing a row and not code. A row carries the values that
 * `ParticleManager::InitPreset` takes, except that it gives the template by the name of a content
 * field and not by handle. The playback type decides what the count means: a pooled row lends out
 * that many copies, a batched row moves a single one about. A check after the table ties its
 * length to the `ParticleID` enumeration.
 */
#pragma once

#include "run/effects/ParticleManager.h"

/// How the particle manager sets up one preset.
struct ParticlePreset {
    // The rows below fill these members by position, so a new member belongs at the end with a
    // default, or every row must change.
    ParticleID id;
    // Not derivable from the id: `meshGibs` reads "m_newGibs" and `cookieSharkImpact` reads
    // "m_coockiSharkImapct". The text has to match the content's field letter for letter, odd
    // spellings included.
    const char* templateField;
    // For a pooled preset this also limits how many can play at once: with `poisonCloud` at 50,
    // `SpawnAttached` returns nothing while all fifty are lent out.
    int count;  // the pool's size; a batched preset has one copy whatever this says
    ParticleManager::PlaybackType playback;
    // Rows that leave this out, such as `goldStars`, get false.
    bool underWaterOnly = false;
};

namespace ParticlePresets {

using enum ParticleID;
using enum ParticleManager::PlaybackType;

// Gives the last column a readable name, where a bare `true` would say nothing.
inline constexpr bool kUnderWater = true;

/// In the order in which they are set up.
inline constexpr ParticlePreset kAll[] = {
    {bloodTrail, "m_bloodTrail", 1, Batched},
    {bloodCloud, "m_bloodCloud", 1, Batched},
    {batSmoke, "m_batSmoke", 4, Batched},
    {splashJumpSmall, "m_splashJumpSmall", 5, Batched},
    {splashJumpMedium, "m_splashJumpMedium", 5, Batched},
    {splashJumpLarge, "m_splashJumpLarge", 5, Batched},
    {splashLarge, "m_splashLarge", 5, Batched},
    {splashMedium, "m_splashMedium", 5, Batched},
    {splashSmall, "m_splashSmall", 5, Batched},
    {mineExplosion, "m_mineExplosion", 5, Batched},
    {confetiExplosin, "m_confetiExplosion", 5, Batched},
    {BlueExplosion, "m_blueExplosion", 5, Batched},
    {bubbleExplosion, "m_bubbleExplosion", 5, Batched},
    {featherPuff, "m_featherPuff", 2, Batched},
    {icicles, "m_icicles", 2, Batched},
    {laserHit, "m_laserHit", 16, Batched},
    {laserFlash, "m_laserFlash", 16, Batched},
    {seaHorseImpact, "m_seaHorseImpact", 16, Batched},
    {meshGibs, "m_newGibs", 1, Batched},
    {bones, "m_bones", 1, Batched},
    {trashGibs, "m_trashGibs", 1, Batched},
    {mineExplosionNoBubbles, "m_mineExplosionNoBubbles", 5, Batched},
    {dustExplosion, "m_dustExplosion", 9, Batched},
    {dustLarge, "m_dustLarge", 6, Batched},
    {batchedBubble, "m_batchedBubble", 6, Batched},
    {cookieSharkImpact, "m_coockiSharkImapct", 8, Batched},
    {bubbleSphereBoostBig, "m_bubbleSphereBoostBig", 2, Pooled, kUnderWater},
    {beachedDrops, "m_beachedDrops", 2, Pooled},
    {bubbleSphereBoost, "m_bubbleSphereBoost", 2, Pooled, kUnderWater},
    {goldStars, "m_goldStars", 2, Pooled},
    {goldShine, "m_goldShine", 1, Batched},
    {dustSmall, "m_dustSmall", 6, Pooled},
    {presentParticle, "m_presentParticle", 4, Batched},
    {netExplosion, "m_netExplosion", 1, Batched, kUnderWater},
    {smokeChange, "m_smokeChange", 1, Batched, kUnderWater},
    {laserStunSmall, "m_laserStunSmall", 20, Pooled},
    {laserStunLarge, "m_laserStunLarge", 20, Pooled},
    {rocketJet, "m_rocketJet", 4, Pooled},
    {rocketJetLarge, "m_rocketJetLarge", 4, Pooled},
    {laserStunBlue, "m_laserStunBlue", 60, Pooled},
    {laserStunBlueLarge, "m_laserStunBlueLarge", 60, Pooled},
    {rocketJetPyro, "m_rocketJetPyro", 2, Pooled},
    {ignited, "m_ignited", 1, Batched},
    {ignitedBlue, "m_ignitedBlue", 1, Batched},
    {ignitedPurple, "m_ignitedPurple", 1, Batched},
    {ignitedGreen, "m_ignitedGreen", 1, Batched},
    {poisonCloud, "m_poisonCloud", 50, Pooled},
    {bubbleSphereBoostMassive, "m_bubbleSphereBoostMassive", 1, Pooled, kUnderWater},
    {smoke, "m_smoke", 20, Pooled},
    {smokeHelmet, "m_smokeHelmet", 20, Pooled},
    {swimmerSplash, "m_swimmerSplash", 30, Pooled},
    {surfaceFroth, "m_surfaceFroth", 4, Pooled},
    {surfaceTrailMedium, "m_surfaceTrailMedium", 10, Pooled},
    {surfaceTrailLarge, "m_surfaceTrailLarge", 10, Pooled},
    {surfaceTrailSmall, "m_surfaceTrailSmall", 10, Pooled},
    {bubbleStream, "m_bubbleStream", 20, Pooled, kUnderWater},
    {bubbleStreamLite, "m_bubbleStreamLite", 40, Pooled, kUnderWater},
    {bubbleSphere, "m_bubbleSphere", 50, Pooled, kUnderWater},
    {splashLandingStun, "m_splashLandingStun", 4, Batched},
    {whipImpact, "m_whipImpact", 15, Batched},
    {rockCrumbling, "m_rockCrumbling", 10, Batched},
    {hammerShieldImpact, "m_hammerShieldImpact", 10, Batched},
    {vevararaMeteorImpact, "m_vevararaMeteorImpact", 10, Batched},
};
// An id added before `numID` without a row here stops the build. Only the lengths are compared, so
// giving each id exactly one row remains the editor's duty.
static_assert(std::size(kAll) == static_cast<size_t>(numID));

}  // namespace ParticlePresets
