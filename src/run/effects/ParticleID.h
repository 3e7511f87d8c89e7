#pragma once

#include "engine/core/Enum.h"

/// The presets of the particle manager.
ENUM(ParticleID, none = -1, bloodTrail, bloodCloud, bubbleStream, bubbleStreamLite, mineExplosion, bubbleSphere,
     surfaceFroth, featherPuff, beachedDrops, swimmerSplash, splashJumpSmall, splashJumpMedium, splashJumpLarge,
     surfaceTrailSmall, surfaceTrailMedium, surfaceTrailLarge, splashSmall, splashMedium, splashLarge,
     bubbleSphereBoost, smoke, bubbleExplosion, dustSmall, dustLarge, laserFlash, laserHit, laserStunSmall,
     laserStunLarge, goldStars, rocketJet, rocketJetLarge, rocketJetPyro, bubbleSphereBoostBig, laserStunBlue,
     laserStunBlueLarge, bubbleSphereBoostMassive, icicles, mineExplosionNoBubbles, meshGibs, ignited, batchedBubble,
     splashLandingStun, goldShine, presentParticle, batSmoke, ignitedBlue, dustExplosion, BlueExplosion, whipImpact,
     smokeHelmet, rockCrumbling, hammerShieldImpact, poisonCloud, trashGibs, vevararaMeteorImpact, confetiExplosin,
     cookieSharkImpact, netExplosion, smokeChange, seaHorseImpact, ignitedPurple, ignitedGreen, bones, numID);
