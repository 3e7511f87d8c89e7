/*
 * Keeps a material's values and render state in step with its shader, and works out the state to
 * draw with. SetShader lays down the shader's state and defaults, and what content says goes over
 * them once its fields have been read. Fading and cloaking change only the state handed out for
 * drawing, not the stored one.
 */
#include "engine/render/Material.h"

#include "engine/core/Errors.h"
#include "engine/core/Register.h"

namespace engine {
namespace {

constexpr int kFadingQueue = 2900;  // with the other see-through bodies, before the sea's surface

const PropertyId kColor = "_Color";
const PropertyId kMainTex = "_MainTex";
const PropertyId kScaleAndOffset = "_MainTex_ST";
const PropertyId kAlpha = "_Alpha";
const PropertyId kCloaking = "CLOAKING_ON";

Ref<Shader> RequireShader(std::string_view name) {
    Ref<Shader> shader = Shader::Find(name);
    if (!shader) throw ArgumentError(fmt::format("There is no shader named '{}'", name));
    return shader;
}

Ref<Shader> ReadShader(const Data& name) {
    if (Ref<Shader> shader = Shader::Find(name.Text())) return shader;
    std::vector<std::string_view> known;
    for (const Ref<Shader>& shader : Shader::All()) known.push_back(shader->Name());
    name.FailUnknown("shader", name.Text(), known);
}

}  // namespace

// The fields are only parked in m_authored; OnFieldsRead applies them, since their order matters.
REGISTER(Material) {
    FIELD_AS(m_authored.name, "name");
    FIELD_AS(m_authored.shader, "shader");
    FIELD_AS(m_authored.values, "values");
    FIELD_AS(m_authored.state, "state");
}

Material::Material() : Material("Standard") {}
Material::Material(Ref<Shader> shader) { SetShader(std::move(shader)); }
Material::Material(std::string_view shaderName) : Material(RequireShader(shaderName)) {}

// The shader comes first, because SetShader replaces the whole state; the authored values and
// state then go over it. When content names no shader, the present one stays.
void Material::OnFieldsRead() {
    const Authored authored = std::exchange(m_authored, {});
    if (authored.name) SetName(authored.name.Text());
    if (authored.shader) {
        // Drops the values left by the earlier shader, which SetShader would keep.
        ShaderValues::operator=({});
        SetShader(ReadShader(authored.shader));
    }
    SetFrom(authored.values);
    authored.state.AllowOnly({"blend", "cull", "depthTest", "depthWrite", "queue"});
    state.SetFrom(authored.state);
}

Ref<Material> Material::Default(std::string_view shaderName) {
    static std::map<std::string, Ref<Material>, std::less<>> defaults;
    auto found = defaults.find(shaderName);
    if (found == defaults.end()) found = defaults.emplace(shaderName, New<Material>(shaderName)).first;
    return found->second;
}

Ref<Material> Material::Copy() const {
    Ref<Material> copy = New<Material>(*this);
    // Otherwise the copy would pass for the private copy of the renderer that the original was
    // made for.
    copy->m_copiedFor = 0;
    return copy;
}

void Material::SetShader(Ref<Shader> shader) {
    state = shader->state;
    FillFrom(shader->defaults);
    m_shader = std::move(shader);
}

Color Material::MainColor() const { return GetColor(kColor); }
void Material::SetMainColor(Color color) { SetColor(kColor, color); }

Ref<Texture> Material::MainTexture() const { return GetTexture(kMainTex); }
void Material::SetMainTexture(Ref<Texture> texture) { SetTexture(kMainTex, std::move(texture)); }

Vector2 Material::MainTextureScale() const {
    return HasProperty(kScaleAndOffset) ? Vector2(GetVector(kScaleAndOffset)) : kOne2;
}

Vector2 Material::MainTextureOffset() const {
    const Vector4 both = GetVector(kScaleAndOffset);
    return {both.z, both.w};
}

// Scale and offset share one vector, so each setter writes the other half back: scale (2, 1) with
// offset (0.5, 0) is stored as (2, 1, 0.5, 0).
void Material::SetMainTextureScale(Vector2 scale) { SetVector(kScaleAndOffset, Vector4(scale, MainTextureOffset())); }
void Material::SetMainTextureOffset(Vector2 offset) { SetVector(kScaleAndOffset, Vector4(MainTextureScale(), offset)); }

RenderState Material::EffectiveState() const {
    RenderState effective = state;
    const Vector4* alpha = FindNumbers(kAlpha);
    // With queue 2000 and "_Alpha" 0.5 this gives alpha blending in queue 2900, while a queue of
    // 3000 stays. At exactly 1 the material remains opaque.
    if (state.blend == BlendMode::Opaque && ((alpha && alpha->x < 1) || IsKeywordEnabled(kCloaking))) {
        effective.blend = BlendMode::Alpha;
        effective.queue = std::max(state.queue, kFadingQueue);
    }
    return effective;
}

}  // namespace engine
