#pragma once

#include "regional/shell/popups/StelwinUIPopup.h"
#include "regional/shell/widgets/GemReel.h"

namespace engine {
class Label;
}  // namespace engine

/// The gems that a random shark pack adds: a reel rolls down to the amount drawn, which is recorded, and then the
/// player claims it. An amount not claimed yet is claimed here in a later launch.
class NewRandomSharkPackGems : public StelwinUIPopup {
public:
    static constexpr const char* NEW_RANDOMSHARK_PACK_KEY = "NEW_RANDOMSHARK_PACK_KEY";
    static constexpr int wideGachaGemsItem = QRV::GemReel::wideGachaGemsItem;
    static constexpr int wideGachaGemsItemAmount = QRV::GemReel::wideGachaGemsItemAmount;
    static constexpr int moveSpeed = static_cast<int>(QRV::GemReel::moveSpeed);

    void reshData();
    void showPackContent();
    void showClaimGems();
    void updateGachaGemsUI();
    void loadGems();
    void setGemItemContext(const Handle<Transform>& row, int index, int32_t amount);
    /// The recorded amount of the pack being handled; 0 when there is none.
    int gemsNumFun() const;
    void saveTheGachaGems();
    void gachaGemsBegin(const Handle<GameObject>& tapped);
    void gachaGemsEnd();
    void getGems();
    void checkGachaGems(const Handle<GameObject>& tapped);
    void checkClaimGems() { getGems(); }

    Handle<GameObject> content;
    Handle<GameObject> gachaGems;  // the roll
    Handle<GameObject> claimGems;  // the claim
    Handle<Label> gemsAmount;
    Handle<Transform> gachaGemsRoot;  // its first child is the row that the others copy
    std::vector<int32_t> allGemsItems;
    int32_t moveDirection = -1;
    int32_t gachaGemsRootY = 0;  // where the reel stops

private:
    void Awake() override;
    void Update() override;
    Routine EndSoon();
    /// For the keyboard and the gamepad.
    void SelectTheButtonOf(const Handle<GameObject>& part);

    REGISTERED(NewRandomSharkPackGems, StelwinUIPopup);
};
