#pragma once

#include "engine/core/Color.h"
#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

namespace engine {
class Image;
class RectTransform;
class TweenSequence;
}  // namespace engine
class SharkRecord;
class SharkStats;
class UIColorFX;

/// One shark's place in the navigator. Its look tells whether the shark is owned, and it pulses until a newly unlocked
/// one has been visited. Of a basic shark and its evolved form, only the current one's slot is shown.
class SharkNavigatorSlot : public Component {
public:
    static constexpr float CONTRAST_VALUE = -0.61f;

    void Setup(SharkType shark, int index);
    void CheckState();
    /// Also locks a secret shark that has not been revealed. Nothing calls it.
    void CheckStateTarvo();
    void SetLocked() { ShowLook(true, true, 0); }
    void SetUnlocked() { ShowLook(false, true, CONTRAST_VALUE); }
    void SetOwned();
    bool ShowEvolveNotification() const;
    void SetHighlight(bool enable);
    void SetNotificationsActive(bool enable);
    void SetVisited();

    int m_index = 0;
    Handle<RectTransform> m_recTransform;
    SharkType m_sharkType = SharkType::none;
    Ref<SharkRecord> m_stats;
    bool m_showNotification = false;

private:
    void OnDestroy() override;
    void SetOwnedTarvo();
    void ShowLook(bool locked, bool veiled, float contrast);
    void BuildPulse();

    Handle<Image> m_slot;
    Handle<Image> m_lock;
    Handle<Image> m_unlocked;  // veils a shark that is not owned
    Handle<Image> m_owned;     // the shark's icon
    Handle<UIColorFX> m_colorFX;
    Handle<Image> m_glow;
    Handle<GameObject> m_notification;
    Handle<UIColorFX> m_notifyColorFX;
    Color m_normalColor = Color::kGray;
    Color m_evolvedColor = Color::kGray;
    Ref<SharkStats> m_sharkStats;
    bool m_hasEvolution = false;
    bool m_isHighLighted = false;
    Ref<TweenSequence> m_tweenSequence;

    REGISTERED(SharkNavigatorSlot, Component);
};
