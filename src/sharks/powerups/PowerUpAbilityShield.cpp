/*
 * Soaks up damage for the shark until the shield's strength is used up, and separately parses a
 * mega rush's settings into fields. The shield's Setup reads the strength, fills the HUD bar,
 * registers the shield with the player and puts on the bubble and the sheen. ApplyShield then
 * takes each hit out of m_shield and returns what is left over. When nothing remains it calls
 * Break, which takes the visuals off again.
 */
#include "sharks/powerups/PowerUpAbilityShield.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "frontend/powerups/PowerUpViewInGame.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "ui/hud/UIHudManager.h"

namespace {

constexpr float kDefaultShield = 100;
constexpr float kBubbleMargin = 1.5f;
constexpr Vector3 kBubbleAngles{-90, -90, 0};
constexpr std::string_view kBubbleName = "PowerUpShield";
constexpr std::string_view kBubbleSphere = "Prefabs/PowerUps/PF_PowerUpShieldSphere";
constexpr std::string_view kBubbleMaterial = "Prefabs/PowerUps/MT_VFX_PowerUp_Shield_01";
constexpr std::string_view kSheenMaterial = "Prefabs/PowerUps/MT_VFX_Shield_Fresnel";

const std::string& MegaRushArgument(const std::map<std::string, std::string>& args, const std::string& key) {
    const auto found = args.find(key);
    if (found == args.end()) throw KeyError("A mega rush needs \"" + key + "\"");
    return found->second;
}

}  // namespace

REGISTER(PowerUpAbilityShield) {
    FIELD(m_shield);
    OPTIONAL_FIELD(m_shieldRenderer);
}

REGISTER(PowerUpMegaRush) {
    FIELD(m_size);
    FIELD(m_maxDepth);
    FIELD(m_speedMultipier);
    FIELD(m_gravityReduction);
    FIELD(m_breakRocks);
    FIELD(m_eatMines);
    FIELD(m_eatMegaMines);
    FIELD(m_eatUltraMines);
    FIELD(m_eatTorpedos);
}

void PowerUpAbilityShield::Setup(const std::vector<std::string>& args) {
    if (args.empty()) throw ArgumentError("A shield needs its strength");
    // Only the first argument is read and its key is not checked, so "Anything:250" gives a
    // strength of 250. A value that is not a number gives the default of 100.
    const std::vector<std::string> pieces = Text::Split(args.front(), ':');
    if (pieces.size() < 2) throw FormatError("A shield's strength is not a key and a value: \"" + args.front() + "\"");
    m_shield = TryParseFloat(pieces[1]).value_or(kDefaultShield);

    if (const auto hud = UIHudManager::Instance()) {
        hud->ActivateShield(true);
        hud->SetMaxShield(m_shield);
        hud->SetShield(m_shield);
    }
    if (const Handle<Tarvo::Player>& player = GameLogic::player()) player->m_powerUpShield = this;
    PutOnBubble();
    // m_playerRenderer is set once the sheen is on, so a repeated Setup does not add it again.
    if (!m_playerRenderer) PutOnSheen();
}

void PowerUpAbilityShield::PutOnBubble() {
    // A bubble left by an earlier Setup is found by its name and shown again, so a second call
    // does not stack another one on the shark.
    if (const auto bubble = GetTransform()->Find(kBubbleName)) {
        bubble->GetGameObject()->SetActive(true);
        m_shieldRenderer = bubble->GetComponent<Renderer>();
        return;
    }
    const auto sphere = Resources::Load<GameObject>(kBubbleSphere);
    if (!sphere) return;
    const Handle<GameObject> bubble = Instantiate(sphere, GetTransform());
    bubble->SetName(std::string(kBubbleName));
    const Handle<Transform> place = bubble->GetTransform();
    place->SetLocalPosition({});
    if (const auto body = GetComponentInChildren<CapsuleCollider>()) {
        // The radius is doubled into a width: a radius of 0.5 and a height of 2 give a scale of
        // 1.5 across and 3 along y. Without a capsule the sphere keeps the scale it was loaded
        // with.
        const float across = 2 * body->Radius() * kBubbleMargin;
        place->SetLocalScale({across, body->Height() * kBubbleMargin, across});
    }
    place->SetEulerAngles(kBubbleAngles);
    m_shieldRenderer = bubble->GetComponent<Renderer>();
    if (const auto material = Resources::Load<Material>(kBubbleMaterial); material && m_shieldRenderer) {
        m_shieldRenderer->SetOwnMaterial(material->Copy());
    }
    // The bubble is only a look: the shark's own collider does the touching.
    if (const auto collider = bubble->GetComponent<SphereCollider>()) DestroyImmediate(collider);
}

void PowerUpAbilityShield::PutOnSheen() {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    if (!player || !player->m_skinRenderer) return;
    const auto sheen = Resources::Load<Material>(kSheenMaterial);
    if (!sheen) return;
    m_playerRenderer = player->m_skinRenderer;
    // The skin's own material stays first and the sheen is laid second; Break removes the sheen by
    // setting the own material alone.
    m_playerRenderer->SetOwnMaterials({m_playerRenderer->OwnMaterial(), sheen->Copy()});
}

float PowerUpAbilityShield::ApplyShield(float damage) {
    // A shield that is broken or was never set up passes the whole hit on, as a positive amount.
    if (m_shield <= 0) return std::abs(damage);
    const float before = m_shield;
    m_shield -= damage;
    if (m_shield > 0) {
        if (const auto hud = UIHudManager::Instance()) hud->SetShield(m_shield);
        return 0;
    }
    Break();
    // Worked out from the strength before the hit, because Break has already zeroed m_shield: 30
    // left against a hit of 50 lets 20 through. An exact match, 30 against 30, breaks the shield
    // and lets 0 through.
    return std::abs(before - damage);
}

void PowerUpAbilityShield::Break() {
    // The breaking hit can leave the strength below zero, so it is put back to 0 here.
    m_shield = 0;
    if (m_shieldRenderer) Destroy(m_shieldRenderer->GetGameObject());
    if (m_playerRenderer) m_playerRenderer->SetOwnMaterials({m_playerRenderer->OwnMaterial()});
    const auto hud = UIHudManager::Instance();
    if (hud) hud->ActivateShield(false);
    if (m_view) Destroy(m_view->GetGameObject());
    if (hud) hud->SetShield(0);
}

void PowerUpMegaRush::Setup(const std::vector<std::string>& args) {
    const auto final = GetFinalArguments(args);
    if (!final) throw ArgumentError("A mega rush needs its arguments");
    // Unlike the shield's strength, these values have no defaults: a missing key throws, and so
    // nothing after it is read.
    const auto number = [&](const char* key) { return ParseFloat(MegaRushArgument(*final, key)); };
    const auto flag = [&](const char* key) { return ParseBool(MegaRushArgument(*final, key)); };
    m_size = number("Size");
    m_maxDepth = number("MaxDepth");
    // Two keys are spelled differently from their fields: "SpeedMultiplier" fills
    // m_speedMultipier, and "EatTorpedoes" fills m_eatTorpedos.
    m_speedMultipier = number("SpeedMultiplier");
    m_gravityReduction = number("GravityReduction");
    m_breakRocks = flag("BreakRocks");
    m_eatMines = flag("EatMines");
    m_eatMegaMines = flag("EatMegaMines");
    m_eatUltraMines = flag("EatUltraMines");
    m_eatTorpedos = flag("EatTorpedoes");
}
