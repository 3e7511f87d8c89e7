#include "standins/device/Sharing.h"

#include <fmt/core.h>

#include "engine/core/DateTime.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace standins {
namespace {

using namespace engine;

constexpr std::string_view kPluginClass = "com.tarvo.nativesharingandroid.NativeSharingAndroid";
constexpr std::string_view kAnswer = "OnShareCompletedEvent";
constexpr std::string_view kGameFolder = "Android/data/com.tarvo.Gulpy";

/// A name that no earlier picture has: the moment of the share, and a count where two share one moment.
Files::Path FreshPicturePath(bool (*taken)(const Files::Path&)) {
    const DateTime now = DateTime::Now();
    const std::string stamp = fmt::format("Gulpy-{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(),
                                          now.Hour(), now.Minute(), now.Second());
    Files::Path path = Paths::Pictures() / (stamp + ".png");
    for (int count = 2; taken(path); ++count) path = Paths::Pictures() / fmt::format("{}-{}.png", stamp, count);
    return path;
}

bool PictureExists(const Files::Path& path) { return Files::Exists(path); }

bool PictureOrGamePictureExists(const Files::Path& path) {
    return Files::Exists(path) || Files::Exists(path.parent_path() / kGameFolder / path.filename());
}

/// The share sheet of this device keeps the picture in the pictures folder.
bool KeepPicture(const std::string& sharedFile) {
    try {
        const Files::Path kept = FreshPicturePath(&PictureExists);
        Files::Copy(sharedFile, kept);
        Log::Info("The device keeps the shared picture as " + kept.string());
        return true;
    } catch (const IoError& error) {
        Log::Warning(fmt::format("The device could not keep the shared picture. {}", error.what()));
        return false;
    }
}

/// Text goes to the clipboard, where the player can paste it anywhere.
bool CopyText(const std::string& text) {
    Input::SetClipboardText(text);
    return true;
}

JavaObject MakePlugin(std::string receiver) {
    const auto answer = [receiver](bool success) {
        Bridge::SendMessage(receiver, std::string(kAnswer), success ? "true" : "false");
        return JavaValue();
    };
    const JavaObject plugin = JavaObject::Make(std::string(kPluginClass));
    plugin
        .Define("ShareText",
                [answer](const JavaArguments& arguments) { return answer(CopyText(arguments.at(0).AsString())); })
        .Define("ShareURL",
                [answer](const JavaArguments& arguments) { return answer(CopyText(arguments.at(0).AsString())); })
        .Define("ShareImage",
                [answer](const JavaArguments& arguments) { return answer(KeepPicture(arguments.at(0).AsString())); })
        .Define("ShareImageWithText",
                [answer](const JavaArguments& arguments) { return answer(KeepPicture(arguments.at(1).AsString())); });
    return plugin;
}

}  // namespace

std::string FreshPictureName() { return FreshPicturePath(&PictureOrGamePictureExists).string(); }

void InstallSharing() {
    Bridge::DefineClass(kPluginClass).Define("Create", [](const JavaArguments& arguments) -> JavaValue {
        return MakePlugin(arguments.at(1).AsString());
    });
}

}  // namespace standins
