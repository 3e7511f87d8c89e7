#pragma once

#include "engine/platform/Bridge.h"
#include "foundation/Prelude.h"

namespace engine {
class Texture;
}

namespace Tarvo::Plugins::Native::Sharing {

/// Whether the player completed the share.
using NativeSharingResult = Action<bool>;

/// Hands a text, a link or a picture to the system's share sheet.
class INativeSharing : public Object {
public:
    virtual void ShareText(const std::string& text, NativeSharingResult callback) = 0;
    virtual void ShareURL(const std::string& url, NativeSharingResult callback) = 0;
    virtual void ShareImage(const Texture& image, NativeSharingResult callback) = 0;
    virtual void ShareImage(const std::string& description, const Texture& image, NativeSharingResult callback) = 0;
};

namespace NativeSharing {

inline Ref<INativeSharing> m_sharingInstance;
/// Made on first use. Throws when the plug-in could not be asked, so that the next use tries again.
Ref<INativeSharing> Instance();

}  // namespace NativeSharing

/// Receives the plug-in's answer, on an object of its own that outlives every scene.
class NativeSharingCallback : public Component {
public:
    Event<bool> OnShareResult;

private:
    /// "true" for a completed share; anything else is not.
    void OnShareCompletedEvent(const std::string& value);

    REGISTERED(NativeSharingCallback, Component);
};

/// Through the developer's Android sharing plug-in. Only the last request's callback is kept, and it is kept after
/// its answer too.
class NativeSharingAndroid : public INativeSharing {
public:
    static constexpr std::string_view kReceiverName = "NativeSharingSupportObject";

    NativeSharingAndroid();

    void ShareText(const std::string& text, NativeSharingResult callback) override;
    void ShareURL(const std::string& url, NativeSharingResult callback) override;
    void ShareImage(const Texture& image, NativeSharingResult callback) override;
    void ShareImage(const std::string& description, const Texture& image, NativeSharingResult callback) override;

private:
    void OnCallback(bool success);
    /// Where a picture waits for the plug-in; each share replaces it.
    std::string WriteImage(const Texture& image) const;

    JavaObject m_plugin;  // null when the plug-in could not be made
    Handle<NativeSharingCallback> m_callbacks;
    NativeSharingResult m_callback;
};

/// For platforms without the plug-in: every share succeeds at once.
class NativeSharingMock : public INativeSharing {
public:
    void ShareText(const std::string&, NativeSharingResult callback) override { callback(true); }
    void ShareURL(const std::string&, NativeSharingResult callback) override { callback(true); }
    void ShareImage(const Texture&, NativeSharingResult callback) override { callback(true); }
    void ShareImage(const std::string&, const Texture&, NativeSharingResult callback) override { callback(true); }
};

}  // namespace Tarvo::Plugins::Native::Sharing
