#pragma once

#include "engine/models/geometry/Paint.h"

namespace engine::models {

/// A cartoon eye of radius 1 that looks along +z, with the nose towards +x.
struct Eye {
    Ink white, iris, pupil, lid;
    float irisSize = 0.7f, pupilSize = 0.45f;  // shares of the eye's radius
    Vector2 look{0};                           // how far the pupil is moved from the middle
    float lidCover = 0;                        // the share of the eye that the lid hides
    float lidTilt = 0;                         // degrees; positive lowers it towards the nose, in a scowl
    float bulge = 0.5f;
    int sides = 12;
};
Surface BuildEye(const Eye& eye);

/// A mouth that is cut into a body which faces +x. It runs forward from its corner until it leaves the body.
struct Mouth {
    Vector2 corner{0};
    float slope = 0;  // rise per unit forward
    float smile = 0;  // how far the corner is pulled up
    float reach = 1;  // the length over which the smile levels out
    int jawBone = 0;
    std::optional<int> snoutBone;
    int teeth = 0;  // on each side of each jaw
    float toothSize = 0, lipWidth = 0;
    Ink lips, gums, throat, tongue, enamel;
};

/// Splits a skinned body along the mouth and hinges the jaws. Returns the lining (gums, throat, tongue and teeth), or
/// nothing if the mouth misses the body.
Surface CutMouth(Surface& body, const Mouth& mouth);

/// Makes patches on the body move with the jaws, and drops those that lie across the mouth.
void FollowJaws(Surface& patches, const Mouth& mouth);

}  // namespace engine::models
