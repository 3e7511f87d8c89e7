/*
 * Checks the colours that an invader's feedback controller puts on its halo and body. The fixture
 * spawns the body and takes the controller from it after two frames. SetArchetypeColor sets halo
 * and tint together, while SetTint is given no archetype and puts back the tint of the last one
 * set, so the tests call SetArchetypeColor first.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "liveops/invaders/InvaderArchetypeFeedbackController.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "support/EmptySea.h"

namespace {

/// An invader's body in open water, before its spawner has given it an archetype.
class InvaderFeedback : public EmptySea {
protected:
    void SetUp() override {
        EmptySea::SetUp();
        body = SpawnerManager::Spawn(Resources::Load<GameObject>("GamePrefabs/ReduvIvudirod/PF_SharkInvadertiger"),
                                     nullptr, Shark().position() + Vector3(15, 0, 0), kIdentity);
        RunFrames(2);
        feedback = body->GetComponent<InvaderArchetypeFeedbackController>();
    }

    /// Whether every renderer of the body, inactive ones too, carries this tint at the manager's intensity.
    void ExpectTinted(Color tint) const {
        const auto renderers = body->GetComponentsInChildren<Renderer>(Inactive::Include);
        // With no renderers the loop below would pass without checking anything.
        ASSERT_FALSE(renderers.empty());
        for (const Handle<Renderer>& renderer : renderers) {
            const Ref<Material> material = renderer->OwnMaterial();
            // Keyword, colour and intensity are separate settings of a material, so a right colour
            // does not prove that the other two were set.
            EXPECT_TRUE(material->IsKeywordEnabled("TINT_ON")) << renderer->Name();
            EXPECT_EQ(material->GetColor("_Tint"), tint) << renderer->Name();
            EXPECT_FLOAT_EQ(material->GetFloat("_TintIntensity"), 0.5f);
        }
    }

    Handle<GameObject> body;
    Handle<InvaderArchetypeFeedbackController> feedback;
};

TEST_F(InvaderFeedback, EachArchetypeColoursTheHaloAndTintsTheWholeBody) {
    ASSERT_TRUE(feedback && feedback->m_archetypeHalo);
    const ReduvIvudirodManager& colours = *ReduvIvudirodManager::Instance();
    // Copied before the first call, to show that None leaves the halo's colour as the prefab has
    // it. The body is still tinted then, with opaque black.
    const ParticleRange<Color> templateColour = feedback->m_archetypeHalo->startColor;
    feedback->SetArchetypeColor(body, InvaderArchetype::None);
    EXPECT_EQ(feedback->m_archetypeHalo->startColor.min, templateColour.min);
    ExpectTinted(Color(0, 0, 0, 1));

    struct Case {
        InvaderArchetype archetype;
        Color colour;
    };
    // The cases run on one body with no reset between them, so each colour must fully replace the
    // last. Expected colours are read from the manager, which lets them be retuned without
    // touching the test.
    for (const auto [archetype, colour] : {Case{InvaderArchetype::Runaway, colours.mRunawayStartColor},
                                           {InvaderArchetype::Assassin, colours.mAssasinStartColor},
                                           {InvaderArchetype::Destroyer, colours.mDestroyerStartColor}}) {
        SCOPED_TRACE(EnumName(archetype));
        feedback->SetArchetypeColor(body, archetype);
        EXPECT_EQ(feedback->m_archetypeHalo->startColor.min, colour);
        ExpectTinted(colour);
    }
}

TEST_F(InvaderFeedback, TheTintComesBackAfterTheBodysOwnMaterialsAreRestored) {
    feedback->SetArchetypeColor(body, InvaderArchetype::Destroyer);
    // Inactive renderers are included, to match the set that ExpectTinted looks at.
    for (const Handle<Renderer>& renderer : body->GetComponentsInChildren<Renderer>(Inactive::Include)) {
        renderer->DropOwnMaterial();
    }
    // The tint went with the dropped materials, so the controller has to remember that the
    // archetype was Destroyer.
    feedback->SetTint();
    ExpectTinted(ReduvIvudirodManager::Instance()->mDestroyerStartColor);
}

}  // namespace
