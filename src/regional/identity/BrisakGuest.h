#pragma once

namespace QRV {

/// The one hour of play that a player gets without giving their name. It is counted in the device's play time, and kept
/// in the save.
class BrisakGuest {
public:
    static constexpr float TimeSeconds = 3600;

    static bool DisableGuest();
    bool IsStart() const;
    float playedTime() const;
    bool IsTimeOver() const { return IsStart() && playedTime() >= TimeSeconds; }

    /// The player chose to play as a guest.
    void onButtonClick();
    /// The player has given their name.
    void onAutonym();
};

}  // namespace QRV
