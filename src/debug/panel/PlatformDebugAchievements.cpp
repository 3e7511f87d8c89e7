// The achievements page: each achievement's state on the social platform and in the game, and buttons that complete
// and flush them.

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "debug/panel/PlatformDebug.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "liveops/missions/MissionAchievementsManager.h"
#include "liveops/missions/NewMission.h"
#include "services/social/SocialFeatures.h"
#include "services/social/SocialPlatform.h"
#include "services/social/SocialPlatformVariants.h"

namespace Gui = engine::ImmediateGui;

// Compares two records of which achievements are complete, the social platform's and the game's
// own missions', and draws one coloured button per id. Both maps are snapshots that change only
// after the UPDATE button: the mission one at once, the platform one when its callback runs. A
// press on an achievement reports it to SocialFeatures and raises the count that the FLUSH button
// shows and clears.
std::map<std::string, bool> PlatformDebug::CalculateAchievementsCompleted() {
    std::map<std::string, bool> completed;
    if (!Rozu::_Instance || !Rozu::_Instance->_MissionAchievementsManager) return completed;
    const MissionAchievementsManager& missions = *Rozu::_Instance->_MissionAchievementsManager;
    for (const SharkType type : SharkStats::basicTypes()) {
        const int value = static_cast<int>(type);
        // Values 0 to 5 and 9 pass, while 7 is skipped.
        if (value >= 6 && value != 9) continue;
        if (value < 0 || static_cast<size_t>(value) >= missions.newMissions.size()) continue;
        for (const Handle<NewMission>& mission : missions.newMissions[static_cast<size_t>(value)]) {
            if (mission) completed[mission->Name] = mission->Status() == MissionStatus::eCompleted;
        }
    }
    return completed;
}

// "MS_BIG_EATER_2_NAME" loses prefix and suffix to become "BIG_EATER_2", then "BIG_EATER 2", and
// ends as "big", a line break and "eater 2".
std::string PlatformDebug::AdaptAchivementNameToFitInAButton(std::string_view name) {
    std::string text = engine::Text::Replace(engine::Text::Replace(name, "MS_", ""), "_NAME", "");
    const size_t last = text.rfind('_');
    // A single character after the last underscore stays on the line of the word before it.
    if (last != std::string::npos && text.size() >= 2 && last == text.size() - 2) text[last] = ' ';
    for (char& c : text) {
        if (c == '_') c = '\n';
    }
    text = engine::Text::ToLower(text);
    // A one-word label gets an empty second line, so each label has at least two.
    if (text.find('\n') == std::string::npos) text += '\n';
    return text;
}

void PlatformDebug::DrawAchievements() {
    const Ref<SocialPlatform> platform = SocialPlatform::InstanceForFeatures();
    if (Gui::Button("Show\nAchievements", mButtonStyle) && platform) platform->ShowAchievements();
    Gui::SameLine();
    if (Gui::Button("UPDATE\nStates", mButtonStyle)) {
        if (platform) {
            platform->ObtainAchievementsStatus({kNoOwner, [](SocialPlatform::AchievementsStatus status) {
                                                    // A null or empty answer leaves the previous
                                                    // snapshot in place.
                                                    if (status && !status->empty())
                                                        mAchievementsStatus_social = *status;
                                                }});
        }
        mAchievementsStatus_ingame = CalculateAchievementsCompleted();
    }
    Gui::SameLine();
    if (Gui::Button(Concat("FLUSH '", mPendingAchievementsToFLush, "'\nAchievements"), mButtonStyle)) {
        mPendingAchievementsToFLush = 0;
        SocialFeatures::Achievements_FlushAll();
    }

    constexpr int kPerRow = 9;
    int count = 0;
    for (const std::string& id : SocialPlatform_Debug::mAchievementsIds()) {
        // Positions 0, 9, 18 and so on start a new row.
        if (count++ % kPerRow != 0) Gui::SameLine();
        const auto social = mAchievementsStatus_social.find(id);
        const auto ingame = mAchievementsStatus_ingame.find(id);
        const bool onPlatform = social != mAchievementsStatus_social.end() && social->second;
        const bool inGame = ingame != mAchievementsStatus_ingame.end() && ingame->second;
        std::string_view color;
        // Green means complete on both sides, yellow only in the game, red only on the platform.
        // Blue is tried last, so a pending id that either snapshot has as complete does not show
        // it.
        if (onPlatform && inGame) {
            color = colorGreen;
        } else if (inGame) {
            color = colorYellow;
        } else if (onPlatform) {
            color = colorRed;
        } else if (SocialFeatures::DEV_IsPendingToFlush(id)) {
            color = colorBlue;
        }
        const std::string label = AdaptAchivementNameToFitInAButton(id);
        if (Gui::Button(color.empty() ? label : Concat(color, label, colorEnd), mButtonStyle)) {
            // Counts presses, not ids: pressing one achievement twice adds two.
            ++mPendingAchievementsToFLush;
            SocialFeatures::Achievements_SetAsCompleted(id);
        }
    }
}
