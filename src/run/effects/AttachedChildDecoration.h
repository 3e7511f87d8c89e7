#pragma once

#include "app/flow/FlowManager.h"

/// Hangs a model on a named descendant, once the flow is in a given state.
class AttachedChildDecoration : public Component {
public:
    /// Hangs this very object on the model's anchor instead.
    void Attach(const Handle<GameObject>& model);

private:
    void Update() override;
    void Hang(Transform& child, const Handle<Transform>& anchor) const;

    Handle<GameObject> m_prefab;
    std::string m_anchorPointName;
    FlowManager::EState m_gameStateToInstance{};
    Vector3 m_localPosition = kZero3;
    Vector3 m_localRotation = kZero3;  // degrees
    Vector3 m_localScale = kOne3;
    Handle<GameObject> m_instance;

    REGISTERED(AttachedChildDecoration, Component);
};
