/*
 * Sends texts, links and PNG pictures to a Java sharing plug-in and brings back its yes or no. The
 * constructor makes the plug-in and then the named object that receives its answers. An answer
 * goes through OnShareCompletedEvent and the OnShareResult event to OnCallback, which runs the
 * stored callback. Without a plug-in a share only stores its callback, and no answer follows.
 */
#include "services/native/NativeSharing.h"

#include "engine/core/Register.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/render/Texture.h"
#include "foundation/logging/Debug.h"

namespace Tarvo::Plugins::Native::Sharing {
namespace {

constexpr std::string_view kPluginClass = "com.tarvo.nativesharingandroid.NativeSharingAndroid";
constexpr std::string_view kImageFile = "/imageShare.png";

}  // namespace

Ref<INativeSharing> NativeSharing::Instance() {
    if (!m_sharingInstance) m_sharingInstance = New<NativeSharingAndroid>();
    return m_sharingInstance;
}

REGISTER(NativeSharingCallback) { MESSAGE(OnShareCompletedEvent); }

// The comparison is exact, so "True" or an empty value counts as a share that was not completed.
void NativeSharingCallback::OnShareCompletedEvent(const std::string& value) { OnShareResult(value == "true"); }

NativeSharingAndroid::NativeSharingAndroid() {
    const JavaObject activity = Bridge::FindClass(Bridge::kPlayerClass).Get("currentActivity").AsObject();
    if (!activity) Debug::LogError("Could not find currentActivity!");
    // The plug-in learns the receiver's name here, so the object made below must bear the same
    // name for the answers to reach it.
    m_plugin = Bridge::FindClass(kPluginClass).Call("Create", activity, kReceiverName).AsObject();
    if (!m_plugin) {
        Debug::LogError("Could not find TarvoNativeSharing android plugin");
        return;
    }
    const Handle<GameObject> receiver = GameObject::Create(std::string(kReceiverName));
    m_callbacks = receiver->AddComponent<NativeSharingCallback>();
    KeepAcrossScenes(receiver);
    m_callbacks->OnShareResult += {this, &NativeSharingAndroid::OnCallback};
}

void NativeSharingAndroid::ShareText(const std::string& text, NativeSharingResult callback) {
    // Stored before the call, so that an answer that comes at once already finds the new callback.
    m_callback = std::move(callback);
    if (m_plugin) m_plugin.Call("ShareText", text);
}

void NativeSharingAndroid::ShareURL(const std::string& url, NativeSharingResult callback) {
    m_callback = std::move(callback);
    if (m_plugin) m_plugin.Call("ShareURL", url);
}

void NativeSharingAndroid::ShareImage(const Texture& image, NativeSharingResult callback) {
    m_callback = std::move(callback);
    // The argument is evaluated first, so WriteImage has returned before Java is given the path.
    if (m_plugin) m_plugin.Call("ShareImage", WriteImage(image));
}

void NativeSharingAndroid::ShareImage(const std::string& description, const Texture& image,
                                      NativeSharingResult callback) {
    m_callback = std::move(callback);
    if (m_plugin) m_plugin.Call("ShareImageWithText", description, WriteImage(image));
}

std::string NativeSharingAndroid::WriteImage(const Texture& image) const {
    const std::string path = Paths::Cache().string() + std::string(kImageFile);
    // The cache folder may not exist yet, and the picture is saved straight into it.
    Files::MakeFolder(Paths::Cache());
    image.ReadBack().SavePng(path);
    return path;
}

void NativeSharingAndroid::OnCallback(bool success) {
    // Empty until the first share has stored a callback.
    if (m_callback) m_callback(success);
}

}  // namespace Tarvo::Plugins::Native::Sharing
