/*
 * Gathers the panel's help texts as compile-time constants, grouped by the part of the game whose
 * sections they explain. Each constant points at a string literal, which lives as long as the
 * program, so the pointer can be kept without copying the text. The texts only describe rows:
 * editing one changes no behaviour, and a change to what a row does has to be carried over here
 * separately.
 */
#pragma once

namespace MorvaneDebugPanel {

/// The help texts of the general sections, named after their section and row.
struct InitialDebugPanelDocumentation {
    // The underscore splits the name: Localisation is the section and SelectLanguage the row.
    static constexpr const char* Localisation_SelectLanguage = "Opens a popup to change the game language.";
};

/// The help texts of the front end's sections, named after their section and row.
struct FrontEndDebugPanelDocumentation {
    static constexpr const char* Sharks_UnlockAllSharks = "Makes all the shark available to play.";
    static constexpr const char* BattlePass_Tokens =
        "Current available tokens for the user, to be used to unlock rewards.";
    // Worded as an attempt because it depends on the tokens available; the text below names no
    // such condition.
    static constexpr const char* BattlePass_UseTokens = "Tries to unlock the next reward with available tokens.";
    static constexpr const char* BattlePass_UnlockNextReward = "Instanly unlocks the next reward.";
    static constexpr const char* BattlePass_LockPreviousReward = "Instanly locks the previous reward.";
    static constexpr const char* BattlePass_UnlockAllRewards = "Instanly unlocks all the reward.";
    // Describes a value that is only displayed, while the next text describes an action.
    static constexpr const char* DailyRewards_ShowAtAppStart =
        "Displays if the daily rewards popup will be shown when opening the app. This value is set by Remote Config.";
    static constexpr const char* DailyRewards_SetReadyToCollect =
        "Daily rewards can only be collected once every X time (normally daily). This makes the rewards ready to collect now.";
    // Quotes the state name IsChurner, so renaming that state means editing this text as well.
    static constexpr const char* Churn_State =
        "Peek at the inner state of the churn reward system. For the churn reward to be shown, the state needs to be IsChurner.";
    static constexpr const char* Churn_PopupEnabled = "Displays if this popup is enabled on the RemoteConfig.";
    static constexpr const char* Churn_PopupCollected =
        "Displays if this popup has already been shown and the rewards have been collected.";
    // The effect is described for the next start of the app, because the flag is read then and not
    // when it is set.
    static constexpr const char* Churn_ForceUserAsChurnerForNextSession =
        "Sets a persisted flag to true. This flag is going to be read by the app when you open it again, making the churn request bypass the server call, and setting the user as churner automatically.";
    static constexpr const char* InstantlyLevelUpShark_ShowPopup =
        "Forces the display of the popup InstantlyLevelUpSharkPopup with the Reef shark as placeholder.";
    // This text and the two below describe separate readouts for one popup: whether it is enabled,
    // whether its conditions hold and whether it was seen.
    static constexpr const char* InstantlyLevelUpShark_ShowForFtueEnabled =
        "Displays if this popup is enabled on the RemoteConfig, for the FTUE with the Reef shark.";
    static constexpr const char* InstantlyLevelUpShark_ShowForFtuePredicates =
        "Displays the necessary conditions for this popup to be shown, for the FTUE with the Reef shark.";
    static constexpr const char* InstantlyLevelUpShark_SeenForFtue =
        "Displays if this popup has already been seen, for the FTUE with the Reef shark.";
};

/// The help texts of the run's sections, named after their section and row.
struct GameplayDebugPanelDocumentation {
    static constexpr const char* Areas_CurrentArea =
        "The map is divided into several areas. To move between areas you normally need to use the portals.";
    static constexpr const char* Areas_GoToArea = "Let's you travel between all the different areas, instantly.";
    static constexpr const char* Portals_ActivateAllPortals =
        "Resets the cooldown for all the portals in the map, thus, activating them.";
    // Concerns the same countdown as the next text: this one stops it, the other completes it at
    // once.
    static constexpr const char* Portals_PortalAreaInfiniteDuration =
        "Once a portal is used, you have some time until you are teleported back to the original area. This cheat stops this countdown, so you can be on the area for an unlimited amount of time.";
    static constexpr const char* Portals_CompletePortalAreaDuration =
        "Once a portal is used, you have some time until you are teleported back to the original area. This cheat instantly completes this time so you get teleported back.";
};

}  // namespace MorvaneDebugPanel
