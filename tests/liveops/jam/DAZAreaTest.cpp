/*
 * Builds one concave zone and checks it from two sides: the point and shark tests it answers while
 * the game runs, and the overlay object it creates when the map opens and destroys when the map
 * closes. The polygon's points are local, so world coordinates are checked against them shifted by
 * the zone's position.
 */
#include "liveops/jam/DAZArea.h"

#include "engine/particles/LineRenderer.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "support/Testing.h"

namespace {

/// A zone at (10, -5) shaped as a U whose notch comes down from the top.
Handle<DAZArea> UZone() {
    const Handle<GameObject> object = GameObject::Create("Roots");
    object->GetTransform()->SetPosition({10, -5, 0});
    object->AddComponent<PolygonCollider2D>()->points = {{0, 0}, {6, 0}, {6, 4}, {4, 4},
                                                         {4, 1}, {2, 1}, {2, 4}, {0, 4}};
    const Handle<DAZArea> zone = object->AddComponent<DAZArea>();
    zone->m_sku = "Zone2";
    zone->m_areaColor = Color(0.2f, 0.8f, 0.3f, 0.4f);
    return zone;
}

}  // namespace

TEST(DAZArea, KnowsWhetherAPointOrTheSharkIsInsideItsConcaveShape) {
    const Handle<DAZArea> zone = UZone();
    // Local (1, 3), in the left arm. The next two points are local (3, 3), between the arms, and
    // (3, 0.5), in the base under the notch; a bounding box would accept all three.
    EXPECT_TRUE(zone->IsInArea(11, -2));
    EXPECT_FALSE(zone->IsInArea(13, -2));  // in the notch
    EXPECT_TRUE(zone->IsInArea(13, -4.5f));

    const Handle<GameObject> body = GameObject::Create("Shark");
    body->SetActive(false);  // a shark that only stands somewhere
    const Handle<Tarvo::Player> shark = body->AddComponent<Tarvo::Player>();
    GameLogic::SetPlayer(shark);
    RunFrames(1);
    EXPECT_FALSE(zone->m_playerIsInArea);
    shark->GetTransform()->SetPosition({15, -2, 0});
    // The flag is refreshed by a running frame, so a move shows only after one. World (15, -2) is
    // local (5, 3), in the right arm.
    RunFrames(1);
    EXPECT_TRUE(zone->m_playerIsInArea);
    GameLogic::SetPlayer(nullptr);
}

TEST(DAZArea, DrawsATintedOutlinedOverlayWhileTheMapIsOpen) {
    const Handle<DAZArea> zone = UZone();
    zone->OnMapOpened();
    const Handle<GameObject> overlay = GameObject::Find("MapAreaZone2");
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay, zone->m_mapArea);
    EXPECT_EQ(overlay->Layer(), Layers::NameToLayer("MapObject"));
    EXPECT_EQ(overlay->GetTransform()->Position(), Vector3(10, -5, 0));

    const Handle<MeshRenderer> fill = overlay->GetComponent<MeshRenderer>();
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->SharedMesh()->Geometry().positions.size(), 8u);
    // A simple polygon of 8 corners cuts into 8 - 2 = 6 triangles.
    EXPECT_EQ(fill->SharedMesh()->TriangleCount(), 6u);
    EXPECT_EQ(fill->SharedMaterial()->GetShader(), Shader::Find("Unlit/TransparentColor"));
    EXPECT_EQ(fill->SharedMaterial()->state.queue, 3015);
    EXPECT_EQ(fill->SharedMaterial()->MainColor(), Color(0.2f, 0.8f, 0.3f, 0.4f));

    const Handle<LineRenderer> outline = overlay->GetComponent<LineRenderer>();
    ASSERT_TRUE(outline);
    // The 8 corners plus the first one repeated. Points stay local, as the overlay itself carries
    // the zone's position.
    ASSERT_EQ(outline->PositionCount(), 9);
    EXPECT_EQ(outline->positions.front(), outline->positions.back());  // closed
    EXPECT_EQ(outline->positions[4], Vector3(4, 1, 0));
    EXPECT_FLOAT_EQ(outline->startWidth, 2);
    // The outline takes the zone's colour but full opacity, while the fill keeps the alpha of 0.4.
    EXPECT_EQ(outline->SharedMaterial()->MainColor(), Color(0.2f, 0.8f, 0.3f, 1));
    EXPECT_EQ(outline->SharedMaterial()->state.queue, 3015);

    zone->OnMapClosed();
    EXPECT_FALSE(overlay);
    EXPECT_TRUE(zone->GetAreaNameLocalized().empty());
}
