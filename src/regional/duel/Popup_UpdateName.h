#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
class InputField;
class Label;
class Sprite;
}  // namespace engine
class UIPopup;
namespace Tarvo::Server {
class Error;
}

namespace QRV {

/// One head picture that the player may take for the duel profile, marked while it is the chosen one.
class UpdatePlayerProfileHead : public Component {
public:
    using HeadAction = Action<Handle<UpdatePlayerProfileHead>>;

    /// Shows the picture and takes its name; keeps the action when one is given.
    void Configure(const Ref<Sprite>& picture, HeadAction action);
    void SetProfileSelect(bool selected);
    /// The head's button: runs the action with this head.
    void OnPointerClick();

    const std::string& profileName() const { return m_profileName; }
    bool isSelect() const { return m_isSelect; }

    Handle<Image> m_profilesHead;
    Handle<GameObject> m_profilesSelect;

private:
    HeadAction m_action;
    std::string m_profileName;
    bool m_isSelect = false;

    REGISTERED(UpdatePlayerProfileHead, Component);
};

/// The popup in which the player creates the duel profile, or changes its nickname and head: the name is checked here,
/// a new profile is registered with the game service, and a changed one is kept by the duel manager.
class Popup_UpdateName : public Component {
public:
    static constexpr const char* m_profileHeadPath = "Atlas/profilesAtlas/";
    static constexpr const char* profileHeadPathBlank = "Atlas/profilesAtlas/blank";
    static constexpr int profileAmount = 14;
    static constexpr const char* m_nameRulesPath = "nameRules";

    /// "head" and the number: the picture of head `index`, whose number is what the server keeps.
    static std::string profileName(int index) { return "head" + std::to_string(index); }

    /// With `needPVPUI` a success offers the duel lobby.
    void Step(bool needPVPUI = false);
    void OnRandomNameClick();
    void OnConfirmClick();
    /// The success panel's button: closes the popup and opens the duel lobby.
    void OnOpenPVPClick();

    Handle<GameObject> m_profileContent;
    Handle<GameObject> m_pvpContent;
    Handle<Label> m_successText;
    Handle<Transform> m_countent;
    Handle<UpdatePlayerProfileHead> m_headTemplate;
    Handle<InputField> m_inputField;
    Handle<Label> m_textBtnSure;
    Handle<Label> m_textResult;
    std::vector<std::string> m_firstNameList;
    std::vector<std::string> m_secondNameList;
    std::map<std::string, Handle<UpdatePlayerProfileHead>> m_profileHeadDic;
    Handle<UpdatePlayerProfileHead> m_currentProfile;
    bool m_isCreate = false;
    bool needOpenPvpUI = false;
    Handle<UIPopup> popup;

private:
    void init();
    void AddHeads();
    void SelectHead(Handle<UpdatePlayerProfileHead> head);
    void ReadNameRules();
    /// The first failed check's text key, or none when the name may be sent.
    std::optional<std::string> RefusedName(const std::string& name) const;
    void OnProfileUpdated(Ref<Tarvo::Server::Error> error, std::string alias);
    void SendRegister(const std::string& name, int head);
    void OnRegisterResponse(const Value& sent, const Value& reply);
    void ChangeProfile(const std::string& name, int head);
    void Failed(int code);
    void Succeeded();
    void ShowResultLine(const std::string& text);
    void showResult(std::string_view key);
    int SelectedHeadNumber() const;

    REGISTERED(Popup_UpdateName, Component);
};

}  // namespace QRV
