#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
}
class ShopItem;
class UIColorFX;
enum class SharkType : int;

/// What the regional features use of the base game.
namespace QRV::ZQEAPI {

// Each opens the message popup with a copy of the template as its content, and returns that copy.
Handle<GameObject> showOnPopup(std::string_view templatePath, std::string_view titleKey, UIPopup::CloseCallback onClose,
                               bool alwaysShowCloseButton);
Handle<GameObject> showOnPopup(std::string_view templatePath, std::string_view titleKey, UIPopup::CloseCallback onClose,
                               bool alwaysShowCloseButton, std::string_view buttonKey);
Handle<GameObject> showOnPopup(std::string_view templatePath, std::string_view titleKey, UIPopup::CloseCallback onClose,
                               bool alwaysShowCloseButton, std::string_view acceptKey, std::string_view cancelKey);
/// The popup that holds such a content.
Handle<UIPopup> getUIPopup(const Handle<Transform>& content);

/// With `checkShark`, a locked shark gives way to the basic one played last.
void startGame(bool checkShark);
bool isSpinnerRunning();
void SetIsSpinnerRunning(bool running);
bool isPopupShowing();
void savePlayerData();
void showNotification(std::string message);
/// The banner that answers a tap on a feature that needs the network, when there is none.
void ShowOfflineNotification();
void setColorFXRamp(const Handle<UIColorFX>& effect, bool enabled);
bool ignoreButtonDoubleClick();
bool isFlakJacketEquipable(SharkType sharkType, const Ref<ShopItem>& item);
void modifyFontSize(const Handle<Label>& label, float size);
Vector2 canvasSize();
int sharksPlayerOwned();

}  // namespace QRV::ZQEAPI
