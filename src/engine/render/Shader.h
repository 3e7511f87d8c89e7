#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Type.h"
#include "engine/render/ShaderValues.h"

namespace engine {

ENUM(BlendMode, Opaque, Alpha, Premultiplied, Additive, Multiply);
ENUM(CullMode, Back, Front, Off);
/// What a shader draws into: the screen, or a texture such as the one in which a camera with effects draws its world.
/// The driver makes the code of a shader for each apart.
ENUM(DrawTarget, Screen, Texture);

/// Lower queues are drawn first: up to kLastOpaque from near to far, beyond it from far to near.
namespace RenderQueue {
constexpr int kBackground = 1000;
constexpr int kGeometry = 2000;
constexpr int kLastOpaque = 2500;
constexpr int kTransparent = 3000;
constexpr int kOverlay = 4000;
}  // namespace RenderQueue

/// How a surface is combined with what is already drawn.
struct RenderState {
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool depthTest = true;
    bool depthWrite = true;
    int queue = RenderQueue::kGeometry;

    /// Takes over those of blend, cull, depthTest, depthWrite and queue that a map has.
    void SetFrom(const Data& settings);
};

/// A kind of picture that draws with a shader read from some of its textures, where it differs from the small one that
/// does not tile that warm-ups draw with: the driver makes other code for a picture that tiles, or whose sides are not
/// powers of two.
struct PictureKind {
    std::vector<PropertyId> textures;
    Vector2Int size{1};  // of such a picture: only whether each side is a power of two counts
    bool tiles = false;

    /// Whether a picture of this size, that tiles or not, is of this kind.
    bool Covers(Vector2Int pictureSize, bool pictureTiles) const;
};

/// A GLSL program with its default values and render state, listed in content/shaders (docs/content/drawing.md).
/// Among them: "Standard" (toon), "Terrain", "Plant", "Unlit/Color", "Unlit/TransparentColor", "Particles/Alpha" and
/// "Particles/Additive". Finding one needs no display.
class Shader : public Asset {
public:
    /// Nothing when there is no shader of that name.
    static Ref<Shader> Find(std::string_view name);
    static std::vector<Ref<Shader>> All();
    static PropertyId PropertyToID(std::string_view name) { return name; }
    /// What every shader reads where its material has no value of that name.
    static ShaderValues& Globals();

    std::string source;                // a file in content/shaders
    std::vector<std::string> defines;  // always defined
    std::vector<PropertyId> variants;  // keywords and textures that are #defined when set, each doubling the programs
    RenderState state;
    ShaderValues defaults;
    std::vector<PictureKind> pictures;  // that its materials give it, beyond the warm-ups' own
    /// Whether its draws come posed, as a skinned creature's do, for which the driver makes other vertex code: by
    /// default those of a shader with variants, which are the effects of skinned creatures. Not taken on by `like`.
    bool posed = false;

    /// Whether warm-ups draw with pictures of the kind of one of this size, that tiles or not, read from `texture`.
    bool WarmsUpWith(PropertyId texture, Vector2Int size, bool tiles) const;

    REGISTERED(Shader, Asset);
};

}  // namespace engine
