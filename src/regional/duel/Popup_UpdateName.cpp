/*
 * Drives the form in which a player picks a nickname and a head picture, to create the duel
 * profile or to change it. Step prepares the form, and init tells the two cases apart by whether
 * the duel manager already holds a profile. A confirmed name passes the local checks, goes to the
 * social platform, and after its answer goes either to the game service for registration or to the
 * duel manager as a change. Failures and successes alike end in ShowResultLine, which also stops
 * the spinner that the confirm click started. The heads sit in one map by picture name, filled
 * before one is selected.
 */
#include "regional/duel/Popup_UpdateName.h"

#include <algorithm>

#include "app/localization/Localization.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/InputField.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPlayerVO.h"
#include "regional/identity/QRVConnectionManager.h"
#include "regional/identity/QRVProtocol.h"
#include "regional/identity/QRVSensitiveManager.h"
#include "regional/sharkhome/QRVSharkCameraManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/keys/TextKey.h"
#include "services/server/ServerError.h"
#include "services/social/SocialPlatform.h"
#include "ui/framework/UIPopup.h"

namespace QRV {
namespace {

constexpr const char* kHeadPrefix = "head";
constexpr const char* kFirstHead = "head1";
constexpr const char* kNameRulesSeparator = "separator";
constexpr int kRandomNumberEnd = 99999;  // the number after a random name stays below it
constexpr int kShortestName = 3;         // in 16-bit text units, both ends allowed
constexpr int kLongestName = 12;
// Stands in for a server code when there is no social platform, when a registration comes back
// with nothing, or when the sensitive words are not loaded.
constexpr int kNoReplyCode = 999;
// Raised here, not by the server, but it takes the same path through Failed to its text.
constexpr int kSensitiveNameCode = 41;
constexpr const char* kPlatform = "0";

std::string Localised(std::string_view key) { return Localization::instance()->Get(key); }

/// The length as the server counts it: a character beyond the basic plane takes two units.
int Utf16Length(std::string_view text) {
    // Three plain letters give 3, while two emoji beyond U+FFFF give 4 and so pass the minimum of
    // three.
    int units = 0;
    for (const char32_t character : Text::Decode(text)) units += character > 0xFFFF ? 2 : 1;
    return units;
}

/// The number of a head picture's name, which orders the heads; 0 for another name.
int HeadNumber(std::string_view picture) {
    // "head12" gives 12. A name without the prefix, or with something other than a number after
    // it, gives 0 and so sorts before the numbered heads.
    if (!picture.starts_with(kHeadPrefix)) return 0;
    return TryParseInt(std::string(picture.substr(std::string_view(kHeadPrefix).size()))).value_or(0);
}

}  // namespace

REGISTER(UpdatePlayerProfileHead) {
    FIELD(m_profilesHead);
    FIELD(m_profilesSelect);
    MESSAGE(OnPointerClick);
}

REGISTER(Popup_UpdateName) {
    FIELD(m_profileContent);
    FIELD(m_pvpContent);
    FIELD(m_successText);
    FIELD(m_countent);
    FIELD(m_headTemplate);
    FIELD(m_inputField);
    FIELD(m_textBtnSure);
    FIELD(m_textResult);
    MESSAGE(OnRandomNameClick);
    MESSAGE(OnConfirmClick);
    MESSAGE(OnOpenPVPClick);
}

// The picture's name is kept because the popup finds, compares and sends heads by it. The mark is
// set from m_isSelect, so configuring a head again does not lose its selection.
void UpdatePlayerProfileHead::Configure(const Ref<Sprite>& picture, HeadAction action) {
    m_profilesHead->SetSprite(picture);
    m_profileName = picture ? picture->Name() : std::string();
    m_profilesSelect->SetActive(m_isSelect);
    if (action) m_action = std::move(action);
}

void UpdatePlayerProfileHead::SetProfileSelect(bool selected) {
    m_isSelect = selected;
    m_profilesSelect->SetActive(selected);
}

void UpdatePlayerProfileHead::OnPointerClick() {
    if (m_action) m_action(Handle<UpdatePlayerProfileHead>(this));
}

void Popup_UpdateName::Step(bool needPVPUI) {
    needOpenPvpUI = needPVPUI;
    // The form has to be prepared first: init shows it, and showResult below then replaces it with
    // the waiting message while a login or a player request is still running.
    init();
    const Ref<SocialPlatform> social = SocialPlatform::InstanceForFeatures();
    if ((social && social->isAuthenticating()) || QRVPVPManager::Instance()->hasSendGetPlayerRequest())
        showResult(TextKey::gettingPlayerData);
}

void Popup_UpdateName::init() {
    if (!popup) popup = ZQEAPI::getUIPopup(GetTransform());
    m_textResult->GetGameObject()->SetActive(false);
    ZQEAPI::SetIsSpinnerRunning(false);
    AddHeads();

    const Ref<QRVPlayerVO>& profile = QRVPVPManager::Instance()->playerVo();
    // Decides the rest of the flow: the title and button texts, whether a confirm registers or
    // changes, and which success or failure text appears.
    m_isCreate = !profile;
    if (profile) m_inputField->SetText(profile->UserName);
    if (popup)
        popup->SetTitleId(m_isCreate ? "FE_POPUP_UpdatePlayerProfile_TITLE01" : "FE_POPUP_UpdatePlayerProfile_TITLE02");
    m_textBtnSure->SetText(
        Localised(m_isCreate ? "FE_POPUP_UpdatePlayerProfile_BUTTON01" : "FE_POPUP_UpdatePlayerProfile_BUTTON02"));

    // The profile keeps the head's number; its picture here is "head" and that number.
    const std::string icon = profile ? profileName(profile->UserIconIndex()) : std::string();
    // Without a profile, or when the saved head has no picture here, the choice falls back to
    // "head1".
    const auto chosen = m_profileHeadDic.find(icon);
    if (chosen != m_profileHeadDic.end())
        SelectHead(chosen->second);
    else if (const auto first = m_profileHeadDic.find(kFirstHead); first != m_profileHeadDic.end())
        SelectHead(first->second);

    m_profileContent->SetActive(true);
    m_pvpContent->SetActive(false);
    ReadNameRules();
}

void Popup_UpdateName::AddHeads() {
    // Step can run more than once on the same popup, so the heads of the last run are removed
    // first. The template is spared because the new copies are made from it.
    for (const auto& [name, head] : m_profileHeadDic) {
        if (head && head != m_headTemplate) Destroy(head->GetGameObject());
    }
    m_profileHeadDic.clear();
    std::vector<Ref<Sprite>> pictures = Resources::LoadAll<Sprite>(m_profileHeadPath);
    std::erase_if(pictures, [](const Ref<Sprite>& picture) { return !Text::Contains(picture->Name(), kHeadPrefix); });
    // Sorting by number puts head2 before head10, which sorting by text would reverse. The copies
    // are created in this order.
    std::ranges::stable_sort(pictures, {}, [](const Ref<Sprite>& picture) { return HeadNumber(picture->Name()); });
    // The template stays hidden, and a copy is shown only after it has its picture and its action.
    m_headTemplate->GetGameObject()->SetActive(false);
    for (const Ref<Sprite>& picture : pictures) {
        const Handle<UpdatePlayerProfileHead> head = Instantiate(m_headTemplate, m_countent);
        m_profileHeadDic.insert_or_assign(picture->Name(), head);
        head->GetTransform()->SetLocalScale(Vector3(1, 1, 1));
        head->Configure(picture, {this, &Popup_UpdateName::SelectHead});
        head->GetGameObject()->SetActive(true);
    }
}

void Popup_UpdateName::SelectHead(Handle<UpdatePlayerProfileHead> head) {
    // The map's keys are the picture names and are unique, so one head at most ends up marked and
    // the others lose their mark.
    for (const auto& [name, choice] : m_profileHeadDic) choice->SetProfileSelect(name == head->profileName());
    m_currentProfile = head;
}

// The text holds first parts, then a "separator" entry, then second parts: Red, Blue, separator,
// Fox gives {Red, Blue} and {Fox}. Both lists are cleared first so that a repeated Step does not
// double them, and without the asset they stay empty.
void Popup_UpdateName::ReadNameRules() {
    m_firstNameList.clear();
    m_secondNameList.clear();
    const Ref<TextAsset> rules = Resources::Load<TextAsset>(m_nameRulesPath);
    if (!rules) return;
    bool second = false;
    for (std::string& piece : Text::SplitNonEmpty(rules->text, "\r\n")) {
        // Only the first separator switches lists; a later one is stored as an ordinary second
        // part.
        if (!second && piece == kNameRulesSeparator)
            second = true;
        else
            (second ? m_secondNameList : m_firstNameList).push_back(std::move(piece));
    }
}

void Popup_UpdateName::OnRandomNameClick() {
    const auto pick = [](const std::vector<std::string>& parts) {
        // An empty list adds nothing, so with no name rules the result is the number alone.
        // Otherwise "Red", "Fox" and 481 make "RedFox481".
        return parts.empty() ? std::string() : parts[Random::Range(0, static_cast<int>(parts.size()))];
    };
    std::string name = pick(m_firstNameList);
    name += pick(m_secondNameList);
    name += std::to_string(Random::Range(0, kRandomNumberEnd));
    m_inputField->SetText(name);
}

// The order matters, since only the first failure is reported. The unchanged check needs both the
// name and the head to match the profile, so a new head under the old name passes it.
std::optional<std::string> Popup_UpdateName::RefusedName(const std::string& name) const {
    if (!Tarvo::TarvoUtilities::InternetReachable()) return "FE_RECHARGE_PACKAGE_NONETWORK_CONTENT";
    if (name.empty()) return "FE_POPUP_UpdatePlayerProfile_EMPTYINPUTWARNNING";
    if (name.find(' ') != std::string::npos) return "FE_POPUP_UpdatePlayerProfile_CONTAINSPACE";
    const Ref<QRVPlayerVO>& profile = QRVPVPManager::Instance()->playerVo();
    if (profile && name == profile->UserName && m_currentProfile &&
        m_currentProfile->profileName() == profileName(profile->UserIconIndex()))
        return "FE_POPUP_UpdatePlayerProfile_INPUTWARNNING04";
    const int length = Utf16Length(name);
    // "ab" is refused at 2 units, 12 letters pass, and 13 are refused.
    if (length < kShortestName || length > kLongestName) return "FE_POPUP_UpdatePlayerProfile_INPUTWARNNING01";
    return std::nullopt;
}

void Popup_UpdateName::OnConfirmClick() {
    m_textResult->GetGameObject()->SetActive(false);
    // Started before the checks; a refusal goes through ShowResultLine, which stops it again.
    ZQEAPI::SetIsSpinnerRunning(true);
    const std::string name = m_inputField->GetText();
    if (const std::optional<std::string> refused = RefusedName(name)) return ShowResultLine(Localised(*refused));
    const std::string picture = m_currentProfile ? m_currentProfile->profileName() : std::string(kFirstHead);
    const Ref<SocialPlatform> social = SocialPlatform::InstanceForFeatures();
    if (!social) return Failed(kNoReplyCode);
    // The social platform is updated first. The game's own profile is touched in OnProfileUpdated,
    // and only when this step brought no error.
    social->UpdatePlayerProfile(name, picture, {this, &Popup_UpdateName::OnProfileUpdated});
}

void Popup_UpdateName::OnProfileUpdated(Ref<Tarvo::Server::Error> error, std::string /*alias*/) {
    if (error) return ShowResultLine(error->Message());
    const std::string name = m_inputField->GetText();
    if (m_isCreate)
        SendRegister(name, SelectedHeadNumber());
    else
        ChangeProfile(name, SelectedHeadNumber());
}

// The game service gets the number where the social platform gets the picture's name: "head7"
// gives 7. With no head chosen it is 1, matching the kFirstHead sent by OnConfirmClick.
int Popup_UpdateName::SelectedHeadNumber() const {
    return m_currentProfile ? HeadNumber(m_currentProfile->profileName()) : 1;
}

void Popup_UpdateName::SendRegister(const std::string& name, int head) {
    QRVConnectionManager::Instance()->SendParamsHttpRequest(
        QRVProtocol::REGISTER, {QRVPVPManager::Instance()->UserID()}, {"name", "icon", "platform"},
        {name, std::to_string(head), kPlatform}, {this, &Popup_UpdateName::OnRegisterResponse}, "Post", false);
}

void Popup_UpdateName::OnRegisterResponse(const Value& sent, const Value& reply) {
    if (sent.IsNull() && reply.IsNull()) return Failed(kNoReplyCode);
    if (reply.IsMap() && reply.Contains("err")) return Failed(QRVSharkCameraManager::ErrorCode(reply));
    // A reply without "err" counts as success. The profile is then built from the parameters that
    // were sent, or from the form when they are not a map, and not from the reply's content.
    const Value info = Value::NewMap();
    info.Set("name", sent.IsMap() ? sent["name"] : Value(m_inputField->GetText()));
    info.Set("icon", sent.IsMap() ? sent["icon"] : Value(std::to_string(SelectedHeadNumber())));
    info.Set("platform", 0);
    QRVPVPManager::Instance()->SetPlayerInfo(info);
    Succeeded();
}

void Popup_UpdateName::ChangeProfile(const std::string& name, int head) {
    const auto& words = QRVSensitiveManager::Instance()->getSensitiveDic();
    // An empty word list means that the name cannot be checked, so the change is refused rather
    // than let through.
    if (words.empty()) return Failed(kNoReplyCode);
    // Matches the whole name only; a listed word inside a longer name is not found here.
    if (words.contains(name)) return Failed(kSensitiveNameCode);
    QRVPVPManager::Instance()->UpdatePlayerName(name, head);
    Succeeded();
}

void Popup_UpdateName::Failed(int code) {
    // Code 0 carries no reason, so it gets the general failure text for creating ("01") or
    // changing ("02"); another code selects its own text.
    ShowResultLine(Localised(code != 0 ? TextKey::profileError(code) : TextKey::profileFail(m_isCreate ? "01" : "02")));
}

void Popup_UpdateName::Succeeded() {
    const std::string done = Localised(std::string("FE_POPUP_UpdatePlayerProfile_Success0") + (m_isCreate ? "1" : "2"));
    ShowResultLine(done);
    // The result line sits in the form, so the full panel tells the success once the form is gone.
    m_successText->SetText(done);
    // With needOpenPvpUI the panel leading to the duel lobby replaces the form; otherwise the
    // plain success text does. The two are never shown together here.
    m_profileContent->SetActive(false);
    m_pvpContent->SetActive(needOpenPvpUI);
    m_successText->GetGameObject()->SetActive(!needOpenPvpUI);
}

void Popup_UpdateName::ShowResultLine(const std::string& text) {
    m_textResult->SetText(text);
    m_textResult->GetGameObject()->SetActive(true);
    ZQEAPI::SetIsSpinnerRunning(false);
}

// Replaces the whole form with one message, unlike ShowResultLine, which writes inside the form
// and leaves it usable.
void Popup_UpdateName::showResult(std::string_view key) {
    ZQEAPI::SetIsSpinnerRunning(false);
    m_pvpContent->SetActive(false);
    m_profileContent->SetActive(false);
    m_successText->SetText(Localised(key));
    m_successText->GetGameObject()->SetActive(true);
}

void Popup_UpdateName::OnOpenPVPClick() {
    if (popup) popup->CloseNow(ECloseAction::AcceptButton);
    QRVPVPManager::Instance()->TryOpenPVPMenu();
}

}  // namespace QRV
