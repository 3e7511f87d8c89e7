#pragma once

#include "foundation/Prelude.h"
#include "save/PersistenceManager.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

/// Saves the game once for each minute of game time, and counts that minute as played. It outlives scenes and has no
/// guard against a second copy, so it stands in the splash scene, which is loaded only once.
class KeepPlayGameManager : public Component {
    void Start() override { KeepAcrossScenes(this); }
    void Update() override;

    float timeCount = 0;

    REGISTERED(KeepPlayGameManager, Component);
};

/// The main menu's icon for the platform's cloud save. That is off in this edition, so the icon hides itself.
class CloudSaveIconView : public Component {
public:
    CLASS_ENUM(EPlace, None, MainMenu);

private:
    void Awake() override { Show(PersistenceManager::ECloudState::Disabled); }
    void Update() override;
    void Show(PersistenceManager::ECloudState state);

    EPlace m_place = EPlace::None;
    Handle<GameObject> m_socialPlatform_Facebook;
    Handle<GameObject> m_socialPlatform_GooglePlay;
    Handle<GameObject> m_button_enableCloudSave;
    Handle<GameObject> m_button_enableCloudSave_recover;
    Handle<GameObject> m_button_enableCloudSave_sync;
    Handle<GameObject> m_button_synchronizing;
    Handle<GameObject> m_button_syncOk;
    Handle<GameObject> m_button_syncFailed;
    Handle<GameObject> m_button_syncConflict;
    Handle<Label> m_text_syncRetryOrReSign;
    Handle<RectTransform> rectTransformParent;
    PersistenceManager::ECloudState mLastState = PersistenceManager::ECloudState::Disabled;

    REGISTERED(CloudSaveIconView, Component);
};
