#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Data;
class Texture;

/// The name of a shader value or keyword as a small number. Text converts to it; keep one where it is used every frame.
class PropertyId {
public:
    PropertyId() = default;
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    const std::string& Name() const;
    int Index() const { return m_index; }
    bool operator==(const PropertyId&) const = default;

private:
    int m_index = 0;
};

/// Named numbers, colours, vectors, textures and keywords. Whatever was set can be read back, whether or not a shader
/// uses it; what was not reads as zero. A shader gets each as the uniform of the same name, a keyword as 0 or 1.
class ShaderValues {
public:
    ShaderValues();
    ShaderValues(const ShaderValues&);
    ShaderValues& operator=(const ShaderValues&);
    ~ShaderValues();

    bool HasProperty(PropertyId id) const { return FindNumbers(id) || FindTexture(id); }

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    int GetInt(PropertyId id) const { return static_cast<int>(GetFloat(id)); }
    Color GetColor(PropertyId id) const;
    Vector4 GetVector(PropertyId id) const;
    Ref<Texture> GetTexture(PropertyId id) const;
    bool IsKeywordEnabled(PropertyId keyword) const { return GetFloat(keyword) != 0; }

    void SetFloat(PropertyId id, float value) { SetVector(id, Vector4(value, 0, 0, 0)); }
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetColor(PropertyId id, Color value) { SetVector(id, Vector4(value.r, value.g, value.b, value.a)); }
    void SetVector(PropertyId id, Vector3 value) { SetVector(id, Vector4(value, 0)); }
    void SetVector(PropertyId id, Vector4 value);
    void SetTexture(PropertyId id, Ref<Texture> texture);
    void EnableKeyword(PropertyId keyword) { SetFloat(keyword, 1); }
    void DisableKeyword(PropertyId keyword) { SetFloat(keyword, 0); }

    /// Null when not set.
    const Vector4* FindNumbers(PropertyId id) const;
    const Texture* FindTexture(PropertyId id) const;
    /// Every texture that was set.
    std::vector<const Texture*> Textures() const;
    /// Takes over those of `defaults` that are not set here.
    void FillFrom(const ShaderValues& defaults);
    /// Sets the members of a map: numbers, "#colours", lists of numbers and the paths of textures.
    void SetFrom(const Data& values);

private:
    std::vector<std::pair<PropertyId, Vector4>> m_numbers;
    std::vector<std::pair<PropertyId, Ref<Texture>>> m_textures;
};

}  // namespace engine
