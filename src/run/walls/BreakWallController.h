#pragma once

#include "engine/core/Geometry.h"
#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

namespace engine {
class Renderer;
}
class RocksExplosion;

/// A rock wall that a large enough shark can smash. It grows back out of sight after a while, and its material shows
/// whether the present shark can break it.
class BreakWallController : public Component {
public:
    bool CanBeDestroyed(SharkType sharkType) const;
    void DestroyWall(Vector3 hitPosition);
    /// Blends to the breakable look, or back.
    void ActivateBreakWalls(bool value);
    void OnFinishTransformation();
    /// 0 is the breakable look, and 1 the solid one.
    void ChangeRocksTexture(float value);
    void ActiveChild(bool value);

    SharkType m_minSharkTypeToBreak = SharkType::dino;
    float m_timeToRespawn = 120;
    bool m_isDestroyed = false;

private:
    void Start() override;
    void Update() override;
    void WatchWereshark();
    void ExplodeCorpse();

    Handle<GameObject> m_corpse;  // a broken copy, for a wall without rock bursts
    float m_currentTimeToRespawn = 0;
    Bounds m_bounds;
    std::vector<Handle<RocksExplosion>> m_rocksExplosion;
    std::vector<Handle<Renderer>> m_renderers;
    float m_changeTextureTime = 1;
    float m_blendFrom = 0;
    float m_blendTo = 0;
    bool m_initializedDayState = false;

    REGISTERED(BreakWallController, Component);
};
