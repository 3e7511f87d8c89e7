#pragma once

#include "run/eating/EdibleBase.h"

/// A dead body cut into pieces. The root piece goes on being swallowed; the others fly off as `CorpseGib`s.
class Corpse : public EdibleBase {
public:
    /// Takes over from a dying edible. Without an attacker the root goes at once.
    void Init(const Handle<Transform>& initTransform, bool initRotateToMouth, bool initIsBeingSwallowed,
              bool initSwallowDownThroat, bool initCanFade, bool initUseSwallowShader, bool initNoBlood,
              const Handle<Eater>& initAttacker, float initSwallowSpeedScale, const Vector3& initLocalPos,
              const Quaternion& initLocalRot);
    const Handle<Eater>& attacker() const { return m_attacker; }

    std::string m_corpseRootName;
    Handle<GameObject> m_rootPiece;
    bool m_useSwallowShader = false;
    Handle<GameObject> m_extraGameObjectToSpawn;

private:
    void Start() override;
    void UpdateDying() override;
    void UpdateSwallowShader();
    void ThrowPieces();

    REGISTERED(Corpse, EdibleBase);
};
