#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

/// The main menu's offers button: shown while a news offer is on sale, with the soonest end's time left and a badge
/// counting the offers that the player has not seen yet. It reads the offers once a second.
class NewPromoButtonView : public Component {
public:
    /// The pictures the offers button and the store's offers tab may show, by the offers-icon rule.
    CLASS_ENUM(EIconTypes, Pig, Fish, Shark, ShopCar);

    /// The main menu calls it every frame, also while the button is hidden.
    void UpdateTimeLeft();
    void OnButtonPressed();

    Handle<Label> mTimerLabel;
    Handle<GameObject> mNotification;
    Handle<Label> mNotificationText;
    Handle<Image> mCircle;
    float mTimePassed = 100;  // seconds since the last refresh; large, so that the first comes at once
    int32_t mOffersNotShown = 0;

private:
    void Start() override;

    REGISTERED(NewPromoButtonView, Component);
};
