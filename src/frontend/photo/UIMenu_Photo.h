#pragma once

#include <array>

#include "ui/framework/EMenuType.h"
#include "ui/framework/UIMenu.h"

namespace engine {
class Camera;
class RawImage;
class RectTransform;
class Texture;
class Tween;
}  // namespace engine
class Menu_Shark;
class SharkPositionLookup;
class SharkRotator;
enum class SharkType : int;

/// Photo mode: the shark on show and its babies are posed in a frame, turned with a finger and zoomed with two, and the
/// frame is kept as a picture in the pictures folder.
class UIMenu_Photo : public UIMenu {
public:
    static constexpr int kSquadSlots = 4;
    static constexpr float kPoseSeconds = 0.3f;
    static constexpr float kShareSeconds = 3;

    void OnButton_Back();
    void OnButton_Photo();
    void OnButton_Remove();
    void OnButton_Share();
    void OnButton_Options();
    /// The capture rectangle, from the frame and the canvas as they are.
    void MeasurePhoto();
    /// The position of the baby's shop id in the posed shark's squad, or -1.
    int GetBabySharkOrder(const std::string& shopItemId) const;

    Handle<GameObject> m_shareButton;
    Handle<GameObject> m_removeButton;
    Handle<GameObject> m_photoButton;
    Handle<GameObject> m_range;
    Handle<GameObject> m_logo;
    EMenuType m_lastMenuType = EMenuType::None;
    Handle<GameObject> m_photoFrame;
    Handle<RawImage> m_raw;
    Handle<GameObject> m_shareBackground;
    Handle<Menu_Shark> m_currentMenuShark;
    Handle<SharkRotator> m_sharkRotator;
    Handle<GameObject> m_sharkBoxRotator;
    Handle<GameObject> m_primaryBabySharkRotatorBox;
    std::array<Handle<GameObject>, kSquadSlots> m_secBabyRotatorBox;
    Handle<SharkRotator> m_primaryBabySharkRotator;
    std::array<Handle<SharkRotator>, kSquadSlots> m_secBabyRotator;
    Handle<GameObject> m_primaryBaby;
    std::vector<Handle<GameObject>> m_secBaby;
    Ref<Tween> m_primarBabyTween;
    std::array<Ref<Tween>, kSquadSlots> m_secBabyTween;
    Ref<Tween> m_menuSharkTween;
    Handle<Transform> m_babiesAttachment;
    SharkType m_currentShark{};
    Handle<Camera> m_uiCamera;
    Handle<RectTransform> m_primaryBabyPos;
    std::array<Handle<RectTransform>, kSquadSlots> m_secBabyPos;
    Ref<SharkPositionLookup> m_sharkPhotoPos;
    Handle<Camera> m_sharksCam;
    Vector3 m_sharkCamPos;
    Vector3 m_originalPos;
    int m_photoSizeX = 0;
    int m_photoSizeY = 0;
    int m_photoX = 0;
    int m_photoY = 0;
    Ref<Texture> m_photo;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetupPhotoPosition();
    void EnterToPhotoState();
    void ExitPhotoState();
    void OnPosed();
    void OnBackAtCarousel();
    /// A box at the anchor's place, projected into the posed shark's depth, with a rotator that waits to be enabled.
    Handle<GameObject> MakeBox(const std::string& name, Vector3 screenAnchor, Handle<SharkRotator>& rotator);
    Vector3 IntoSharkDepth(Vector3 world) const;
    void PrepareBabyMoves();
    Ref<Tween> MoveInto(const Handle<GameObject>& baby, const Handle<GameObject>& box);
    void TakePicture();
    Routine Capture();
    void SavePhoto(const std::string& png);
    void ShowTaken(bool taken);
    Routine ShareAndDiscard();

    Handle<Transform> m_carouselParent;  // where the shark goes back to

    REGISTERED(UIMenu_Photo, UIMenu);
};
