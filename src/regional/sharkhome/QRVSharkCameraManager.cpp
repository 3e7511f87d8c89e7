/*
 * Loads the heads of an event's shark camera, restores and saves the copies the player holds,
 * applies rewards and upgrades, and turns the chosen head's level into run bonuses.
 * InitSharkCamera has to run before ReadPersistence, because the event prefix, the number of bags
 * and the levels of a head come from the configuration. m_headBagData holds the counts;
 * AddShownLevel and RaiseRecord carry a change of them over to m_headShowData and
 * m_eveHeadRecordMaxLevels. Levels count from 1, while the vectors that hold them start at element
 * 0.
 */
#include "regional/sharkhome/QRVSharkCameraManager.h"

#include "app/config/NestedDictionary.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Sprite.h"
#include "regional/shell/ZQEAPI.h"

namespace QRV {

namespace {

constexpr int kCameraUpgradeOtherLevels = 13;  // "oLev1" to "oLev13"

/// The members of a section in the order in which the data lists them; nothing when it is absent.
const ValueMap* CameraSection(const Value& data, std::string_view key) {
    const Value* section = data.Find(key);
    return section && section->IsMap() ? &section->AsMap() : nullptr;
}

// A missing member, a null or an entry that is no map reads as 0, so the loader can take optional
// numbers without checks of its own.
int CameraInt(const Value& entry, std::string_view key) {
    const Value* value = entry.IsMap() ? entry.Find(key) : nullptr;
    return value && !value->IsNull() ? value->ToInt() : 0;
}

/// Only a name of the enumeration, letter for letter; no number.
std::optional<AllHeadNameCate> HeadNamed(std::string_view name) {
    for (const EnumInfo::Entry& entry : DescribeEnum(AllHeadNameCate{}).Entries()) {
        if (entry.name == name) return static_cast<AllHeadNameCate>(entry.value);
    }
    return std::nullopt;
}

}  // namespace

REGISTER(QRVSharkCameraManager) {}

void QRVSharkCameraManager::Init() { InitNameRule(); }

// Replaces the heads, the star lists, the upgrade rows and the table of old pictures. It also sets
// the record of each listed head to 0, so ReadPersistence has to follow to bring the player's
// levels back.
void QRVSharkCameraManager::InitSharkCamera(const NestedDictionary& config, const std::string& eventId) {
    m_eventId = eventId + "Camera";
    m_nameCateSortByStar.assign(AllHeadStarNum_LENGTHNUM, {});
    m_sharkCameraConfig.clear();
    const Value& data = config.Data();
    if (const ValueMap* heads = CameraSection(data, "sharkCameraConfig")) {
        for (const auto& [name, entry] : *heads) {
            // Keys such as "nHead_2" name a reward of material, not a head; GiveRewardHeadByPub is
            // the one to take them apart.
            if (Text::Contains(name, kMaterialRewardPrefix)) continue;
            const bool material = name == kMaterialHeadKey;
            const std::optional<AllHeadNameCate> head = material ? AllHeadNameCate::nHead : HeadNamed(name);
            // The material head is accepted under kMaterialHeadKey alone: "materialhead" gives
            // nHead, while an entry called "nHead" is dropped here, as is a name the enumeration
            // lacks.
            if (!head || (!material && *head == AllHeadNameCate::nHead)) continue;
            const Ref<CameraHeadConfig> record = New<CameraHeadConfig>();
            record->m_nameId = *head;
            const ValueMap* levels = entry.IsMap() ? CameraSection(entry, "levels") : nullptr;
            if (!material && levels) {
                for (const auto& [levelName, level] : *levels) {
                    PropertyMap properties;
                    // A level that is no map is read as an empty one. It still adds an element
                    // below, so that element L - 1 goes on standing for level L.
                    const NestedDictionary levelData(level.IsMap() ? level : Value::NewMap());
                    for (const CameraHeadProperty property : EnumValues<CameraHeadProperty>())
                        CalAddProperty(properties, property, levelData);
                    record->m_properties.push_back(std::move(properties));
                }
            }
            // The name equals HeadKey(*head) here, because HeadNamed matched it exactly;
            // RecordMaxLevel and RaiseRecord find the entry by that key.
            if (!material) m_eveHeadRecordMaxLevels.insert_or_assign(name, 0);
            // Counted for the material head too, although its bonuses are not read:
            // ReadBagDataEvent makes bag entries only below this number, so with 0 no material
            // could be held.
            record->m_maxLevel = levels ? static_cast<int>(levels->size()) : 0;
            if (const Value* display = entry.IsMap() ? entry.Find("name") : nullptr; display && !display->IsNull())
                record->m_name = display->ToString();
            record->m_index = CameraInt(entry, "index");
            // The star picks an element of m_nameCateSortByStar on the next line, so it must stay
            // within 0 to 7; a star of 9 in the data becomes 7.
            record->m_starNum = std::clamp(CameraInt(entry, "star"), 0, AllHeadStarNum_LENGTHNUM - 1);
            m_nameCateSortByStar[record->m_starNum].push_back(*head);
            m_sharkCameraConfig.insert_or_assign(HeadKey(*head), record);
        }
    }
    m_sharkCamUpgradeConfig.clear();
    if (const ValueMap* rows = CameraSection(data, "sharkCameraUpgrade")) {
        // Base levels follow from the order of the rows, not from their names: the first row
        // upgrades from level 1, the second from level 2. Moving a row in the data therefore
        // changes the level it serves.
        int baseLevel = 1;
        for (const auto& [rowName, row] : *rows) {
            const Ref<CameraHeadUpgradeConfig> upgrade = New<CameraHeadUpgradeConfig>();
            upgrade->m_baseLevel = baseLevel;
            upgrade->m_sku = row.IsMap() && row.Contains("sku") ? row["sku"].ToString() : std::string();
            upgrade->m_amount = CameraInt(row, "amount");
            upgrade->m_needSelf = {1, CameraInt(row, "sLev1")};
            // The first positive count wins and later ones are not looked at. With oLev1 = 0,
            // oLev2 = 3 and oLev4 = 1 the need is three copies of level 2; without a positive
            // count m_needOther stays empty.
            for (int level = 1; level <= kCameraUpgradeOtherLevels; ++level) {
                if (const int count = CameraInt(row, fmt::format("oLev{}", level)); count > 0) {
                    upgrade->m_needOther = UpgradeObj{level, count};
                    break;
                }
            }
            m_sharkCamUpgradeConfig[baseLevel++] = upgrade;
        }
    }
    m_headSpriteOldToNew.emplace();
    if (const ValueMap* pictures = CameraSection(data, "sharkHeadOldToNew")) {
        for (const auto& [oldName, newName] : *pictures)
            m_headSpriteOldToNew->insert_or_assign(oldName, newName.ToString());
    }
}

// Stores a bonus under its kind only when it is not 0, so a description built from the map has no
// lines for bonuses the level does not give.
void QRVSharkCameraManager::CalAddProperty(PropertyMap& properties, CameraHeadProperty property,
                                           const NestedDictionary& level) {
    const auto value = static_cast<float>(level.GetDouble(EnumName(property), 0));
    if (value != 0) properties[property] = value;
}

Ref<QRVSharkCameraManager::CameraHeadConfig> QRVSharkCameraManager::HeadConfig(AllHeadNameCate head) const {
    const auto found = m_sharkCameraConfig.find(HeadKey(head));
    return found == m_sharkCameraConfig.end() ? nullptr : found->second;
}

std::string QRVSharkCameraManager::HeadSpriteName(const CameraHeadConfig& head) {
    return fmt::format("head{}_{}", head.m_index, HeadKey(head.m_nameId));
}

int QRVSharkCameraManager::RecordMaxLevel(AllHeadNameCate head) const {
    const auto found = m_eveHeadRecordMaxLevels.find(HeadKey(head));
    return found == m_eveHeadRecordMaxLevels.end() ? 0 : found->second;
}

int QRVSharkCameraManager::HeadCount(AllHeadNameCate head, int level) const {
    if (level < 1 || level > static_cast<int>(m_headBagData.size())) return 0;
    const auto& bag = m_headBagData[level - 1];
    const auto found = bag.find(HeadKey(head));
    return found == bag.end() ? 0 : found->second->m_Num;
}

// Restores the player's state from the saved data and then rebuilds what is derived from it.
// Reading again replaces the bags, so a change not yet saved is lost.
void QRVSharkCameraManager::ReadPersistence(const NestedDictionary& data) {
    const std::string prefix = m_eventId.value_or("");
    // This flag lives in the preferences, under the event and the name joined without a dot; the
    // values below come from the save data, where a dot follows the event.
    CAMERA_PLAYER_CHOOSEHEAD = Preferences::GetInt(EventKey(ID_SHARKCAMERA_CHOOSEHEAD), 0) == 1;
    playerChoosePropertyIndex = data.GetInt(prefix + "." + ID_SHARKCAMERA_CHOOSEPROPERTYINDEX, 0);
    // The saved number is a value of AllHeadNameCate. A head that is not configured falls back to
    // 0, which RefreshCameraGamePlayEffects takes as no choice.
    if (!HeadConfig(static_cast<AllHeadNameCate>(playerChoosePropertyIndex))) playerChoosePropertyIndex = 0;
    for (const auto& [name, head] : m_sharkCameraConfig) {
        if (head->m_nameId == AllHeadNameCate::nHead) continue;
        const int level = data.GetInt(prefix + "." + ID_SHARKCAMERA_EVERYHEADMAXLEVEL + name, 0);
        // The saved records go in before the bags are read. ReadBagDataEvent may raise them from
        // the copies found, and this assignment would undo that if it came later.
        m_eveHeadRecordMaxLevels.insert_or_assign(name, std::max(level, 0));
    }
    const int rows = static_cast<int>(m_sharkCamUpgradeConfig.size());
    m_headBagData.clear();
    // One bag more than there are upgrade rows, since the last row leads to a level of its own: 4
    // rows upgrade levels 1 to 4 and give bags 0 to 4, for levels 1 to 5.
    for (int bagIndex = 0; bagIndex <= rows; ++bagIndex) {
        OrderedMap<std::string, Ref<CameraHeadBagData>> level;
        for (int head = 0; head < AllHeadNameCate_LENGTHNUM; ++head)
            ReadBagDataEvent(static_cast<AllHeadNameCate>(head), data, level, bagIndex);
        m_headBagData.push_back(std::move(level));
    }
    // InitHeadShowData does nothing while a list exists, so the old one has to go first.
    m_headShowData.reset();
    InitHeadShowData();
    // The main menu's duel button may have shown the profile before the levels of its head were known.
    RefreshMenuPropertyUI();
}

// Adds the entry of one head to the bag of level bagIndex + 1. A head that is not configured or
// has no such level gets no entry, and GiveRewardHeadByPub and SetHeadUpgradeSuccess then pass
// over it.
void QRVSharkCameraManager::ReadBagDataEvent(AllHeadNameCate head, const NestedDictionary& data,
                                             OrderedMap<std::string, Ref<CameraHeadBagData>>& level, int bagIndex) {
    const Ref<CameraHeadConfig> config = HeadConfig(head);
    if (!config || bagIndex >= config->m_maxLevel) return;
    const std::string name = HeadKey(head);
    const Ref<CameraHeadBagData> entry = New<CameraHeadBagData>();
    entry->m_nameId = head;
    // The index in the key counts from 0: level 1 of mako is stored as "SCamBagmako0" after the
    // event and a dot. Save has to build the same name.
    const std::string key = fmt::format("{}.{}{}{}", m_eventId.value_or(""), ID_SHARKCAMERA_BAGHEADNUM, name, bagIndex);
    entry->m_Num = std::max(data.GetInt(key, 0), 0);  // a damaged count is no debt
    level.insert_or_assign(name, entry);
    if (head != AllHeadNameCate::nHead && entry->m_Num > 0) RaiseRecord(head, bagIndex + 1);
}

// Records only rise, so a level stays reached after its copies are spent. The material head has no
// record.
void QRVSharkCameraManager::RaiseRecord(AllHeadNameCate head, int level) {
    if (head == AllHeadNameCate::nHead) return;
    int& record = m_eveHeadRecordMaxLevels[HeadKey(head)];
    record = std::max(record, level);
}

// Builds the shown levels from the bags once; later changes are made in place. The outer size
// comes from the star lists, so InitSharkCamera must have filled those.
void QRVSharkCameraManager::InitHeadShowData() {
    if (m_headShowData) return;
    m_headShowData.emplace(m_nameCateSortByStar.size());
    for (int level = 1; level <= static_cast<int>(m_headBagData.size()); ++level) {
        for (const auto& [name, entry] : m_headBagData[level - 1]) {
            if (entry->m_Num >= 1) AddShownLevel(entry->m_nameId, level);
        }
    }
}

// Safe to repeat for a level already listed: it is not added twice, and sorting keeps the list
// ascending. The slot is found by star and index, so two heads of one star need different indexes
// to have slots of their own.
void QRVSharkCameraManager::AddShownLevel(AllHeadNameCate head, int level) {
    const Ref<CameraHeadConfig> config = HeadConfig(head);
    if (!config || !m_headShowData || config->m_starNum >= static_cast<int>(m_headShowData->size())) return;
    Ref<CameraHeadShowData>& shown = (*m_headShowData)[config->m_starNum][config->m_index];
    if (!shown) {
        shown = New<CameraHeadShowData>();
        shown->m_nameId = head;
    }
    if (std::ranges::find(shown->m_levels, level) == shown->m_levels.end()) {
        shown->m_levels.push_back(level);
        std::ranges::sort(shown->m_levels);
    }
}

// Adds copies of a head to the bag of a level. For material the level stands in the identifier and
// replaces the argument: "nHead_3" gives nHead at level 3. An unreadable level, or a head without
// an entry there, changes nothing and saves nothing.
void QRVSharkCameraManager::GiveRewardHeadByPub(const std::string& identifier, int count, int level) {
    std::string name = identifier;
    if (Text::Contains(identifier, kMaterialRewardPrefix)) {
        const std::optional<int> materialLevel = TryParseInt(Text::Replace(identifier, kMaterialRewardPrefix, ""));
        if (!materialLevel || *materialLevel < 1) return;
        level = *materialLevel;
        name = HeadKey(AllHeadNameCate::nHead);
    }
    if (level < 1 || level > static_cast<int>(m_headBagData.size())) return;
    const auto found = m_headBagData[level - 1].find(name);
    if (found == m_headBagData[level - 1].end()) return;
    CameraHeadBagData& entry = *found->second;
    entry.m_Num += count;
    // On a first call this already takes in the new count; AddShownLevel covers the case in which
    // the list existed before.
    InitHeadShowData();
    AddShownLevel(entry.m_nameId, level);
    RaiseRecord(entry.m_nameId, level);
    ZQEAPI::savePlayerData();
}

// Applies the result of an upgrade, with the used copies as negative numbers and the new ones as
// positive. Entries without a place in the bag are skipped, and the list is emptied at the end so
// that the same changes are not applied twice.
void QRVSharkCameraManager::SetHeadUpgradeSuccess(std::vector<Ref<UpgradeHeadChangeConfig>>& changes) {
    for (const Ref<UpgradeHeadChangeConfig>& change : changes) {
        const int level = change->m_level;
        if (level < 1 || level > static_cast<int>(m_headBagData.size())) continue;
        const auto found = m_headBagData[level - 1].find(HeadKey(change->m_nameId));
        if (found == m_headBagData[level - 1].end()) continue;
        CameraHeadBagData& entry = *found->second;
        // Never below 0: 2 copies with a change of -3 leave 0, and the level then drops out of the
        // shown list.
        entry.m_Num = std::max(entry.m_Num + change->m_addNum, 0);
        if (entry.m_Num < 1) {
            if (m_headShowData && change->m_starNum >= 0 &&
                change->m_starNum < static_cast<int>(m_headShowData->size())) {
                auto& shown = (*m_headShowData)[change->m_starNum];
                if (const auto record = shown.find(change->m_index); record != shown.end())
                    std::erase(record->second->m_levels, level);
            }
        } else {
            AddShownLevel(change->m_nameId, level);
        }
        RaiseRecord(change->m_nameId, level);
    }
    changes.clear();
    ZQEAPI::savePlayerData();
}

// Returns the map for the save and writes the choice flag to the preferences on the way. The keys
// have no event prefix, while ReadPersistence looks for them below the event's name.
Value QRVSharkCameraManager::Save() {
    Preferences::SetInt(EventKey(ID_SHARKCAMERA_CHOOSEHEAD), CAMERA_PLAYER_CHOOSEHEAD ? 1 : 0);
    const Value record = Value::NewMap();
    record.Set(ID_SHARKCAMERA_CHOOSEPROPERTYINDEX, playerChoosePropertyIndex);
    const int rows = static_cast<int>(m_sharkCamUpgradeConfig.size());
    for (int bagIndex = 0; bagIndex <= rows && bagIndex < static_cast<int>(m_headBagData.size()); ++bagIndex) {
        for (const auto& [name, entry] : m_headBagData[bagIndex])
            record.Set(fmt::format("{}{}{}", ID_SHARKCAMERA_BAGHEADNUM, name, bagIndex), entry->m_Num);
    }
    for (const auto& [name, head] : m_sharkCameraConfig) {
        if (head->m_nameId == AllHeadNameCate::nHead) continue;
        record.Set(ID_SHARKCAMERA_EVERYHEADMAXLEVEL + name, RecordMaxLevel(head->m_nameId));
    }
    return record;
}

// Joins the bonuses in the order of CameraHeadProperty, which is how the map sorts them. Fractions
// are shown times 100, so 0.25 of speed reads "+25" and 0.25 of gravity "-25", each with its unit
// text; super is shown as it is, with another unit.
std::string QRVSharkCameraManager::GetHeadPropertyDesc(const PropertyMap& properties, bool needColor,
                                                       bool neednewline) {
    Localization& texts = *Localization::instance();
    const std::string format = texts.Get(needColor ? "QRV_HOME_PHOTO_TIP05" : "QRV_HOME_PHOTO_TIP18");
    static constexpr const char* kNames[] = {"QRV_HOME_PHOTO_TIP21", "QRV_HOME_PHOTO_TIP22", "QRV_HOME_PHOTO_TIP23",
                                             "QRV_HOME_PHOTO_TIP24", "QRV_HOME_PHOTO_TIP25", "QRV_HOME_PHOTO_TIP26",
                                             "QRV_HOME_PHOTO_TIP27", "QRV_HOME_PHOTO_TIP28", "QRV_HOME_PHOTO_TIP29",
                                             "QRV_HOME_PHOTO_TIP30"};
    std::string text;
    bool first = true;
    for (const auto& [property, value] : properties) {
        std::string part;
        if (property == CameraHeadProperty::gravity)
            part = "-" + ToText(value * 100.0f, "G") + texts.Get("QRV_HOME_PHOTO_TIP31");
        else if (property == CameraHeadProperty::super)
            part = "+" + ToText(value, "G") + texts.Get("QRV_HOME_PHOTO_TIP32");
        else
            part = "+" + ToText(value * 100.0f, "G") + texts.Get("QRV_HOME_PHOTO_TIP31");
        if (neednewline && !first) text += "\n";
        text += Format(format, texts.Get(kNames[static_cast<int>(property)]), part);
        first = false;
    }
    return text;
}

// Starts from cleared effects, so without a chosen head, a record or bonuses the run gets none.
// The highest level ever held counts, not the copies now in the bag.
void QRVSharkCameraManager::RefreshCameraGamePlayEffects() {
    cameraGamePlayEffects.Reset();
    const int property = userPropertyIndex();
    if (property < 1) return;
    const Ref<CameraHeadConfig> head = HeadConfig(static_cast<AllHeadNameCate>(property));
    if (!head || head->m_properties.empty()) return;
    const int level = RecordMaxLevel(head->m_nameId);
    if (level < 1) return;
    // A record above the head's levels, from a configuration that has since lost some, counts as its last level.
    const PropertyMap& bonuses = head->m_properties[std::min(level, static_cast<int>(head->m_properties.size())) - 1];
    struct Effect {
        float factor;
        float GameplayEffects::* field;
    };
    // The kind of the bonus is the index, so the rows must keep the order of CameraHeadProperty.
    static constexpr Effect kEffects[] = {
        {100, &GameplayEffects::m_boostSpeedBonus},  {-100, &GameplayEffects::m_healthDrain},
        {100, &GameplayEffects::m_pointsMultiplier}, {100, &GameplayEffects::m_survivalBonus},
        {100, &GameplayEffects::m_boostBonus},       {100, &GameplayEffects::m_gold},
        {1, &GameplayEffects::m_goldRushDuration},   {100, &GameplayEffects::m_food},
        {-100, &GameplayEffects::m_gravityScale},    {100, &GameplayEffects::m_spawnerResetCoolDownModifier}};
    for (const auto& [kind, value] : bonuses) {
        const Effect& effect = kEffects[static_cast<int>(kind)];
        // The fraction is cut off, not rounded: a score of 0.125 gives 12.5 and is stored as 12, a
        // gravity of 0.25 as -25.
        cameraGamePlayEffects.*effect.field = static_cast<float>(static_cast<int>(value * effect.factor));
    }
}

// Files the head pictures under their own names, which must match what HeadSpriteName builds for
// the menu to find them. Empty handles are left out, and of two pictures with one name the later
// stays.
void QRVSharkCameraManager::InitHeadSpritesDicEvent(const std::vector<Ref<Sprite>>& heads,
                                                    std::vector<Ref<Sprite>> frames, std::vector<Ref<Sprite>> stars,
                                                    std::vector<Ref<Sprite>> levels) {
    m_allHeadSpriteDic.emplace();
    for (const Ref<Sprite>& head : heads) {
        if (head) m_allHeadSpriteDic->insert_or_assign(head->Name(), head);
    }
    m_allHeadFremeSprites = std::move(frames);
    m_allStarSprites = std::move(stars);
    m_allHeadLevelSprites = std::move(levels);
}

// Puts the higher level first, then the higher star, then the higher index. The result is a
// difference, not a truth value: negative means x comes first, as for levels 5 and 3, which give
// -2.
int QRVSharkCameraManager::SortByUpgradeHeadNeedConfig(const UpgradeHeadNeedConfig& x, const UpgradeHeadNeedConfig& y) {
    if (x.m_level != y.m_level) return y.m_level - x.m_level;
    if (x.m_starNum != y.m_starNum) return y.m_starNum - x.m_starNum;
    return y.m_index - x.m_index;
}

}  // namespace QRV
