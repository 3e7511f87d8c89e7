/*
 * Picks the looping clip for a shot on land and says whether a hit reaction may start, working
 * only from the values passed in.
 */
#include "sharks/players/SharkFamily.h"

#include "creatures/ai/AnimControl.h"

namespace SharkFamily {

using State = AnimControl::State;
using AnimID = AnimControl::AnimID;

void LoopShotOnLand(AnimControl& animControl, Vector3 desiredVelocity) {
    // Only x counts: a velocity of (0, 3, 0) still loops custom3.
    animControl.PlaySimpleLoop(State::shoot, desiredVelocity.x != 0 ? AnimID::custom1 : AnimID::custom3);
}

bool HitReactAllowed(AnimControl& animControl, bool unstoppable) {
    const State state = animControl.state();
    return state != State::hitReact && state != State::die && !unstoppable && state != State::saw &&
           state != State::whip;
}

}  // namespace SharkFamily
