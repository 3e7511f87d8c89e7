#pragma once

#include "app/boot/Rozu.h"

/// What the on-off switches of the options share.
namespace SettingSwitch {

constexpr float kSaveDelay = 0.2f;  // lets the switch be seen to move first

/// Either face may be empty.
inline void Show(const Handle<GameObject>& onFace, const Handle<GameObject>& offFace, bool on) {
    if (onFace) onFace->SetActive(on);
    if (offFace) offFace->SetActive(!on);
}

inline void SaveSoon() {
    Rozu::Wait(kSaveDelay, [] { Rozu::SaveGame(); });
}

}  // namespace SettingSwitch
