/*
 * Pairs requests that go out through the binding with the callbacks that wait for their answers. A
 * message box's callback is stored under a random id, which goes out with the box and comes back
 * in the answer to MessageBoxClick. Permissions have one open request at a time: names are struck
 * off as they are granted, and the callback runs when none is left or at the first refusal.
 * Answers arrive as messages, by the method names registered below.
 */
#include "services/native/TarvoNativeReceiver.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "services/native/TarvoNativeBinding.h"
#include "ui/hud/UIHudManager.h"

namespace {
constexpr int kLargestMessageId = 1000;
}

REGISTER(TarvoNativeReceiver) {
    MESSAGE(MessageBoxClick);
    MESSAGE(PermissionReceivedSuccess);
    MESSAGE(PermissionReceivedFailed);
    MESSAGE(OnHdmiPlug);
}

Handle<TarvoNativeReceiver> TarvoNativeReceiver::Instance() {
    static Handle<TarvoNativeReceiver> m_instance;
    if (!m_instance) {
        m_instance = GameObject::Create("TarvoNativeReceiver")->AddComponent<TarvoNativeReceiver>();
        KeepAcrossScenes(m_instance);
    }
    return m_instance;
}

int TarvoNativeReceiver::StoreCallback(OnMessageBoxClick callback) {
    if (std::ssize(m_callbacks) > kLargestMessageId) throw StateError("Every message box id is in use.");
    int id = 0;
    // Draws again while the id is taken, so a callback that still waits is not overwritten. A draw
    // of 0.25 gives the id 250.
    do {
        id = static_cast<int>(Random::Value() * kLargestMessageId);
    } while (m_callbacks.contains(id));
    m_callbacks[id] = std::move(callback);
    return id;
}

void TarvoNativeReceiver::ShowMessageBoxWithCallback(std::string_view title, std::string_view message,
                                                     OnMessageBoxClick callback) {
    TarvoNativeBinding::ShowMessageBox(title, message, StoreCallback(std::move(callback)));
}

void TarvoNativeReceiver::ShowMessageBoxWithButtonsAndCallback(std::string_view title, std::string_view message,
                                                               std::string_view ok_button,
                                                               std::string_view cancel_button,
                                                               OnMessageBoxClick callback) {
    TarvoNativeBinding::ShowMessageBoxWithButtons(title, message, ok_button, cancel_button,
                                                  StoreCallback(std::move(callback)));
}

void TarvoNativeReceiver::TryShowPermissionExplanation(const std::vector<std::string>& permissions,
                                                       std::string_view messageTitle, std::string_view messageInfo,
                                                       OnPermissionReceived callback) {
    // Must come before the new names and callback are stored, because it empties the list and uses
    // up the old callback. "Unknown" stands where a permission's name would be.
    if (m_permissionCallback) PermissionReceivedFailed("Unknown");
    m_requestedPermissions.insert(m_requestedPermissions.end(), permissions.begin(), permissions.end());
    m_permissionCallback = std::move(callback);
    TarvoNativeBinding::TryShowPermissionExplanation(Text::Join(",", permissions), messageTitle, messageInfo);
}

void TarvoNativeReceiver::MessageBoxClick(const std::string& answer) {
    const std::vector<std::string> pieces = Text::Split(answer, ':');
    if (pieces.size() < 2) throw FormatError("The answer of a message box names no button.");
    // The callback is taken out of the map before it runs, so a second answer with the same id, or
    // one with an unknown id, does nothing. "17:OK" calls it with true and "17:Cancel" with false.
    if (const auto waiting = m_callbacks.extract(ParseInt(pieces[0]))) waiting.mapped()(pieces[1] == "OK");
}

void TarvoNativeReceiver::PermissionReceivedSuccess(const std::string& permission) {
    const auto found = std::ranges::find(m_requestedPermissions, permission);
    if (found != m_requestedPermissions.end()) m_requestedPermissions.erase(found);
    // With A and B requested, the grant of A leaves B and calls nothing; the grant of B empties
    // the list and reports success. The member is cleared before the call, so that a callback may
    // open a new request without this one still counting as open.
    if (m_requestedPermissions.empty()) std::exchange(m_permissionCallback, nullptr)(true, false);
}

void TarvoNativeReceiver::PermissionReceivedFailed(const std::string& permission) {
    // One refusal ends the whole request, even if other permissions in it were granted or are
    // still unanswered.
    m_requestedPermissions.clear();
    // The binding answers true for every permission in this edition, so neverAskAgain comes out
    // false.
    const bool neverAskAgain = !TarvoNativeBinding::ShouldShowRequestPermissionRationale(permission);
    std::exchange(m_permissionCallback, nullptr)(false, neverAskAgain);
}

void TarvoNativeReceiver::OnHdmiPlug(const std::string& state) {
    // A state of "0" marks the app as paused; "1" changes nothing, so plugging in again does not
    // undo it here.
    if (TryParseInt(state) == 0) UIHudManager::AppWasPaused = true;
}
