#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine
enum class SharkType : int;

/// Offers to bring a shark to size level 10 at once, which opens the next shark for buying. It shows both sharks and
/// the next one's price in coins, in one of two layouts.
class Popup_InstantlyLevelUpShark : public UIPopup {
public:
    void Setup(SharkType currentShark, SharkType nextShark, bool useAlternativeVersion, Action<> onLevelUp);
    void LevelUpButtonClicked();
    void CloseButtonClicked();

    Handle<Transform> ContentA;
    Handle<Transform> ContentB;
    Handle<Label> TitleLabel;
    std::vector<Handle<Label>> DescriptionLabels;
    Handle<Button> LevelUpButton;
    Handle<Button> CloseButton;
    std::vector<Handle<Label>> CurrentSharkNameLabels;
    std::vector<Handle<Label>> NextSharkNameLabels;
    std::vector<Handle<Image>> CurrentSharkImages;
    std::vector<Handle<Image>> NextSharkImages;
    Handle<Label> NextSharkPriceInCoinsLabel;

private:
    void Awake() override;

    Action<> onLevelUp;

    REGISTERED(Popup_InstantlyLevelUpShark, UIPopup);
};
