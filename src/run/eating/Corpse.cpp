/*
 * Splits a dying body into a root piece that goes on with the swallow and loose pieces that drift
 * away and fade. Corpse::Init takes over the pose and dying state, then gives a CorpseGib to each
 * child renderer that does not bear the root's name. A gib detaches inside its own Init, and from
 * then on its Update floats it until its timer runs out and it is killed. The gibs of one corpse
 * share a single fade record, which is retained once for each piece and released as each is
 * destroyed.
 */
#include "run/eating/Corpse.h"

#include "app/boot/App.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "foundation/materials/RendererMaterialAccessor.h"
#include "run/eating/CorpseGib.h"
#include "run/eating/Eater.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"

namespace {

constexpr float kPieceFloatTime = 1;
constexpr float kPieceFadeTime = 1;
constexpr float kMinPieceSpeed = 0.3f;
constexpr float kMaxPieceSpeed = 1.1f;
constexpr float kShareOfAttackerVelocity = 0.25f;
constexpr float kScatter = 0.3f;
constexpr float kMaxTumble = 200;  // degrees a second

}  // namespace

REGISTER(Corpse) {
    FIELD(m_corpseRootName);
    OPTIONAL_FIELD(m_extraGameObjectToSpawn);
}

void Corpse::Init(const Handle<Transform>& initTransform, bool initRotateToMouth, bool initIsBeingSwallowed,
                  bool initSwallowDownThroat, bool initCanFade, bool initUseSwallowShader, bool /*initNoBlood*/,
                  const Handle<Eater>& initAttacker, float initSwallowSpeedScale, const Vector3& initLocalPos,
                  const Quaternion& initLocalRot) {
    // The parent comes first, since the local position, rotation and scale copied below are
    // relative to it.
    m_transform->SetParent(initTransform->Parent());
    m_transform->SetLocalPosition(initTransform->LocalPosition());
    m_transform->SetLocalRotation(initTransform->LocalRotation());
    m_transform->SetLocalScale(initTransform->LocalScale());
    // A kinematic body ignores forces and gravity, so physics leaves the copied pose alone.
    if (const auto body = GetComponent<RigidBody>()) body->SetIsKinematic(true);

    m_attacker = initAttacker;
    m_rotateToMouth = initRotateToMouth;
    m_isBeingSwallowed = initIsBeingSwallowed;
    m_swallowDownThroat = initSwallowDownThroat;
    m_canFade = initCanFade;
    m_useSwallowShader = initUseSwallowShader;
    m_swallowSpeedScale = initSwallowSpeedScale;
    m_isDying = true;
    m_dyingLocalPos = initLocalPos;
    m_dyingLocalRot = initLocalRot;

    // Has to follow the assignment of m_attacker, which every gib reads while it detaches, and to
    // precede the block below, which takes the renderer of the m_rootPiece found here. Fading or
    // the swallow shader therefore needs a child renderer named m_corpseRootName.
    ThrowPieces();
    if (m_canFade || m_useSwallowShader) {
        m_modelRenderers.push_back(New<Tarvo::RendererMaterialAccessor>(m_rootPiece->GetComponent<Renderer>()));
    }
}

void Corpse::ThrowPieces() {
    const auto shared = New<CorpseGib::SharedData>();
    for (const auto& renderer : GetComponentsInChildren<Renderer>()) {
        if (renderer->Name() == m_corpseRootName) {
            m_rootPiece = renderer->GetGameObject();
            continue;
        }
        const auto piece = renderer->GetGameObject()->AddComponent<CorpseGib>();
        // Pairs with the ReleasePiece in CorpseGib::OnDestroy: one retain for each gib that is
        // given the record.
        shared->RetainPiece();
        piece->SetTheSharedData(shared);
        piece->Init(this, 0, kPieceFloatTime, false, false);
    }
}

void Corpse::Start() {
    if (m_extraGameObjectToSpawn) Instantiate(m_extraGameObjectToSpawn, position(), kIdentity);
}

void Corpse::UpdateDying() {
    if (m_attacker && m_useSwallowShader && m_isBeingSwallowed) UpdateSwallowShader();
    EdibleBase::UpdateDying();
}

// Cuts the body at a plane through the mouth, with the mouth's right axis as normal. The fourth
// component is chosen so that the plane equation gives zero at the mouth: with normal (1, 0, 0)
// and mouth (3, 2, 0) it is -3, so a point at x = 5 gives 2 and one at x = 1 gives -2.
void Corpse::UpdateSwallowShader() {
    static const PropertyId ClipPlane("_clipPlane");
    static const PropertyId MouthPoint("_mouthPoint");
    const Vector3 mouth = m_attacker->mouthPoint()->Position();
    const Vector3 normal = Normalized(m_attacker->mouthPoint()->Right());
    for (const auto& renderer : m_modelRenderers) {
        const Ref<Material> material = renderer->GetMaterial();
        material->SetVector(ClipPlane, Vector4(normal, -Dot(normal, mouth)));
        material->SetVector(MouthPoint, Vector4(mouth, 1));
    }
    // Lasts for one LateUpdate of the eater, which clears the flag as it reads it, so it is set
    // again on every frame of the swallow.
    m_attacker->SetSwallowShaderActive(true);
}

REGISTER(CorpseGib) {}

void CorpseGib::Awake() {
    m_transform = GetTransform();
    m_cachedRenderer = GetComponent<Renderer>();
    m_rigidbody = GetGameObject()->GetOrAddComponent<RigidBody>();
    m_rigidbody->SetUseGravity(false);
    // Kinematic until Detach, so that physics does not move the piece while it still belongs to
    // the body.
    m_rigidbody->SetIsKinematic(true);
}

void CorpseGib::Init(const Handle<Corpse>& initParent, float /*initDetachTimer*/, float initFloatTime,
                     bool /*initDoFX*/, bool /*initNoBlood*/) {
    m_parent = initParent;
    m_detachTimer = 0;
    m_floatingTimer = initFloatTime;
    m_setFloatTime = initFloatTime >= 0;
    Detach();
}

// Sends the piece away from the attacker, or from the corpse's own position if there is none. A
// quarter of the attacker's velocity is added, so an attacker moving at 8 carries the piece along
// at 2, and a random scatter of 0.3 times the piece's speed keeps the paths apart.
void CorpseGib::Detach() {
    m_transform->SetParent(nullptr);
    m_rigidbody->SetIsKinematic(false);

    const float speed = Random::Range(kMinPieceSpeed, kMaxPieceSpeed);
    const Handle<Eater> attacker = m_parent->attacker();
    const Vector3 origin = attacker ? attacker->GetTransform()->Position() : m_parent->position();
    Vector3 velocity = Normalized(m_transform->Position() - origin) * speed;
    if (const auto body = attacker ? attacker->GetComponent<RigidBody>() : nullptr) {
        velocity += body->Velocity() * kShareOfAttackerVelocity;
    }
    m_rigidbody->SetVelocity(velocity + Random::OnUnitSphere() * (kScatter * speed));

    // Clearing the parent is what switches Update over to Float, so it waits until the attacker
    // and position have been read.
    m_parent = nullptr;
    if (!m_setFloatTime) m_floatingTimer = Random::Range(kPieceFloatTime, 2 * kPieceFloatTime);
    m_rotSpeed = Random::Range(0.0f, kMaxTumble);
    m_rotAxis = Random::OnUnitSphere();
}

void CorpseGib::Update() {
    if (App::paused()) return;
    if (!m_parent) return Float();
    m_detachTimer -= Time::Delta();
    if (m_detachTimer <= 0) Detach();
}

void CorpseGib::Float() {
    m_transform->Rotate(m_rotAxis, Time::Delta() * m_rotSpeed);
    // Gravity acts only above the water line: a piece thrown out of the water falls back, and one
    // below it drifts.
    m_rigidbody->SetUseGravity(m_transform->Position().y > GameLogic::WaterHeight);
    m_floatingTimer -= Time::Delta();
    if (m_floatingTimer <= 0) return SpawnerManager::KillObject(GetGameObject(), false);
    // Gibs made by ThrowPieces have a float time of 1 second, equal to the fade time, so they
    // start to fade on their first floating frame.
    if (m_floatingTimer < kPieceFadeTime && m_sharedData) Fade();
}

// The seconds left serve directly as alpha, so 0.25 seconds before the end the piece is at 0.25.
// The renderer's materials are swapped just once, in every slot. Since the material belongs to the
// shared record, each write shows on all fading pieces of the corpse; they start with equal
// timers, so their values agree.
void CorpseGib::Fade() {
    static const PropertyId Alpha("_Alpha");
    m_sharedData->PrepareFadeMaterial(m_cachedRenderer->SharedMaterial());
    const Ref<Material>& material = m_sharedData->FadeMaterial;
    if (!std::exchange(m_fading, true)) {
        m_cachedRenderer->SetSharedMaterials(std::vector(m_cachedRenderer->MaterialCount(), material));
    }
    material->SetFloat(Alpha, m_floatingTimer);
}

void CorpseGib::OnDestroy() {
    if (m_sharedData) m_sharedData->ReleasePiece();
}
