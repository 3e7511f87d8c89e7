/*
 * Feeds the shark one treasure after another and checks its name, its entry in the kill manager
 * and the copy shown before the camera.
 */
#include <fmt/format.h>

#include "engine/render/Renderer.h"
#include "run/kills/KillManager.h"
#include "run/kills/ObjectStrings.h"
#include "support/EmptySea.h"

namespace {

using SunkenObject = EmptySea;

TEST_F(SunkenObject, EachIsNamedAndShownOffAtOneSizeWhenItIsEaten) {
    Shark().IsGodMode = true;
    const Vector3 home = Shark().position();
    for (int index = 0; index < KillManager::m_numCollectables; ++index) {
        SCOPED_TRACE(index);
        // Each round starts from the same place, as the shark may have moved during the last one.
        PutSharkAt(home);
        const Handle<GameObject> treasure = SpawnerManager::Spawn(
            Resources::Load<GameObject>(fmt::format("Prefabs/Creatures/PF_Treasure{}", index + 1)), nullptr,
            Shark().mouthPoint()->Position(), kIdentity);
        // The name is read before the treasure is eaten, since the handle is empty afterwards.
        EXPECT_TRUE(treasure->GetComponent<ObjectStrings>()->StrSingleKill(false, false, index));
        ASSERT_TRUE(RunUntil([&] { return !treasure; }, 1));
        EXPECT_TRUE(App::killManager()->m_isCollectableCollected[index]);

        RunSeconds(1.1);
        if (index % 7 == 0) game.Screenshot(fmt::format("treasure{}", index + 1));
        const Handle<Transform> copy = GameLogic::gameCamera()->GetTransform()->Find("Model(Clone)");
        ASSERT_TRUE(copy);
        const Bounds shown = copy->GetComponent<Renderer>()->WorldBounds();
        EXPECT_TRUE(GameLogic::gameCamera()->IsOnScreen3D(shown.center));
        // The larger of width and height has to lie between 0.8 and 2.4.
        EXPECT_NEAR(std::max(shown.Size().x, shown.Size().y), 1.6, 0.8);
    }
}

}  // namespace
