#pragma once

namespace QRV {

/// The honour points of the duel mode's hegemony road.
class QRVHonorPointsManager {
public:
    /// Adds a positive number to the saved total, and saves.
    static void AddHonorPoints(int points);
};

}  // namespace QRV
