/*
 * Offers to raise a shark to the next one and runs the opener's action if the player accepts.
 * Awake connects the two buttons, and Setup stores the action, picks one of two layouts and fills
 * in names, pictures and price. The lists of labels and images are filled whole, whichever layout
 * is shown.
 */
#include "frontend/popups/Popup_InstantlyLevelUpShark.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frontend/loaders/SharkMuseumIconsLoader.h"

REGISTER(Popup_InstantlyLevelUpShark) {
    FIELD(ContentA);
    FIELD(ContentB);
    FIELD(TitleLabel);
    FIELD(DescriptionLabels);
    FIELD(LevelUpButton);
    FIELD(CloseButton);
    FIELD(CurrentSharkNameLabels);
    FIELD(NextSharkNameLabels);
    FIELD(CurrentSharkImages);
    FIELD(NextSharkImages);
    FIELD(NextSharkPriceInCoinsLabel);
}

void Popup_InstantlyLevelUpShark::Awake() {
    UIPopup::Awake();
    // Connected here and not in Setup, so that a repeated Setup does not make one press count
    // twice.
    LevelUpButton->onClick += {this, &Popup_InstantlyLevelUpShark::LevelUpButtonClicked};
    CloseButton->onClick += {this, &Popup_InstantlyLevelUpShark::CloseButtonClicked};
}

// The current shark must have stats, as its name is read without a check. A later call replaces
// the earlier action.
void Popup_InstantlyLevelUpShark::Setup(SharkType currentShark, SharkType nextShark, bool useAlternativeVersion,
                                        Action<> levelUp) {
    onLevelUp = std::move(levelUp);
    ContentA->GetGameObject()->SetActive(!useAlternativeVersion);
    ContentB->GetGameObject()->SetActive(useAlternativeVersion);

    const Ref<SharkStats> sharks = Rozu::_Instance->_SharkStats;
    const Ref<SharkStats::Stats> current = sharks->GetStats(currentShark);
    // A null here stands for "no next shark" all the way down: its names and price become empty
    // texts and its images get a null sprite.
    const Ref<SharkStats::Stats> next = nextShark == SharkType::none ? nullptr : sharks->GetStats(nextShark);
    const std::string name = current->LocalisedShortName();
    Localization& texts = *Localization::instance();
    TitleLabel->SetText(texts.Get("TID_UPGRADE_REEF_TITLE", name));
    for (const Handle<Label>& label : DescriptionLabels) label->SetText(texts.Get("TID_UPGRADE_REEF_DESC", name));
    for (const Handle<Label>& label : CurrentSharkNameLabels) label->SetText(name);
    for (const Handle<Label>& label : NextSharkNameLabels) label->SetText(next ? next->LocalisedShortName() : "");

    MENUS::SharkMuseumIconsLoader& icons = *MENUS::SharkMuseumIconsLoader::Instance();
    const Ref<Sprite> currentIcon = icons.GetBySharkType(currentShark);
    const Ref<Sprite> nextIcon = next ? icons.GetBySharkType(nextShark) : nullptr;
    for (const Handle<Image>& image : CurrentSharkImages) image->SetSprite(currentIcon);
    // Set even when null, so that no picture from the template or an earlier Setup stays behind.
    for (const Handle<Image>& image : NextSharkImages) image->SetSprite(nextIcon);
    // The price is written as bare digits, such as 12500, with no separators.
    NextSharkPriceInCoinsLabel->SetText(next ? std::to_string(next->PriceInCoins()) : "");
}

// The popup is told to close before the action runs, so anything the action opens comes after that
// request. With no action set, the press just closes.
void Popup_InstantlyLevelUpShark::LevelUpButtonClicked() {
    Close(ECloseAction::AcceptButton);
    if (onLevelUp) onLevelUp();
}

// Reports its own close action, which lets the opener tell a dismissal from an acceptance; the
// stored action is not run.
void Popup_InstantlyLevelUpShark::CloseButtonClicked() { Close(ECloseAction::PopupXButton); }
