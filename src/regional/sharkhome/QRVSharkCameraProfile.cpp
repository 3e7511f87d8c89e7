/*
 * Runs the player's duel profile: it makes up a name, registers it, changes picture and name, and
 * draws the menu's picture with its frame and bonus text. Requests go out through
 * QRVConnectionManager, and the handlers pass the accepted values to QRVPVPManager, which holds
 * the profile. Values come from a pending choice first, then from the profile, then from a
 * default. The handlers share one scheme: nothing sent and nothing received means no reply, an
 * "err" member means failure, and the rest counts as accepted.
 */
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPlayerVO.h"
#include "regional/identity/QRVConnectionManager.h"
#include "regional/identity/QRVSensitiveManager.h"
#include "regional/sharkhome/QRVSharkCameraManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/keys/TextKey.h"
#include "regional/shell/popups/QRVPopupMessage.h"

namespace QRV {

namespace {

constexpr const char* kNameSeparator = "separator";
constexpr int kNameNumberEnd = 99999;  // the number after a random name stays below it
constexpr float kPropertyBackgroundPadding = 36;
// Stands for a missing reply, and for a rename tried while the word list is empty.
constexpr int kNoReplyCode = 999;
constexpr int kSensitiveNameCode = 41;
constexpr const char* kRegisterFailTag = "01";
constexpr const char* kOtherFailTag = "02";

// May be empty as long as there is no profile, so the getters below test it.
Ref<QRVPlayerVO> LocalProfile() { return QRVPVPManager::Instance()->playerVo(); }

}  // namespace

// The number is a value of AllHeadNameCate. The fallback 1 is reef, the same head as in
// kDefaultIcon.
int QRVSharkCameraManager::userIconIndex() const {
    if (m_tempChooseIconIndex > 0) return m_tempChooseIconIndex;
    if (const Ref<QRVPlayerVO> profile = LocalProfile()) return profile->m_UserIconIndex;
    return 1;
}

// Without a profile the result is 0, even if a choice was restored from the save, and so no bonus
// is applied or shown.
int QRVSharkCameraManager::userPropertyIndex() const {
    if (m_tempChoosePropertyIndex > 0) return m_tempChoosePropertyIndex;
    if (LocalProfile()) return playerChoosePropertyIndex;
    return 0;
}

std::string QRVSharkCameraManager::userIcon() const {
    if (m_tempChooseIconIndex >= 1) {
        // A pending number without a configured head falls through to the profile's picture.
        if (const Ref<CameraHeadConfig> head = HeadConfig(static_cast<AllHeadNameCate>(m_tempChooseIconIndex)))
            return HeadSpriteName(*head);
    }
    if (const Ref<QRVPlayerVO> profile = LocalProfile()) return profile->UserIcon();
    return kDefaultIcon;
}

// Until there is a profile, each call makes up another name; a caller that needs a stable one has
// to keep it.
std::string QRVSharkCameraManager::userName() {
    if (const Ref<QRVPlayerVO> profile = LocalProfile()) return profile->UserName;
    return RandomUserName();
}

void QRVSharkCameraManager::InitNameRule() {
    if (m_firstNameList) return;
    // Set before the file is loaded: a missing file is not tried again, and RandomUserName can
    // read the list without a test.
    m_firstNameList.emplace();
    m_secondNameList.clear();
    const Ref<TextAsset> rules = Resources::Load<TextAsset>(m_nameRulesPath);
    if (!rules) return;
    const std::vector<std::string> lines = Text::SplitAny(rules->text, "\r\n");
    const auto separator = std::ranges::find(lines, kNameSeparator);
    // Lines before the separator become first parts, those after it second parts. From "Big",
    // "separator", "Fin" come one of each; without a separator all lines are second parts.
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        if (line == separator || line->empty()) continue;
        (separator != lines.end() && line < separator ? *m_firstNameList : m_secondNameList).push_back(*line);
    }
}

std::string QRVSharkCameraManager::RandomUserName() {
    InitNameRule();
    const auto pick = [](const std::vector<std::string>& parts) {
        // An empty list gives an empty part, so without rules a name is just its number.
        return parts.empty() ? std::string() : parts[Random::Range(0, static_cast<int>(parts.size()))];
    };
    return pick(*m_firstNameList) + pick(m_secondNameList) + std::to_string(Random::Range(0, kNameNumberEnd));
}

// Registers a player who has no name yet; with a name nothing happens. The profile is filled at
// once with the same values the request will carry, so the game can use it before the reply comes.
void QRVSharkCameraManager::ResigerUser(std::optional<std::string> name, int pictureIndex) {
    if (name) return;
    const std::string chosen = RandomUserName();
    constexpr int kPlatform = 0;
    StartRoutine(RegisterRoutine(chosen, pictureIndex, kPlatform));
    QRVPVPManager::Instance()->SetPlayerInfo(Value::MapOf(std::vector<std::pair<std::string, Value>>{
        {"name", chosen}, {"icon", std::to_string(pictureIndex)}, {"platform", std::to_string(kPlatform)}}));
}

// The name is taken by value because the routine goes on after ResigerUser has returned and its
// local text is gone.
Routine QRVSharkCameraManager::RegisterRoutine(std::string name, int pictureIndex, int platform) {
    // The wait puts the request behind the SetPlayerInfo call in ResigerUser, so the user's id is
    // read after the profile has been filled.
    co_await NextFrame();
    SavePlayerChooseHeadTrue();
    QRVConnectionManager::Instance()->SendParamsHttpRequest(
        "register", {QRVPVPManager::Instance()->UserID()}, {"name", "icon", "platform"},
        {name, std::to_string(pictureIndex), std::to_string(platform)},
        {this, &QRVSharkCameraManager::OnGetRegisterResponse}, "Post", false);
}

// Accepts the code as a number or as text, so 41 and "41" give the same. Text that is no number
// gives 0, for which CreateProfileFailed shows a general message.
int QRVSharkCameraManager::ErrorCode(const Value& reply) {
    const Value* code = reply.IsMap() ? reply.Find("errcode") : nullptr;
    if (!code || code->IsNull()) return 0;
    if (code->IsNumber()) return code->ToInt();
    return TryParseInt(code->ToString()).value_or(0);
}

void QRVSharkCameraManager::OnGetRegisterResponse(const Value& sent, const Value& reply) {
    if (sent.IsNull() && reply.IsNull()) {
        CreateProfileFailed(kNoReplyCode, true);
    } else if (!reply.IsMap() || !reply.Contains("err")) {
        const Value info = Value::NewMap();
        // The values come from what was sent, not from the reply.
        for (const char* key : {"name", "icon", "platform"}) info.Set(key, sent.IsMap() ? sent[key] : Value());
        QRVPVPManager::Instance()->SetPlayerInfo(info);
    } else {
        CreateProfileFailed(ErrorCode(reply), true);
    }
    // Set after failures too, since the menu would otherwise stay undrawn for a player whose
    // registration did not succeed.
    m_getUserInited = true;
    RefreshMenuPropertyUI();
}

// For a player who is registered already: opens the menu part without a request.
void QRVSharkCameraManager::NotNeedResigerUser() {
    m_getUserInited = true;
    RefreshMenuPropertyUI();
}

void QRVSharkCameraManager::SendSetIconRequest(int pictureIndex) {
    QRVConnectionManager::Instance()->SendParamsHttpRequest(
        "seticon", {QRVPVPManager::Instance()->UserID()}, {"icon"}, {std::to_string(pictureIndex)},
        {this, &QRVSharkCameraManager::OnGetModifySetIconResponse}, "Post", false);
}

// The picture changes in the profile only here, once the reply has come, and its number is read
// back from the sent values. Text that is no number leaves the old picture.
void QRVSharkCameraManager::OnGetModifySetIconResponse(const Value& sent, const Value& reply) {
    if (sent.IsNull() && reply.IsNull()) {
        CreateProfileFailed(kNoReplyCode, false);
    } else if (!reply.IsMap() || !reply.Contains("err")) {
        const std::string icon = sent.IsMap() ? sent["icon"].ToString() : std::string();
        if (const std::optional<int> index = TryParseInt(icon)) QRVPVPManager::Instance()->UpdatePlayerIcon(*index);
    } else {
        CreateProfileFailed(ErrorCode(reply), false);
    }
    if (sharkCameraInitThreeItemShowUI) sharkCameraInitThreeItemShowUI(false);
}

// Sends nothing itself: the name is checked against the local word list and then goes straight to
// the profile. The picture's number has no effect.
void QRVSharkCameraManager::SendRenameRequest(const std::string& name, int /*pictureIndex*/) {
    SensitiveCheckFun(name);
}

void QRVSharkCameraManager::SensitiveCheckFun(const std::string& name) {
    const auto& words = QRVSensitiveManager::Instance()->getSensitiveDic();
    // With no words loaded the name cannot be checked, so it is refused and not let through.
    if (words.empty()) return CreateProfileFailed(kNoReplyCode, false);
    if (words.contains(name)) return CreateProfileFailed(kSensitiveNameCode, false);
    QRVPVPManager::Instance()->UpdatePlayerOnlyName(name);
}

void QRVSharkCameraManager::OnGetModifyNameResponse(const Value& sent, const Value& reply) {
    if (sent.IsNull() && reply.IsNull()) {
        CreateProfileFailed(kNoReplyCode, false);
    } else if (!reply.IsMap() || !reply.Contains("err")) {
        QRVPVPManager::Instance()->UpdatePlayerOnlyName(sent.IsMap() ? sent["name"].ToString() : std::string());
    } else {
        CreateProfileFailed(ErrorCode(reply), false);
    }
    if (sharkCameraInitThreeItemShowUI) sharkCameraInitThreeItemShowUI(false);
}

// A code other than 0 has a message of its own. Code 0 gives the general one, whose tag tells a
// failed registration ("01") from a failed change ("02").
void QRVSharkCameraManager::CreateProfileFailed(int code, bool newCreate) {
    const std::string key =
        code != 0 ? TextKey::profileError(code) : TextKey::profileFail(newCreate ? kRegisterFailTag : kOtherFailTag);
    ZQEAPI::showNotification(Localization::instance()->Get(key));
}

// Writes the preference right away, so the choice does not depend on a later Save.
void QRVSharkCameraManager::SavePlayerChooseHeadTrue() {
    CAMERA_PLAYER_CHOOSEHEAD = true;
    Preferences::SetInt(EventKey(ID_SHARKCAMERA_CHOOSEHEAD), 1);
}

// Empty text means that the old name has no successor or that the configuration has not been read.
std::string QRVSharkCameraManager::GetHeadIconFromOldIcon(const std::string& oldName) const {
    if (!m_headSpriteOldToNew) return {};
    const auto found = m_headSpriteOldToNew->find(oldName);
    return found == m_headSpriteOldToNew->end() ? std::string() : found->second;
}

void QRVSharkCameraManager::GetMenuPropertyUI(const Handle<Image>& head, const Handle<Image>& frame,
                                              const Handle<GameObject>& group, const Handle<Label>& property,
                                              const Handle<RectTransform>& background) {
    m_imgSprite3D = head;
    m_imgSprite3DFrame = frame;
    m_objMainProperty = group;
    m_labProperty = property;
    m_tranPropertyBG = background;
    m_propertyuiInited = true;
    RefreshMenuPropertyUI();
}

// Returns quietly until handles, registration and pictures are all there. It may therefore be
// called at any time, and the steps that supply a part call it again.
void QRVSharkCameraManager::RefreshMenuPropertyUI() {
    if (!m_propertyuiInited || !m_getUserInited || !m_imgSprite3D || !m_imgSprite3DFrame || !m_objMainProperty ||
        !m_labProperty || !m_tranPropertyBG || !m_allHeadSpriteDic)
        return;
    // A picture that is not found leaves the one now on display.
    if (const auto picture = m_allHeadSpriteDic->find(userIcon()); picture != m_allHeadSpriteDic->end())
        m_imgSprite3D->SetSprite(picture->second);
    const int iconLevel = RecordMaxLevel(static_cast<AllHeadNameCate>(userIconIndex()));
    // Frames exist for levels 1 up to the number of sprites; a head never held has record 0 and
    // its frame is hidden.
    const bool framed = iconLevel >= 1 && iconLevel <= static_cast<int>(m_allHeadFremeSprites.size());
    if (framed) m_imgSprite3DFrame->SetSprite(m_allHeadFremeSprites[iconLevel - 1]);
    m_imgSprite3DFrame->GetGameObject()->SetActive(framed);

    const int property = userPropertyIndex();
    const Ref<CameraHeadConfig> head = property >= 1 ? HeadConfig(static_cast<AllHeadNameCate>(property)) : nullptr;
    // The index of the level in m_properties: record 3 reads element 2. Record 0 and a missing
    // head both give -1, which hides the group below.
    const int level = head ? RecordMaxLevel(head->m_nameId) - 1 : -1;
    if (!head || level < 0 || level >= static_cast<int>(head->m_properties.size())) {
        m_objMainProperty->SetActive(false);
        return;
    }
    m_labProperty->SetText(GetHeadPropertyDesc(head->m_properties[level], false, false));
    const Vector2 size = m_tranPropertyBG->SizeDelta();
    // The width is measured after the text is set, since it depends on it: a text 200 wide gets a
    // background of 236. The height is kept.
    m_tranPropertyBG->SetSizeDelta({m_labProperty->PreferredWidth() + kPropertyBackgroundPadding, size.y});
    m_objMainProperty->SetActive(true);
}

void QRVSharkCameraManager::OnButton_ShowPVPResultHomeInfo() {
    QRVPopupMessage::show(TextKey::sharkHomeTitle1, TextKey::sharkPhotoTip34, QRVPopupMessage::ContentIconType::Insular,
                          QRVPopupMessage::TitleIconType::Warning, true);
}

}  // namespace QRV
