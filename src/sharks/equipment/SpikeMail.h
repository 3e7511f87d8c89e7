#pragma once

#include "engine/core/Color.h"
#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

namespace Tarvo {
class Player;
class RendererMaterialAccessor;
}  // namespace Tarvo

/// A coat of spikes that come out for a while and go in again. A large enemy that bites the shark while they are out
/// is knocked back and does no damage.
class SpikeMail : public Component {
public:
    struct SpikeColorByShark {
        SharkType sharkType = SharkType::reef;
        Color skincolor{0.5f, 0.5f, 0.5f, 1};

        REGISTERED_STRUCT(SpikeColorByShark);
    };

    /// True when the mail took the bite.
    bool UseMail(const Handle<GameObject>& biter);
    bool IsUsing() const { return m_using; }

    std::vector<SpikeColorByShark> m_spikeColors;
    float m_maxActiveTime = 5;    // seconds out
    float m_maxCoolDownTime = 7;  // seconds in

private:
    static constexpr float kJoltTime = 0.5f;  // seconds

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    Color SpikeColor(SharkType shark) const;

    bool m_using = false;
    float m_usingScale = 1;
    Handle<Tarvo::Player> m_player;
    float m_currentTime = 0;
    std::vector<Ref<Tarvo::RendererMaterialAccessor>> m_renderers;

    REGISTERED(SpikeMail, Component);
};
