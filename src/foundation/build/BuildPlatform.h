#pragma once

/// Which platform and flavour the game is built for. As shipped, on Linux too, it is an Android production build.
namespace Tarvo::BuildPlatform {

enum class Target { Android, Ios, TvIos, Standalone };
enum class Stage { Development, Preproduction, Production };

struct Flavour {
    Target target = Target::Android;
    Stage stage = Stage::Production;
    bool amazon = false;
    bool cloudGaming = false;
    bool androidPC = false;  // a build made for PCs; the ordinary build learns of a PC from PlatformUtils
    bool marketing = false;
    bool editor = false;
};

/// Change it only before the game starts: `--development` and tests do.
inline Flavour selected;

inline bool IsEditor() { return selected.editor; }
inline bool IsMarketingBuild() { return selected.marketing; }
inline bool IsDevelopment() { return selected.stage == Stage::Development; }
inline bool IsPreproduction() { return selected.stage == Stage::Preproduction; }
inline bool IsProduction() { return selected.stage == Stage::Production; }
inline bool IsStandalone() { return selected.target == Target::Standalone; }
inline bool IsAndroid() { return selected.target == Target::Android; }
inline bool IsTvIos() { return selected.target == Target::TvIos; }
inline bool IsIos() { return selected.target == Target::Ios || IsTvIos(); }
inline bool IsAmazon() { return selected.amazon; }
inline bool IsCloudGaming() { return selected.cloudGaming; }
inline bool IsAndroidPC() { return selected.androidPC; }

inline bool IsDevelopmentEditor() { return IsDevelopment() && IsEditor(); }
inline bool IsProductionAndNotEditor() { return IsProduction() && !IsEditor(); }
inline bool IsAndroidAndNotEditor() { return IsAndroid() && !IsEditor(); }
inline bool IsIosAndNotEditor() { return IsIos() && !IsEditor(); }
inline bool IsAndroidButNotAmazonNorCloudGaming() { return IsAndroid() && !IsAmazon() && !IsCloudGaming(); }
inline bool IsAndroidButNotAmazonNorCloudGamingNorAndroidPC() {
    return IsAndroidButNotAmazonNorCloudGaming() && !IsAndroidPC();
}
inline bool IsAndroidAndAmazon() { return IsAndroid() && IsAmazon(); }
inline bool IsIosButNotTvIos() { return IsIos() && !IsTvIos(); }
inline bool IsAndroidOrIOS() { return IsAndroid() || IsIos(); }
inline bool IsAndroidOrIOSAndNotEditor() { return IsAndroidOrIOS() && !IsEditor(); }

}  // namespace Tarvo::BuildPlatform
