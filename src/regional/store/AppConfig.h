/*
 * Gathers the edition's constants, its tunable defaults and the answers derived from them in a
 * single shared object. The fields start with the defaults written here and are public and
 * mutable, so a change made through Instance() is seen by later readers for the rest of the run.
 * The methods work their answers out on each call instead, from settings, managers or those
 * fields; bundleVersionCode(), for one, follows bundleVersion.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/platform/BuildInfo.h"
#include "sharks/SharkType.h"

/// The regional edition's build configuration, and the one place to ask for the server's activity switches.
class AppConfig {
public:
    static constexpr const char* SETTING_CONFIG = "static/setting_config.txt";
    /// This platform's block in the settings file.
    static constexpr const char* getZqe_IOS_Android_Str = "zqea";
    // The endpoint getters below do not consult it: the caller picks the _Dev or the _Prod address
    // itself.
    static constexpr bool isDev = false;

    // The object is built on the first call, which is when the field defaults below, the build's
    // version among them, are evaluated.
    static AppConfig& Instance() {
        static AppConfig instance;
        return instance;
    }

    int bundleVersionCode() const;
    std::string openidStr() const;
    std::string qrvPvPUserID() const;
    // The first three characters of the model in lower case, enough to tell "iph" from "ipa".
    std::string IOSDeviceModel() const;

    // The endpoints, whose hosts are settings.
    std::string androidDataSaveServer_Dev() const;
    std::string androidDataSaveServer_Prod() const;
    std::string iosDataSaveServer_Dev() const;
    std::string iosDataSaveServer_Prod() const;
    std::string originDataSaveServer_Prod() const;
    // Returns an address, the upload path on the activity server; nothing is sent.
    std::string summerCelebrationDataReq() const;
    /// On the cloud-save server.
    std::string PurchaseLogURL() const;

    // Each is off until the server has answered.
    bool summerCelebrationActivitySwitch() const;
    bool nationalDayCelebrationActivitySwitch() const;
    bool firstchargeActivitySwitch() const;
    bool newFirstchargeActivitySwitch() const;
    bool assistanceGiftActivitySwitch() const;
    bool dragonFishGiftActivitySwitch() const;
    bool mermaidPackageSwitch() const;
    bool piratePackageSwitch() const;

    bool showAndroidRechargeLog = false;
    // bundleVersionCode() splits this on its dots, so a value put here needs at least three parts.
    std::string bundleVersion = engine::BuildInfo::Version();  // "9.13.10", from the build, as --version says
    bool anniversaryActivityOpen = true;
    bool savingTheOceanOpen = false;
    SharkType unlockModeSharkType = SharkType::hammerhead;
    std::vector<int> shopShowPrice = {6, 30, 98, 168, 328, 648};
    /// The people among the spawn types. They appear only while the server allows it.
    std::vector<std::string> spawnerShieldIDList = {"diverKnife",
                                                    "diverSpearGun",
                                                    "swimmerMale",
                                                    "swimmerFemale",
                                                    "beachFemale",
                                                    "beachMale",
                                                    "tubeMan",
                                                    "harpoonMan",
                                                    "paraglider",
                                                    "rocketSanta",
                                                    "rozuOfSummer",
                                                    "titanicShipwreckedMale",
                                                    "titanicShipwreckedFemale",
                                                    "sharkCageMan",
                                                    "sharkCageWoman",
                                                    "sharkFinningMan",
                                                    "fishermanRegular",
                                                    "fishermanCaptain",
                                                    "cageDiverSpearGun",
                                                    "titanicCaptain",
                                                    "jetSki",
                                                    "marlo",
                                                    "surfer",
                                                    "sharkMan"};
    std::vector<SharkType> sharkTypeShieldList = {SharkType::box};
    bool dailyRewardLoop = false;
    // The constant is declared further down; a default member initializer may use it because the
    // class counts as complete there.
    std::vector<int> equipTypeShieldList = {kItemsSetCategory};
    std::vector<std::string> equipNameShieldList;

    // This and the next field are static, so they are reached without Instance() and hold one
    // value for the whole process.
    static inline int testNum = 0;  // restriction checks passed
    static inline std::string testmLoginCloudID;

private:
    static constexpr int kItemsSetCategory = 10;
};
