/*
 * Declares the shared state of the shark camera and the duel profile, which one manager holds
 * because the profile's picture, frame and bonus text depend on the heads and their records.
 * Configuration, bags and records are keyed by the name of a head, so an entry of one can be
 * looked up in the others through HeadKey. The shown levels are derived from the bags and ordered
 * by star and index instead. Several optional members stay unset until their loader has run, and
 * the code tests that before it uses them.
 */
#pragma once

#include <map>

#include "app/content/GameplayEffects.h"
#include "engine/core/OrderedMap.h"
#include "foundation/Prelude.h"
#include "regional/shell/QRVMonoSingleton.h"

class NestedDictionary;

namespace engine {
class Image;
class Label;
class RectTransform;
class Sprite;
}  // namespace engine

namespace QRV {

class QRVSharkCamera_SetHead;

/// The head kinds of the shark camera; their names key the configuration, the bag, the pictures and the save.
ENUM(AllHeadNameCate, nHead, reef, mako, hammerhead, tiger, horror, greatWhite, ice, narwhal, robo, pyro, ghost,
     vodorivovu, megalodon, mosasaur, xeno, tigerEvolved, wereshark, alien, moby, dino, devada, hammerheadEvolved,
     mosasaurEvolved, sharkjira, abysshark, kraken, luminite, sharkjiraEvolved, xenoEvolved, abyssharkEvolved);

/// The bonuses that a head's level may carry.
ENUM(CameraHeadProperty, speed, bold, score, reward, energy, coin, super, food, gravity, regain);

/// How an entry of the upgrade lists stands.
ENUM(Upgrade_ShowItemsStat, canUp, lockCantUp, maxLevel, upgradeObject);

/// The shark camera: the heads of the configuration, the copies the player holds by level, the highest level ever
/// held of each, the head whose bonuses go into every run, and the duel profile's picture and name.
class QRVSharkCameraManager : public QRVMonoSingleton<QRVSharkCameraManager> {
public:
    using PropertyMap = std::map<CameraHeadProperty, float>;

    // One head as the configuration describes it, made by InitSharkCamera. m_properties stays
    // empty for the material head, although its m_maxLevel is counted.
    class CameraHeadConfig : public Object {
    public:
        AllHeadNameCate m_nameId = AllHeadNameCate::nHead;
        std::optional<std::string> m_name;
        // Part of the picture's name and the key within a star in m_headShowData.
        int m_index = 0;
        int m_starNum = 0;
        int m_maxLevel = 0;
        std::vector<PropertyMap> m_properties;  // element L - 1 holds level L
    };
    // A demand for copies: {2, 3} asks for three of level 2.
    struct UpgradeObj {
        int m_needLevel = 0;
        int m_needNum = 0;
    };
    // The cost of going from m_baseLevel to the next level: an amount of the currency in m_sku,
    // copies of the head itself and, where given, copies of others.
    class CameraHeadUpgradeConfig : public Object {
    public:
        int m_baseLevel = 0;
        std::string m_sku;  // "Coins", or gems for any other text
        int m_amount = 0;
        // The level asked for is 1 in each row; only the number comes from the data.
        UpgradeObj m_needSelf;
        std::optional<UpgradeObj> m_needOther;
    };
    // The copies of one head at one level. An entry with 0 copies still matters: it marks a level
    // the head can have, and rewards are added only to existing entries.
    class CameraHeadBagData : public Object {
    public:
        AllHeadNameCate m_nameId = AllHeadNameCate::nHead;
        int m_Num = 0;
    };
    // The levels of one head of which copies are held. The record stays when the last copy goes,
    // so m_levels may be empty.
    class CameraHeadShowData : public Object {
    public:
        AllHeadNameCate m_nameId = AllHeadNameCate::nHead;
        std::vector<int> m_levels;  // ascending
    };
    class CameraHeadNumAdLevel : public Object {
    public:
        AllHeadNameCate m_nameId = AllHeadNameCate::nHead;
        int m_num = 0;
        int m_level = 0;
    };
    class UpgradeHeadNeedConfig : public Object {
    public:
        AllHeadNameCate m_nameId = AllHeadNameCate::nHead;
        int m_num = 0;
        int m_level = 0;
        int m_starNum = 0;
        int m_index = 0;
        Upgrade_ShowItemsStat m_showStat = Upgrade_ShowItemsStat::canUp;
    };
    // One change to the bag after an upgrade; m_addNum is negative for copies used up. Star and
    // index must be those of the head's configuration, as they lead to the shown record that loses
    // the level.
    class UpgradeHeadChangeConfig : public Object {
    public:
        AllHeadNameCate m_nameId = AllHeadNameCate::nHead;
        int m_addNum = 0;
        int m_level = 0;
        int m_starNum = 0;
        int m_index = 0;
    };

    // The number of names in AllHeadNameCate. ReadPersistence turns 0 to 30 into heads with it, so
    // a new head needs a higher number here or its bag is not read.
    static constexpr int AllHeadNameCate_LENGTHNUM = 31;
    static constexpr int CameraHeadProperty_LENGTHNUM = 10;
    // Stars run from 0 to 7; InitSharkCamera forces others into that range.
    static constexpr int AllHeadStarNum_LENGTHNUM = 8;
    static constexpr const char* ID_SHARKCAMERA_BAGHEADNUM = "SCamBag";
    static constexpr const char* ID_SHARKCAMERA_EVERYHEADMAXLEVEL = "SCamBagEveryHeMaxLev";
    static constexpr const char* ID_SHARKCAMERA_CHOOSEHEAD = "SCamChooseHead";
    static constexpr const char* ID_SHARKCAMERA_CHOOSEPROPERTYINDEX = "SCamChoosePropIn";
    static constexpr const char* ID_SHARKCAMERA_UPGRADEHEADSELECTSTAT = "SharkCameraUpgradeHeadSelectStat";
    static constexpr const char* m_nameRulesPath = "nameRules";
    static constexpr const char* kMaterialHeadKey = "materialhead";
    static constexpr const char* kMaterialRewardPrefix = "nHead_";
    static constexpr const char* kDefaultIcon = "head0_reef";

    // Kept in the preferences for each event, not in the save data; ReadPersistence sets it again
    // for the event in use.
    static inline bool CAMERA_PLAYER_CHOOSEHEAD = false;

    // The heads (QRVSharkCameraManager.cpp).
    void Init();
    void InitSharkCamera(const NestedDictionary& data, const std::string& eventId);
    void ReadPersistence(const NestedDictionary& data);
    Value Save();
    void InitHeadShowData();
    void ReadBagDataEvent(AllHeadNameCate head, const NestedDictionary& data,
                          OrderedMap<std::string, Ref<CameraHeadBagData>>& level, int bagIndex);
    static void CalAddProperty(PropertyMap& properties, CameraHeadProperty property, const NestedDictionary& level);
    void GiveRewardHeadByPub(const std::string& identifier, int count, int level);
    void SetHeadUpgradeSuccess(std::vector<Ref<UpgradeHeadChangeConfig>>& changes);
    void RefreshCameraGamePlayEffects();
    static std::string GetHeadPropertyDesc(const PropertyMap& properties, bool needColor, bool neednewline);
    void InitHeadSpritesDicEvent(const std::vector<Ref<Sprite>>& heads, std::vector<Ref<Sprite>> frames,
                                 std::vector<Ref<Sprite>> stars, std::vector<Ref<Sprite>> levels);
    static int SortByUpgradeHeadNeedConfig(const UpgradeHeadNeedConfig& x, const UpgradeHeadNeedConfig& y);

    /// The head's configuration, or nothing.
    Ref<CameraHeadConfig> HeadConfig(AllHeadNameCate head) const;
    /// "head", the display index, an underscore and the name: "head0_reef".
    static std::string HeadSpriteName(const CameraHeadConfig& head);
    /// The text of a reply's failure: its "errcode", 0 when it has none.
    static int ErrorCode(const Value& reply);
    /// The highest level ever held of a head, 0 when never.
    int RecordMaxLevel(AllHeadNameCate head) const;
    /// The copies held of a head at a level, 0 when the bag has no such entry.
    int HeadCount(AllHeadNameCate head, int level) const;
    static std::string HeadKey(AllHeadNameCate head) { return EnumName(head); }

    // The duel profile (QRVSharkCameraProfile.cpp).
    std::string userIcon() const;
    int userIconIndex() const;
    int userPropertyIndex() const;
    std::string userName();
    void InitNameRule();
    std::string RandomUserName();
    void ResigerUser(std::optional<std::string> name, int pictureIndex);
    void OnGetRegisterResponse(const Value& sent, const Value& reply);
    void NotNeedResigerUser();
    void SendSetIconRequest(int pictureIndex);
    void OnGetModifySetIconResponse(const Value& sent, const Value& reply);
    void SendRenameRequest(const std::string& name, int pictureIndex);
    void SensitiveCheckFun(const std::string& name);
    void OnGetModifyNameResponse(const Value& sent, const Value& reply);
    void CreateProfileFailed(int code, bool newCreate);
    void SavePlayerChooseHeadTrue();
    std::string GetHeadIconFromOldIcon(const std::string& oldName) const;
    void GetMenuPropertyUI(const Handle<Image>& head, const Handle<Image>& frame, const Handle<GameObject>& group,
                           const Handle<Label>& property, const Handle<RectTransform>& background);
    void RefreshMenuPropertyUI();
    void OnButton_ShowPVPResultHomeInfo();

    // The event's name with "Camera" added, and the prefix of the stored keys. It is unset before
    // InitSharkCamera and then counts as empty text.
    std::optional<std::string> m_eventId;
    OrderedMap<std::string, Ref<CameraHeadConfig>> m_sharkCameraConfig;
    // Keyed by the level the upgrade starts from, beginning at 1 without gaps.
    std::map<int, Ref<CameraHeadUpgradeConfig>> m_sharkCamUpgradeConfig;
    std::optional<OrderedMap<std::string, std::string>> m_headSpriteOldToNew;
    // Element S lists the heads of star S in the order of the data.
    std::vector<std::vector<AllHeadNameCate>> m_nameCateSortByStar;
    // Element L - 1 is the bag of level L, keyed by the head's name.
    std::vector<OrderedMap<std::string, Ref<CameraHeadBagData>>> m_headBagData;
    // The element is the star and the inner key the display index, so walking through it gives the
    // heads in display order.
    std::optional<std::vector<std::map<int, Ref<CameraHeadShowData>>>> m_headShowData;
    // Has no entry for the material head, whose record therefore reads as 0.
    OrderedMap<std::string, int> m_eveHeadRecordMaxLevels;
    // Saved as the number of the head in AllHeadNameCate, unlike bags and records, which are saved
    // by name. Reordering the enumeration would make old saves point to another head.
    int playerChoosePropertyIndex = 0;
    // A pending picture, and below it a pending bonus head. A value above 0 takes precedence over
    // the profile's; 0 means there is none.
    int m_tempChooseIconIndex = 0;
    int m_tempChoosePropertyIndex = 0;
    GameplayEffects cameraGamePlayEffects;
    // Called with false after a reply about the picture or the name, whether it succeeded or
    // failed. It may be empty.
    Action<bool> sharkCameraInitThreeItemShowUI;
    std::optional<std::map<std::string, Ref<Sprite>>> m_allHeadSpriteDic;
    // Element L - 1 is the frame for level L.
    std::vector<Ref<Sprite>> m_allHeadFremeSprites;
    std::vector<Ref<Sprite>> m_allStarSprites;
    std::vector<Ref<Sprite>> m_allHeadLevelSprites;
    Handle<QRVSharkCamera_SetHead> m_cameraSetHead;
    // Being set means that the rules were looked for, even when nothing was found.
    std::optional<std::vector<std::string>> m_firstNameList;
    std::vector<std::string> m_secondNameList;
    Handle<Image> m_imgSprite3D;
    Handle<Image> m_imgSprite3DFrame;
    Handle<GameObject> m_objMainProperty;
    Handle<Label> m_labProperty;
    Handle<RectTransform> m_tranPropertyBG;
    // The menu part is drawn only when its handles were given and the question of registration is
    // settled; either may happen first, so both places call RefreshMenuPropertyUI.
    bool m_propertyuiInited = false;
    bool m_getUserInited = false;

private:
    Routine RegisterRoutine(std::string name, int pictureIndex, int platform);
    // Joined without a separator, for the preferences only; keys in the save data have a dot after
    // the event.
    std::string EventKey(std::string_view key) const { return m_eventId.value_or("") + std::string(key); }
    void AddShownLevel(AllHeadNameCate head, int level);
    void RaiseRecord(AllHeadNameCate head, int level);

    REGISTERED(QRVSharkCameraManager, QRVMonoSingleton);
};

}  // namespace QRV
