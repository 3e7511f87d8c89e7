#pragma once

#include "foundation/Prelude.h"

/// The block of ice round a frozen creature. It cracks when told to, or by itself after a while.
class IceCube : public Component {
public:
    void Crack();

private:
    void Update() override;
    void ShowFrost();

    Handle<GameObject> m_freezeEffect;
    Handle<GameObject> m_iceCubeExplosion;
    float m_iceTimeOut = 0;
    float m_timeAlive = 0;

    REGISTERED(IceCube, Component);
};

/// Grows an ice cube round its creature and then attaches it. The cube goes when the creature does.
class IceCubeScaler : public Component {
public:
    /// False for a creature without a renderer.
    bool SetEncapsulatedObj(const Handle<GameObject>& gameObj);

    float m_duration = 0.3f;
    Vector3 m_positionOffset = kZero3;
    Vector3 m_startScale{0.01f, 0.01f, 0.01f};
    Vector3 m_targetScale = kOne3;
    Vector3 m_maxScale = kOne3;

private:
    void Update() override;

    float m_timer = 0;
    bool m_attached = false;
    Handle<GameObject> m_encapsulatedObj;

    REGISTERED(IceCubeScaler, Component);
};
