/*
 * Colours a shark by archetype. SetArchetypeColor takes a pair of colours from the manager for the
 * halo, keeps the first as the tint, and lets SetTint write it to the shark's materials. SetTint
 * also works alone, using the shark kept from the last call, or its own object if there was none.
 */
#include "liveops/invaders/InvaderArchetypeFeedbackController.h"

#include "app/utilities/Pools.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "liveops/invaders/ReduvIvudirodManager.h"

REGISTER(InvaderArchetypeFeedbackController) {
    OPTIONAL_FIELD(m_archetypeHalo);
    FIELD(m_tintColor);
}

void InvaderArchetypeFeedbackController::SetArchetypeColor(const Handle<GameObject>& shark,
                                                           InvaderArchetype archetype) {
    if (!m_archetypeHalo) return;
    m_invadersManager = ReduvIvudirodManager::Instance();
    m_mainStartColor = m_archetypeHalo;
    m_shark = shark;
    const ReduvIvudirodManager& colours = *m_invadersManager;
    const auto paint = [&](Color start, Color end) {
        // The halo gets both colours of the pair, the body only the start one.
        m_mainStartColor->startColor = {start, end};
        m_tintColor = start;
    };
    switch (archetype) {
        case InvaderArchetype::Runaway: paint(colours.mRunawayStartColor, colours.mRunawayEndColor); break;
        case InvaderArchetype::Assassin: paint(colours.mAssasinStartColor, colours.mAssassinEndColor); break;
        case InvaderArchetype::Destroyer: paint(colours.mDestroyerStartColor, colours.mDestroyerEndColor); break;
        // Nothing is painted, yet SetTint below still applies the tint kept so far, which is black
        // at first.
        case InvaderArchetype::None: break;
    }
    SetTint();
}

void InvaderArchetypeFeedbackController::SetTint() {
    if (!m_archetypeHalo) return;
    if (!m_invadersManager) m_invadersManager = ReduvIvudirodManager::Instance();
    const Handle<GameObject> shark = m_shark ? m_shark : GetGameObject();
    Tarvo::Pools& pools = Tarvo::Pools::Instance();
    // The list is borrowed from a pool and must reach Return below, so an early exit from the loop
    // would have to return it too. Inactive parts are included so that they are already tinted
    // when shown.
    const auto renderers = pools.RenderersList.Get();
    *renderers = shark->GetComponentsInChildren<Renderer>(Inactive::Include);
    for (const Handle<Renderer>& renderer : *renderers) {
        const Ref<Material> material = renderer->OwnMaterial();
        material->EnableKeyword("TINT_ON");
        material->SetColor(kTintId, m_tintColor);
        material->SetFloat(kTintIntensityId, m_invadersManager->mTintIntensity);
    }
    pools.RenderersList.Return(renderers);
}
