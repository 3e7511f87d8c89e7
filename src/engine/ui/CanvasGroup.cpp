/*
 * Works out what nested groups come to for an object: EffectOn climbs to the root, then Within
 * folds in each enabled group on the way down.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Register.h"

namespace engine {

REGISTER(CanvasGroup) {
    FIELD_AS(m_alpha, "alpha");
    FIELD_AS(m_interactable, "interactable");
    FIELD_AS(m_blocksRaycasts, "blocksRaycasts");
    FIELD_AS(m_ignoreParentGroups, "ignoreParentGroups");
}

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneThing& thing) {
    const Handle<Transform> parent = thing.GetTransform()->Parent();
    Effect effect = parent ? EffectOn(*parent) : Effect{};
    // The parent's effect comes first, because a group that ignores its parents must discard what
    // was gathered above it.
    ForEachEnabled<CanvasGroup>(*thing.GetGameObject(),
                                [&](const CanvasGroup& group) { effect = group.Within(effect); });
    return effect;
}

CanvasGroup::Effect CanvasGroup::Within(const Effect& outer) const {
    // Starting from a default Effect drops the outer groups; otherwise alphas multiply, so 0.5
    // inside 0.5 gives 0.25.
    const Effect base = m_ignoreParentGroups ? Effect{} : outer;
    return {base.alpha * m_alpha, base.interactable && m_interactable, base.blocksRaycasts && m_blocksRaycasts};
}

void CanvasGroup::SetAlpha(float alpha) { SetDrawnField(m_alpha, Clamp01(alpha)); }
void CanvasGroup::SetBlocksRaycasts(bool blocks) { SetDrawnField(m_blocksRaycasts, blocks); }
void CanvasGroup::SetIgnoreParentGroups(bool ignores) { SetDrawnField(m_ignoreParentGroups, ignores); }

}  // namespace engine
