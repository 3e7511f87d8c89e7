#pragma once

#include "engine/ui/UIComponent.h"

namespace engine {

/// Fades a whole subtree, switches its controls off, or lets hits pass through it. Groups inside each other combine.
class CanvasGroup : public UIComponent {
public:
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    /// What all the enabled groups at and above an object come to.
    static Effect EffectOn(const SceneThing& thing);
    /// What holds below this group, when `outer` holds above it.
    Effect Within(const Effect& outer) const;

    float Alpha() const { return m_alpha; }
    /// Clamped to [0, 1]. A clear group still takes hits.
    void SetAlpha(float alpha);
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);
    bool IgnoresParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignores);

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;

    REGISTERED(CanvasGroup, UIComponent);
};

}  // namespace engine
