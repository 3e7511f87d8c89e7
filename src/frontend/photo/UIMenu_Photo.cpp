/*
 * Borrows the active shark from the carousel, moves it and its babies into a photo pose with
 * tweens, and plays those tweens back on leaving. Awake records where the shark came from; Start
 * measures the frame, builds the boxes and tweens, and sets them going. When the shark arrives,
 * OnPosed hangs the bodies in boxes that the rotators turn. ExitPhotoState takes them out again,
 * and OnBackAtCarousel hands over once the shark's tween is rewound. Taking a picture runs beside
 * this as a routine that reads the screen, saves the file and shows the result.
 */
#include "frontend/photo/UIMenu_Photo.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/content/Accessory.h"
#include "app/localization/Localization.h"
#include "app/sound/SoundPlayer.h"
#include "engine/core/Errors.h"
#include "engine/core/Register.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "foundation/logging/Debug.h"
#include "foundation/logging/ZQ.h"
#include "foundation/utilities/UtilScene.h"
#include "frontend/photo/PhotoCapture.h"
#include "frontend/photo/SharkRotator.h"
#include "frontend/sharks/Menu_Shark.h"
#include "frontend/sharks/SharkPositionLookup.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "regional/identity/IAPCNManager.h"
#include "services/native/NativeSharing.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

REGISTER(UIMenu_Photo) {
    FIELD(m_shareButton);
    FIELD(m_removeButton);
    FIELD(m_photoButton);
    FIELD(m_range);
    FIELD(m_logo);
    FIELD(m_photoFrame);
    FIELD(m_raw);
    FIELD(m_shareBackground);
    FIELD(m_primaryBabyPos);
    FIELD(m_secBabyPos);
    FIELD(m_sharkPhotoPos);
    MESSAGE(OnButton_Back);
    MESSAGE(OnButton_Photo);
    MESSAGE(OnButton_Remove);
    MESSAGE(OnButton_Share);
    MESSAGE(OnButton_Options);
}

namespace {

constexpr int kNoSlot = -1;
constexpr int kNoMessageId = -1;
const Vector3 kIdentityAngles{0, 0, 0};

// Keeping the world pose lets a body change parents without a visible jump.
void ParentKeepingPlace(const Handle<GameObject>& thing, const Handle<Transform>& parent) {
    thing->GetTransform()->SetParent(parent, /*keepWorldPose=*/true);
}

}  // namespace

void UIMenu_Photo::Awake() {
    UIMenu::Awake();
    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    m_currentShark = carousel->ActiveShark;
    m_currentMenuShark = carousel->GetMenuShark(m_currentShark);
    // Position and parent are taken before anything moves the shark: the tween starts from this
    // position, and ExitPhotoState gives the shark back to this parent.
    m_originalPos = m_currentMenuShark->GetTransform()->Position();
    m_carouselParent = m_currentMenuShark->GetTransform()->Parent();
    m_uiCamera = GUIRoot::Instance()->m_uiCamera;
    if (const Handle<GameObject> camera = GameObject::Find("SharksCamera")) {
        m_sharksCam = camera->GetComponent<Camera>();
        m_sharkCamPos = camera->GetTransform()->Position();
    }
    carousel->ActivateSharks(m_currentShark, false);
}

// The setup has to come before EnterToPhotoState, which plays the tweens that it makes.
void UIMenu_Photo::Start() {
    CurrencyManager::Instance()->HideUICurrency();
    MeasurePhoto();
    SetupPhotoPosition();
    EnterToPhotoState();
}

// The rectangle is kept for Capture, so a later change of the frame or the canvas counts only
// after another call.
void UIMenu_Photo::MeasurePhoto() {
    const PhotoCapture::Area area = PhotoCapture::Of(*RectTransform::Require(*m_photoFrame));
    m_photoSizeX = area.width;
    m_photoSizeY = area.height;
    m_photoX = area.x;
    m_photoY = area.y;
}

void UIMenu_Photo::Update() {
    UIMenu::Update();
    // An open popup keeps the back button from ending photo mode beneath it.
    if (!PopupManager::Instance()->IsPopupShowing() && Rozu::IsBackButtonPressed()) ExitPhotoState();
}

// Finds the point that the sharks' camera shows at the same pixel where the UI camera shows
// `world`. The depth is a difference of z alone, which fits a camera that looks along z: a pose at
// z 12 and a camera at z -8 give 20.
Vector3 UIMenu_Photo::IntoSharkDepth(Vector3 world) const {
    Vector3 screen = m_uiCamera->WorldToScreenPoint(world);
    screen.z = m_sharkPhotoPos->GetPosition(m_currentShark).z - m_sharksCam->GetTransform()->Position().z;
    return m_sharksCam->ScreenToWorldPoint(screen);
}

Handle<GameObject> UIMenu_Photo::MakeBox(const std::string& name, Vector3 screenAnchor, Handle<SharkRotator>& rotator) {
    const Handle<GameObject> box = GameObject::Create(name);
    box->GetTransform()->SetPosition(IntoSharkDepth(screenAnchor));
    rotator = box->AddComponent<SharkRotator>();
    // Off until OnPosed, so that a touch during the move does not turn a box before its body is
    // inside.
    rotator->SetEnabled(false);
    return box;
}

void UIMenu_Photo::SetupPhotoPosition() {
    const Vector3 pose = m_sharkPhotoPos->GetPosition(m_currentShark);
    const Handle<Transform> shark = m_currentMenuShark->GetTransform();
    shark->SetPosition(m_originalPos);
    // The pose's x counts from the camera and its y and z are world values: x 1.5 with the camera
    // at 20 gives 21.5.
    m_menuSharkTween = Tweens::Move(shark, Vector3(pose.x + m_sharkCamPos.x, pose.y, pose.z), kPoseSeconds);
    // Without auto-kill the finished tween remains for ExitPhotoState to play backwards.
    m_menuSharkTween->SetAutoKill(false)->Pause();

    m_sharkBoxRotator = MakeBox("SharkBoxRotator", m_photoFrame->GetTransform()->Position(), m_sharkRotator);
    m_babiesAttachment = Util::FindSubObjectTransform(m_currentMenuShark, "AttachSecondaryBaby");
    m_secBaby.assign(kSquadSlots, nullptr);
    // This pass finds the babies anywhere under the shark. PrepareBabyMoves goes through those
    // under the attachment again and gives them tweens.
    for (const Handle<Accessory>& accessory : m_currentMenuShark->GetComponentsInChildren<Accessory>()) {
        if (accessory->m_attachType == Accessory::AttachType::secondaryBaby) {
            const int slot = GetBabySharkOrder(accessory->m_shopItemId);
            if (slot != kNoSlot) m_secBaby[slot] = accessory->GetGameObject();
        } else if (accessory->m_attachType == Accessory::AttachType::primaryBaby) {
            m_primaryBaby = accessory->GetGameObject();
        }
    }
    m_primaryBabySharkRotatorBox =
        MakeBox("PrimaryBabySharkRotBox", m_primaryBabyPos->GetTransform()->Position(), m_primaryBabySharkRotator);
    for (int slot = 0; slot < kSquadSlots; ++slot) {
        m_secBabyRotatorBox[slot] = MakeBox("SecBabySharkRotBox_" + std::to_string(slot),
                                            m_secBabyPos[slot]->GetTransform()->Position(), m_secBabyRotator[slot]);
    }
    // Comes last because the moves take their targets from the boxes made above.
    PrepareBabyMoves();
}

// In a squad of "a", "b" and "c", the id "c" gives 2. The result indexes arrays of kSquadSlots, so
// a squad may list no more than four ids. An empty id is logged, while one outside the squad gives
// -1 quietly.
int UIMenu_Photo::GetBabySharkOrder(const std::string& shopItemId) const {
    if (shopItemId.empty()) {
        ZQ::MainMenu.Error("Baby shop item id is null");
        return kNoSlot;
    }
    const int basic = SharkStats::GetBasicIndex(m_currentShark);
    const auto& squads = InventoryManager::sharkSquadOrder;
    if (basic < 0 || basic >= static_cast<int>(squads.size())) return kNoSlot;
    const auto& squad = squads[basic];
    const auto found = std::ranges::find(squad, shopItemId);
    return found == squad.end() ? kNoSlot : static_cast<int>(found - squad.begin());
}

// Puts the baby into the box for a moment to read the world position it would have there, then
// returns it to the attachment and its starting place before making the tween. No frame is drawn
// in between, so the detour is never seen.
Ref<Tween> UIMenu_Photo::MoveInto(const Handle<GameObject>& baby, const Handle<GameObject>& box) {
    const Handle<Transform> body = baby->GetTransform();
    const Vector3 start = body->Position();
    body->SetParent(box->GetTransform(), false);
    body->SetLocalPosition(Vector3(0));
    const Vector3 target = body->Position();
    body->SetParent(m_babiesAttachment, false);
    body->SetPosition(start);
    Ref<Tween> move = Tweens::Move(body, target, kPoseSeconds);
    move->SetAutoKill(false)->Pause();
    return move;
}

void UIMenu_Photo::PrepareBabyMoves() {
    // A shark without the attachment gets no baby tweens, and the later steps test for that.
    if (!m_babiesAttachment) return;
    for (const Handle<Accessory>& accessory : m_babiesAttachment->GetComponentsInChildren<Accessory>()) {
        const Handle<GameObject> baby = accessory->GetGameObject();
        if (accessory->m_attachType == Accessory::AttachType::primaryBaby) {
            if (!m_primaryBaby) m_primaryBaby = baby;
            m_primarBabyTween = MoveInto(baby, m_primaryBabySharkRotatorBox);
        } else if (accessory->m_attachType == Accessory::AttachType::secondaryBaby) {
            const int slot = GetBabySharkOrder(accessory->m_shopItemId);
            if (slot == kNoSlot) continue;
            // The slot takes this baby so that it matches the tween made for it on the next line.
            m_secBaby[slot] = baby;
            m_secBabyTween[slot] = MoveInto(baby, m_secBabyRotatorBox[slot]);
        }
    }
}

// Only the shark's tween reports its end. The babies' tweens last the same kPoseSeconds and start
// with it, so they arrive together.
void UIMenu_Photo::EnterToPhotoState() {
    m_menuSharkTween->OnComplete({this, &UIMenu_Photo::OnPosed});
    m_menuSharkTween->PlayForward();
    m_sharkRotator->Reset();
    if (m_primaryBaby && m_primarBabyTween) m_primarBabyTween->PlayForward();
    for (int slot = 0; slot < kSquadSlots; ++slot) {
        if (m_secBaby[slot] && m_secBabyTween[slot]) m_secBabyTween[slot]->PlayForward();
    }
}

// The bodies go into the boxes only now, since until here the tweens move them. Every rotator
// reads the same touch, so shark and babies turn together, each about its own box. A baby without
// a tween is boxed where it stands.
void UIMenu_Photo::OnPosed() {
    m_sharkRotator->SetEnabled(true);
    ParentKeepingPlace(m_currentMenuShark->GetGameObject(), m_sharkBoxRotator->GetTransform());
    if (m_primaryBaby) {
        ParentKeepingPlace(m_primaryBaby, m_primaryBabySharkRotatorBox->GetTransform());
        m_primaryBabySharkRotator->SetEnabled(true);
    }
    for (int slot = 0; slot < kSquadSlots; ++slot) {
        if (!m_secBaby[slot]) continue;
        ParentKeepingPlace(m_secBaby[slot], m_secBabyRotatorBox[slot]->GetTransform());
        m_secBabyRotator[slot]->SetEnabled(true);
    }
}

void UIMenu_Photo::ExitPhotoState() {
    // The box is turned back while the shark is still inside, which carries the shark to its posed
    // place. Reparenting first would keep the dragged turn in the shark's own pose. The babies
    // below follow the same order.
    m_sharkBoxRotator->GetTransform()->SetEulerAngles(kIdentityAngles);
    m_sharkRotator->Reset();
    ParentKeepingPlace(m_currentMenuShark->GetGameObject(), m_carouselParent);
    if (m_primaryBaby) {
        m_primaryBabySharkRotatorBox->GetTransform()->SetEulerAngles(kIdentityAngles);
        ParentKeepingPlace(m_primaryBaby, m_babiesAttachment);
        m_primaryBabySharkRotator->SetEnabled(false);
        m_primaryBabySharkRotator->Reset();
        if (m_primarBabyTween) m_primarBabyTween->PlayBackwards();
    }
    for (int slot = 0; slot < kSquadSlots; ++slot) {
        if (!m_secBaby[slot]) continue;
        m_secBabyRotatorBox[slot]->GetTransform()->SetEulerAngles(kIdentityAngles);
        ParentKeepingPlace(m_secBaby[slot], m_babiesAttachment);
        if (m_secBabyTween[slot]) m_secBabyTween[slot]->PlayBackwards();
        m_secBabyRotator[slot]->SetEnabled(false);
        m_secBabyRotator[slot]->Reset();
    }
    // Set before playing back, so that the carousel gets its shark only when it has reached
    // m_originalPos.
    m_menuSharkTween->OnRewind({this, &UIMenu_Photo::OnBackAtCarousel});
    m_menuSharkTween->PlayBackwards();
}

// The main menu is opened only if photo mode was entered from there. ActivateSharks with true
// answers the call with false in Awake.
void UIMenu_Photo::OnBackAtCarousel() {
    if (m_lastMenuType == EMenuType::Main) MenuManager::Instance()->OpenMainMenu(static_cast<SharkType>(-1), false);
    SharksCarouselManager::Instance()->ActivateSharks(m_currentShark, true);
}

// MakeBox gives the boxes no parent, so the menu has to destroy them itself. The handles are still
// null if the menu goes before Start has run.
void UIMenu_Photo::OnDestroy() {
    for (const Handle<GameObject>& box : {m_sharkBoxRotator, m_primaryBabySharkRotatorBox}) {
        if (box) DestroyImmediate(box);
    }
    for (const Handle<GameObject>& box : m_secBabyRotatorBox) {
        if (box) DestroyImmediate(box);
    }
    m_secBabyRotatorBox = {};
    m_secBaby.clear();
    UIMenu::OnDestroy();
}

void UIMenu_Photo::OnButton_Back() { ExitPhotoState(); }

void UIMenu_Photo::OnButton_Photo() { TakePicture(); }

// The range and the logo are switched before the routine starts, because the picture is whatever
// the screen shows at the end of the frame.
void UIMenu_Photo::TakePicture() {
    m_range->SetActive(false);
    m_logo->SetActive(true);
    Rozu::_Instance->_SoundPlayer->PlaySoundEffectAtPos(SoundEffect::sfx_CameraClick, Vector3(0));
    StartRoutine(Capture());
}

Routine UIMenu_Photo::Capture() {
    // The screen can be read only once everything in this frame has been drawn.
    co_await EndOfFrame();
    const PhotoCapture::Area area{m_photoX, m_photoY, m_photoSizeX, m_photoSizeY};
    const Bitmap picture = PhotoCapture::Read(area);
    m_photo = New<Texture>(picture);
    SavePhoto(picture.EncodePng());
    m_raw->SetTexture(m_photo);
    // Shows the share button as well, so the line that hides it has to come after.
    ShowTaken(true);
    m_shareButton->SetActive(false);  // this edition shares nothing from here
}

// The folder is made first, as a file cannot be written into a missing one. An Error is caught and
// logged here, so Capture goes on to show the picture even when the disk refuses it.
void UIMenu_Photo::SavePhoto(const std::string& png) {
    INativeImplementation& native = IAPCNManager::Instance();
    const std::string path = native.GetPicFileName();
    try {
        Files::MakeFolder(Files::Path(path).parent_path());
        Files::Write(path, png);
    } catch (const Error& error) {
        Debug::LogError(std::string("Write Photo Error: ") + error.what());
    }
    native.ShowMessageBox(Localization::instance()->Get("CN_POP_SAVE_IMAGE"), path, kNoMessageId);
    native.UUMEvent("Photo");
}

// Either the photo button is on show or the picture with its own buttons, never both.
void UIMenu_Photo::ShowTaken(bool taken) {
    m_raw->GetGameObject()->SetActive(taken);
    m_photoButton->SetActive(!taken);
    m_shareButton->SetActive(taken);
    m_removeButton->SetActive(taken);
    m_shareBackground->SetActive(taken);
}

// Drops the picture from the screen and from memory; the file that SavePhoto wrote stays.
void UIMenu_Photo::OnButton_Remove() {
    m_raw->SetTexture(nullptr);
    m_photo = nullptr;
    ShowTaken(false);
}

void UIMenu_Photo::OnButton_Share() { StartRoutine(ShareAndDiscard()); }

Routine UIMenu_Photo::ShareAndDiscard() {
    GUIRoot::Instance()->SetSpinner(true);
    if (m_photo) Tarvo::Plugins::Native::Sharing::NativeSharing::Instance()->ShareImage("", *m_photo, nullptr);
    // A fixed wait, whatever becomes of the sharing. The texture is held until it ends, and only
    // then discarded.
    co_await Seconds(kShareSeconds);
    GUIRoot::Instance()->SetSpinner(false);
    OnButton_Remove();
}

// While this popup is open, Update ignores the back button.
void UIMenu_Photo::OnButton_Options() { PopupManager::Instance()->OpenPopup(EPopupType::Options); }
