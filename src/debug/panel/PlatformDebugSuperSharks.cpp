// The super sharks page: the season's length, each super shark's spawn and record, and the invaders' missions.

#include "app/utilities/MyUtils.h"
#include "debug/devpanel/CustomGUI.h"
#include "debug/panel/PlatformDebug.h"
#include "engine/core/Format.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Transform.h"
#include "liveops/invaders/Invader.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "run/spawning/ReduvIvudiroDpawner.h"

namespace Gui = engine::ImmediateGui;

namespace {

constexpr engine::Color kSuperSharksSplitter{1, 235.0f / 255, 4.0f / 255, 1};
constexpr float kSuperSharksSplitterThickness = 3;

void SuperSharksSplitter() { CustomGUI::Splitter(kSuperSharksSplitter, kSuperSharksSplitterThickness); }

}  // namespace

// The page is drawn in immediate mode: each call to Button both draws the control and reports its
// click, so the handlers run in the middle of the drawing. Buttons whose result is ignored serve
// as labels, and clicking them does nothing.
void PlatformDebug::DrawSuperSharks() {
    ReduvIvudirodManager* invaders = ReduvIvudirodManager::Instance();
    SuperSharksSplitter();

    // A negative value means that the preference has not been read yet. Afterwards the field holds
    // a valid index, so later draws skip the read.
    if (mSuperSharksSeason < 0) mSuperSharksSeason = engine::Preferences::GetInt(kSuperSharkSeasonPref, 0);
    const int seasons = static_cast<int>(mSuperSharksSeasonMinutes.size());
    // A preference written by hand or by an older build may point outside the table.
    if (mSuperSharksSeason < 0 || mSuperSharksSeason >= seasons) mSuperSharksSeason = 0;
    const auto season = static_cast<ESuperSharksSeason>(mSuperSharksSeason);
    if (Gui::Button(Concat(season == ESuperSharksSeason::WEEKLY ? colorGreen : colorRed, "Season: ", EnumName(season),
                           colorEnd),
                    mButtonStyle)) {
        // The index wraps after the last entry: with three seasons, (2 + 1) % 3 gives 0. It is
        // stored before the reset is called, so the preference already names the new season by
        // then.
        mSuperSharksSeason = (mSuperSharksSeason + 1) % seasons;
        engine::Preferences::SetInt(kSuperSharkSeasonPref, mSuperSharksSeason);
        invaders->DEV_ResetSeason();
    }
    Gui::SameLine();
    Gui::Button(Concat("Season Time Left: ", MyUtils::secondsToReadable(invaders->GetSeasonSecondsLeft())),
                mButtonStyle);
    SuperSharksSplitter();

    for (const Ref<Invader>& shark : invaders->SuperSharks()) {
        // A shark without a spawner shows the coordinates of a default vector instead.
        const engine::Vector3 at = shark->mSpawner ? shark->mSpawner->GetTransform()->Position() : engine::Vector3();
        // Green marks the shark whose definition is the current nemesis. The casts drop the
        // fraction, so 12.9 is shown as 12.
        Gui::Button(
            Concat(shark->mDefIndex == invaders->DEV_GetNemesisDef() ? colorGreen : colorWhite, "Spawn #",
                   shark->mPosIndex, " (", static_cast<int>(at.x), ",", static_cast<int>(at.y), "): profile(",
                   shark->mDefIndex, ") ", EnumName(shark->mSharkType), " (", EnumName(shark->mAI), ")", colorEnd),
            mButtonStyle);
        Gui::SameLine();
        // The count is the user's but the call is named from the shark's side, so a user win is
        // reported as a shark's loss, and the other way round below.
        if (Gui::Button(Concat("User WINS: ", shark->mUserWins), mButtonStyle))
            invaders->OnGamePlay_SuperSharkLose(shark);
        Gui::SameLine();
        if (Gui::Button(Concat("User LOSE: ", shark->mUserLose), mButtonStyle))
            invaders->OnGamePlay_SuperSharkWins(shark);
    }
    SuperSharksSplitter();

    const std::vector<Ref<ReduvIvudirodManager::Mission>>& missions = invaders->GetMissions();
    for (size_t index = 0; index < missions.size(); ++index) {
        const Ref<ReduvIvudirodManager::Mission>& mission = missions[index];
        Gui::Button(Concat("Mission #: ", index), mButtonStyle);
        Gui::SameLine();
        // The progress label doubles as the control that advances the mission, which is addressed
        // by its position in the list, counted from 0.
        if (Gui::Button(Concat(mission->mStep, " / ", mission->mTotalSteps), mButtonStyle)) {
            invaders->DEV_MissionStepUp(static_cast<int>(index));
        }
        Gui::SameLine();
        Gui::Button(Concat("Challenge: ", EnumName(mission->mChallenge)), mButtonStyle);
    }
    SuperSharksSplitter();
}
