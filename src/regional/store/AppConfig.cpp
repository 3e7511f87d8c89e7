/*
 * Answers the regional edition's questions about version, player ids, device and server addresses,
 * and reads the activity switches. No answer is cached here: an address is put together from its
 * setting on each call, ids come from the login and duel managers, and a switch is read from
 * SettingConfigManager at the moment of asking. A caller that keeps an answer therefore misses a
 * later change of the value behind it.
 */
#include "regional/store/AppConfig.h"

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/platform/Setting.h"
#include "engine/platform/SystemInfo.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/identity/BrisakLogin.h"
#include "regional/store/SettingConfigManager.h"

namespace {

const Setting kAndroidDevServer{"cloudSave.androidDevUrl", "https://127.0.0.1/"};
const Setting kCloudSaveServer{"cloudSave.url", "https://127.0.0.1/"};
const Setting kIosDevServer{"cloudSave.iosDevUrl", "https://127.0.0.1/"};
const Setting kIosServer{"cloudSave.iosUrl", "https://127.0.0.1/"};
const Setting kOriginServer{"cloudSave.originUrl", "http://127.0.0.1:7777/"};
const Setting kActivityServer{"activity.url", "https://127.0.0.1/"};

// The path is appended with nothing in between, so a server setting has to end in a slash, as the
// values above do.
std::string UploadAt(const Setting& server) { return server.Text() + "upload"; }

const SettingConfigManager& Switches() { return *SettingConfigManager::Instance(); }

}  // namespace

int AppConfig::bundleVersionCode() const {
    const std::vector<std::string> parts = Text::Split(bundleVersion, '.');
    // Version "9.13.10" gives 900000 + 13000 + 100 = 913100. at() throws when there are fewer than
    // three parts, and a fourth is ignored. Codes keep the order of versions as long as the second
    // and third parts stay below 100.
    return ParseInt(parts.at(0)) * 100000 + ParseInt(parts.at(1)) * 1000 + ParseInt(parts.at(2)) * 10;
}

std::string AppConfig::openidStr() const { return BrisakLogin::openidStr; }

std::string AppConfig::qrvPvPUserID() const { return QRV::QRVPVPManager::Instance()->UserID(); }

std::string AppConfig::IOSDeviceModel() const {
    // Trimming has to come before the cut, or leading blanks would use up the three characters.
    // "iPhone12,1" gives "iph".
    return Text::Left(Text::Trim(Text::ToLower(SystemInfo::Current().deviceModel)), 3);
}

std::string AppConfig::androidDataSaveServer_Dev() const { return UploadAt(kAndroidDevServer); }
std::string AppConfig::androidDataSaveServer_Prod() const { return UploadAt(kCloudSaveServer); }
std::string AppConfig::iosDataSaveServer_Dev() const { return UploadAt(kIosDevServer); }
std::string AppConfig::iosDataSaveServer_Prod() const { return UploadAt(kIosServer); }
std::string AppConfig::originDataSaveServer_Prod() const { return UploadAt(kOriginServer); }
std::string AppConfig::summerCelebrationDataReq() const { return UploadAt(kActivityServer); }
std::string AppConfig::PurchaseLogURL() const { return kCloudSaveServer.Text() + "onlog"; }

bool AppConfig::summerCelebrationActivitySwitch() const { return Switches().summerCelebrationAndroid; }
bool AppConfig::nationalDayCelebrationActivitySwitch() const { return Switches().nationalDayCelebrationAndroid; }
bool AppConfig::firstchargeActivitySwitch() const { return Switches().firstchargeAndroid; }
bool AppConfig::newFirstchargeActivitySwitch() const { return Switches().newFirstchargeAndroid; }
bool AppConfig::assistanceGiftActivitySwitch() const { return Switches().assistanceGiftAndroid; }
bool AppConfig::dragonFishGiftActivitySwitch() const { return Switches().dragonFishGiftAndroid; }
bool AppConfig::mermaidPackageSwitch() const { return Switches().mermaidPackageAndroid; }
bool AppConfig::piratePackageSwitch() const { return Switches().piratePackageAndroid; }
