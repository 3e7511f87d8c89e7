/*
 * Registers an accessory's fields by name, finds where it sits on a given shark, and tints its
 * model. One table pairs sharks with field names, and registration and lookup both rely on its row
 * order: row i describes m_placements[i]. Awake has to find the renderer before SetTint can have
 * an effect.
 */
#include "app/content/Accessory.h"

#include "engine/core/Register.h"
#include "engine/render/Renderer.h"

namespace {

struct Placement {
    SharkType shark;
    const char* field;
};

// The field names are the keys in content, so they stay as they are even where the shark is called
// something else, as with sharkjira and m_transformSharkzilla.
constexpr Placement kPlacements[] = {
    {SharkType::reef, "m_transformReef"},
    {SharkType::mako, "m_transformMako"},
    {SharkType::hammerhead, "m_transformHammerhead"},
    {SharkType::tiger, "m_transformTiger"},
    {SharkType::greatWhite, "m_transformGreatWhite"},
    {SharkType::alien, "m_transformAlien"},
    {SharkType::mosasaur, "m_transformMosasaur"},
    {SharkType::xeno, "m_transformXeno"},
    {SharkType::moby, "m_transformMoby"},
    {SharkType::dino, "m_transformDino"},
    {SharkType::devada, "m_transformDevada"},
    {SharkType::sharkjira, "m_transformSharkzilla"},
    {SharkType::abysshark, "m_transformAbysshark"},
    {SharkType::kraken, "m_transformKraken"},
    {SharkType::luminite, "m_transformSharkzurite"},
    {SharkType::hammerheadEvolved, "m_transformHammerheadEvolved"},
    {SharkType::mosasaurEvolved, "m_transformMosasaurEvolved"},
    {SharkType::sharkjiraEvolved, "m_transformSharkjiraEvolved"},
    {SharkType::tigerEvolved, "m_transformTigerEvolved"},
    {SharkType::xenoEvolved, "m_transformXenoEvolved"},
    {SharkType::abyssharkEvolved, "m_transformAbyssharkEvolved"},
    {SharkType::vevarara, "m_transformVevarara"},
    {SharkType::viking, "m_transformViking"},
    {SharkType::vevararaEvolved, "m_transformVevararaEvolved"},
    {SharkType::dinoEvolved, "m_transformTylosaur"},
};

// Compares the squared distance over all four channels, so no root is needed. A step of 1/255 in
// one channel squares to about 0.000015 and counts as a change; only rounding noise stays below
// the limit.
bool IsSameColor(Color a, Color b) {
    constexpr float kTolerance = 1e-10f;
    const auto squared = [](float difference) { return difference * difference; };
    return squared(a.r - b.r) + squared(a.g - b.g) + squared(a.b - b.b) + squared(a.a - b.a) < kTolerance;
}

}  // namespace

REGISTER_AS(Accessory::TransformData, "Accessory.TransformData") {
    FIELD(m_boneToAttach);
    FIELD(m_scale);
    FIELD(m_pos);
    FIELD(m_rot);
    FIELD(m_sharkSquadOffsets);
}

REGISTER(Accessory) {
    FIELD(m_attachType);
    FIELD(m_isAntidoteSyringe);
    FIELD(m_isFlakJacket);
    FIELD(m_isLaserHat);
    FIELD(m_isJetPack);
    FIELD(m_isVortex);
    FIELD(m_isSkateboard);
    FIELD(m_isFirework);
    FIELD(m_canTint);
    FIELD(m_gameplayEffects);
    OPTIONAL_FIELD(m_skinMaterial);
    FIELD(m_skinScale);
    FIELD(m_skinColor);
    FIELD(m_editableSkinColor);
    static_assert(std::size(kPlacements) == kPlacementCount);
    for (int i = 0; i < kPlacementCount; ++i) {
        // Array elements lie side by side, so each placement can be registered like a member of
        // its own: for i = 2 the offset is two TransformData past the start.
        const size_t offset = offsetof(Self, m_placements) + i * sizeof(TransformData);
        type.fields.push_back({kPlacements[i].field, offset, &kFieldOps<TransformData>, false});
    }
}

void Accessory::Awake() { m_modelRenderer = GetComponentInChildren<Renderer>(); }

Accessory::TransformData* Accessory::GetTransformData(SharkType sharkType) {
    // The megalodon has no row and shares the great white's placement, so a change made through
    // the returned pointer affects both.
    if (sharkType == SharkType::megalodon) sharkType = SharkType::greatWhite;
    for (int i = 0; i < kPlacementCount; ++i) {
        if (kPlacements[i].shark == sharkType) return &m_placements[i];
    }
    return nullptr;
}

void Accessory::SetTint(Color col, float blend) {
    // The remembered tint starts as white with blend 0, so a first call with those values leaves
    // the material alone.
    if (!m_modelRenderer || (IsSameColor(col, m_tintColor) && blend == m_tintBlend)) return;
    m_tintColor = col;
    m_tintBlend = blend;
    const Ref<Material> material = m_modelRenderer->OwnMaterial();
    if (!material) return;
    material->SetColor("_Tint", col);
    material->SetFloat("_TintIntensity", blend);
    // Either condition turns the keyword off: white at blend 0.5 still writes both properties, but
    // TINT_ON is disabled.
    if (blend == 0 || IsSameColor(col, {1, 1, 1, 1})) {
        material->DisableKeyword("TINT_ON");
    } else {
        material->EnableKeyword("TINT_ON");
    }
}
