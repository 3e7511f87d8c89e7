#pragma once

#include <map>

#include "foundation/Prelude.h"

/// Receives the answers of the developer's Android plug-in, which come as messages to its object's name. It is made on
/// first use and outlives every scene.
class TarvoNativeReceiver : public Component {
public:
    using OnMessageBoxClick = Action<bool /*ok*/>;
    using OnPermissionReceived = Action<bool /*granted*/, bool /*neverAskAgain*/>;

    static Handle<TarvoNativeReceiver> Instance();

    void ShowMessageBoxWithCallback(std::string_view title, std::string_view message, OnMessageBoxClick callback);
    void ShowMessageBoxWithButtonsAndCallback(std::string_view title, std::string_view message,
                                              std::string_view ok_button, std::string_view cancel_button,
                                              OnMessageBoxClick callback);
    /// A request that is still open ends as a failure.
    void TryShowPermissionExplanation(const std::vector<std::string>& permissions, std::string_view messageTitle,
                                      std::string_view messageInfo, OnPermissionReceived callback);

private:
    /// Returns the id that the answer will name.
    int StoreCallback(OnMessageBoxClick callback);

    /// `answer` is "id:button".
    void MessageBoxClick(const std::string& answer);
    void PermissionReceivedSuccess(const std::string& permission);
    void PermissionReceivedFailed(const std::string& permission);
    void OnHdmiPlug(const std::string& state);

    std::map<int, OnMessageBoxClick> m_callbacks;
    std::vector<std::string> m_requestedPermissions;
    OnPermissionReceived m_permissionCallback;

    REGISTERED(TarvoNativeReceiver, Component);
};
