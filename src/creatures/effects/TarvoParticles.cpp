/*
 * Builds a field of plankton and bubbles as one mesh of textured squares and hands it to a
 * TarvoParticlesRenderer on the same object. Start runs the whole path: it loads the atlas, picks
 * the counts for the quality level, adds the squares and then gives the renderer the reach of
 * their movement. The atlas has to come first, because AddSquare looks its pictures up there.
 * TakeSquares has to come last, because it records the squares that the mesh holds at that moment.
 */
#include "creatures/effects/TarvoParticles.h"

#include "creatures/effects/TarvoParticlesRenderer.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "foundation/logging/ZQ.h"

REGISTER(TarvoParticles) {
    FIELD(_Quality);
    FIELD(_AtlasName);
    OPTIONAL_FIELD(_Material);
    FIELD(_LowerWorldX);
    FIELD(_UpperWorldX);
    FIELD(_LowerWorldY);
    FIELD(_UpperWorldY);
    FIELD(_PlanktonCountLowQuiality);
    FIELD(_PlanktonCountMediumQuality);
    FIELD(_PlanktonCountHighQuality);
    FIELD(_PlanktonSizeLowerLimit);
    FIELD(_PlanktonSizeUpperLimit);
    FIELD(_PlanktonLowerZLimit);
    FIELD(_PlanktonUpperZLimit);
    FIELD(_BubblesCountLowQuality);
    FIELD(_BubblesCountMediumQuality);
    FIELD(_BubblesCountHighQuality);
    FIELD(_BubblesSizeLowerLimit);
    FIELD(_BubblesSizeUpperLimit);
    FIELD(_BubblesLowerZLimit);
    FIELD(_BubblesUpperZLimit);
}

namespace {

constexpr const char* kPlanktonPicture = "plankton1_00.tif";
constexpr const char* kBubblePicture = "bubble1.tif";
constexpr float kBubbleShear = 0.2f;
// How far the field's shader moves a square from where the mesh has it: a speck sways up to 0.6 either way and bobs
// 0.4, a bubble sways 0.2, wobbles 0.12 of its shear and climbs up to the material's _Rise; and a little more, for
// the shader's rounding.
constexpr float kMostSway = 0.6f + 0.12f * kBubbleShear;
constexpr float kMostBob = 0.4f;
constexpr float kRoundingRoom = 0.1f;
const PropertyId kRise = "_Rise";

// The range starts at 0.1 rather than 0, so that no square is given a pace of zero.
float RandomPace() { return Random::Range(0.1f, 1.0f); }

}  // namespace

// One size divides both axes, so the shares are right for a square texture. In a texture 256 wide,
// a picture at x 64 that is 32 wide gets _U 0.25 and _U1 0.375.
TarvoParticleAtlasItem::TarvoParticleAtlasItem(std::string pName, float fX, float fY, float fWidth, float fHeight,
                                               float fTextureSizeWH)
    : _Name(std::move(pName)),
      _X(fX),
      _Y(fY),
      _Width(fWidth),
      _Height(fHeight),
      _U(fX / fTextureSizeWH),
      _V(fY / fTextureSizeWH),
      _U1((fX + fWidth) / fTextureSizeWH),
      _V1((fY + fHeight) / fTextureSizeWH) {}

// Adds to the items already held, and a name that comes again replaces the earlier item; it is
// Start that empties the map. If the text cannot be loaded, the map stays as it was.
void TarvoParticles::LoadAtlas(const std::string& pAtlasName, float fTextureSizeWH) {
    const Ref<TextAsset> description = Resources::Load<TextAsset>(pAtlasName);
    if (!description) return ZQ::Particles.Error("Could not load text resource " + pAtlasName);

    const Value atlas = Json::Parse(description->text);
    for (const auto& [name, sprite] : atlas.AsMap().at("frames").AsMap()) {
        const auto read = [&](const char* key) { return sprite.AsMap().at("frame").AsMap().at(key).To<float>(); };
        _AtlasItems.insert_or_assign(
            name, TarvoParticleAtlasItem(name, read("x"), read("y"), read("w"), read("h"), fTextureSizeWH));
    }
}

// The pointer leads into the map itself. Loading further names does not move the item, but the
// clear in Start would end it.
const TarvoParticleAtlasItem* TarvoParticles::GetAtlasItem(const std::string& pName) const {
    const auto found = _AtlasItems.find(pName);
    return found == _AtlasItems.end() ? nullptr : &found->second;
}

// Without a material or an atlas name it stops before a renderer is added or a mesh is filled.
void TarvoParticles::Start() {
    _AtlasItems.clear();
    if (!_Material) return ZQ::Particles.Error("Material not set");
    if (_AtlasName.empty()) return ZQ::Particles.Error("Atlas name not set");

    _TextureSize = static_cast<float>(_Material->MainTexture()->Width());
    LoadAtlas(_AtlasName, _TextureSize);
    _PlanktonCount = ByQuality(_PlanktonCountLowQuiality, _PlanktonCountMediumQuality, _PlanktonCountHighQuality);
    _BubbleCount = ByQuality(_BubblesCountLowQuality, _BubblesCountMediumQuality, _BubblesCountHighQuality);

    const Handle<TarvoParticlesRenderer> renderer = GetGameObject()->GetOrAddComponent<TarvoParticlesRenderer>();
    renderer->SetSharedMaterial(_Material);
    _Mesh = renderer->OwnMesh();
    _Mesh->Clear();
    MeshData& mesh = _Mesh->Edit();
    // Plankton goes in before the bubbles, and the renderer keeps the mesh's order, so bubbles are
    // drawn after plankton.
    for (int i = 0; i < _PlanktonCount; ++i) AddPlankton(mesh);
    for (int i = 0; i < _BubbleCount; ++i) AddBubble(mesh);
    // One reach serves both kinds of square, so upwards it takes the larger of a bubble's climb
    // and a speck's bob. With a _Rise of 0.25 the bob wins and up is 0.5; with a _Rise of 12, up
    // is 12.1.
    const float rise = std::max(_Material->GetFloat(kRise), kMostBob);
    renderer->TakeSquares(
        {.sideways = kMostSway + kRoundingRoom, .down = kMostBob + kRoundingRoom, .up = rise + kRoundingRoom});
}

// A level that is neither low nor medium gets the high count.
int TarvoParticles::ByQuality(int low, int medium, int high) const {
    if (_Quality == eTarvoParticleQualityLevel::eLowQuality) return low;
    return _Quality == eTarvoParticleQualityLevel::eMediumQuality ? medium : high;
}

// A speck may start anywhere in the world's rectangle. Its lower normal has no sideways part, so
// its four corners carry the same normal and it gets no shear.
void TarvoParticles::AddPlankton(MeshData& mesh) const {
    const Vector3 centre{Random::Range(_LowerWorldX, _UpperWorldX), Random::Range(_LowerWorldY, _UpperWorldY),
                         Random::Range(_PlanktonLowerZLimit, _PlanktonUpperZLimit)};
    const float size = Random::Range(_PlanktonSizeLowerLimit, _PlanktonSizeUpperLimit);
    AddSquare(mesh, kPlanktonPicture, centre, size, kUp, {0, RandomPace(), 0, 0});
}

// Bubbles all start on the lower edge of the world, and _UpperWorldY plays no part: how far they
// climb is up to the material's _Rise. Red and alpha are 1 here and 0 for plankton.
void TarvoParticles::AddBubble(MeshData& mesh) const {
    const Vector3 centre{Random::Range(_LowerWorldX, _UpperWorldX), _LowerWorldY,
                         Random::Range(_BubblesLowerZLimit, _BubblesUpperZLimit)};
    const float size = Random::Range(_BubblesSizeLowerLimit, _BubblesSizeUpperLimit);
    const Vector3 lowerNormal{kBubbleShear, RandomPace(), 0};
    AddSquare(mesh, kBubblePicture, centre, size, lowerNormal, {1, RandomPace(), Random::Value(), 1});
}

void TarvoParticles::AddSquare(MeshData& mesh, const std::string& picture, Vector3 centre, float size,
                               Vector3 lowerNormal, const Color& colour) const {
    const TarvoParticleAtlasItem* item = GetAtlasItem(picture);
    // An unknown picture leaves out the whole square, so the mesh still holds four corners and six
    // indices for each square, as TakeSquares requires.
    if (!item) return;
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    for (const Vector2& corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)}) {
        // The size is the full side of the square: with size 2, the corners lie 1 from the centre
        // along each axis.
        mesh.positions.push_back(centre + ToVector3(corner * size / 2.0f));
        // The sideways part changes sign between the lower and the upper corners: for a bubble it
        // is 0.2 below and -0.2 above.
        mesh.normals.emplace_back(-corner.y * lowerNormal.x, lowerNormal.y, 0);
        mesh.colors.push_back(colour);
        mesh.uvs.emplace_back(corner.x < 0 ? item->_U : item->_U1, 1 - (corner.y < 0 ? item->_V : item->_V1));
    }
    // Corners run anticlockwise from the lower left, and two triangles share the diagonal from 0
    // to 2. For the second square first is 4, which gives 4, 5, 6 and 4, 6, 7.
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}
