#pragma once

#include "foundation/Prelude.h"

/// The jam's bar in its runs: the garbage towards the total, a marker per segment with the seeds that it pays, the seed
/// counter and the good actions done.
class HUD_DAZ_FillBar : public Component {
public:
    /// The bar of the current run; absent once it is destroyed.
    static inline Handle<HUD_DAZ_FillBar> Instance;

    void UpdateGarbage() { PENDING(); }
    void SetSeedGiven(int /*index*/) { PENDING(); }
    void PlaySeedParticle(int /*amount*/, int /*index*/) { PENDING(); }
    /// One seed flies from the counter to `to`; the callback runs on arrival.
    void PlantTree(Vector3 /*to*/, Action<> callback) {
        PENDING();
        callback();
    }
    void TokensStartBlink(Color /*color*/, int /*blinkCount*/) { PENDING(); }
};
