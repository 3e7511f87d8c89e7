/*
 * Stores shader values as short lists of pairs, searched from the front by the number that a
 * PropertyId holds. The first use of a name adds it to a table shared by the process, and later
 * uses find the same number, so comparing ids needs no text. Floats, ints, colours and keywords
 * all go through SetVector into one list of four-number entries; textures have a list of their
 * own.
 */
#include "engine/render/ShaderValues.h"

#include "engine/core/Fields.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

struct NameTable {
    // The map's keys are views into these strings, so they must not move: a deque leaves its
    // elements in place as it grows at the end, where a vector would not. Entry 0 exists from the
    // start because a default PropertyId has index 0.
    std::deque<std::string> names{""};
    std::unordered_map<std::string_view, int> indices{{"", 0}};
};

NameTable& Names() {
    static NameTable table;
    return table;
}

template <class Entries>
auto* Find(Entries& entries, PropertyId id) {
    const auto found = std::ranges::find_if(entries, [id](const auto& entry) { return entry.first == id; });
    return found == entries.end() ? nullptr : &found->second;
}

template <class T>
void Set(std::vector<std::pair<PropertyId, T>>& entries, PropertyId id, T value) {
    if (T* present = Find(entries, id)) {
        *present = std::move(value);
    } else {
        entries.emplace_back(id, std::move(value));
    }
}

// Being present is what counts, not the value: a zero, or a texture set to null, keeps the default
// out.
template <class Entries>
void AddMissing(Entries& entries, const Entries& defaults) {
    for (const auto& entry : defaults) {
        if (!Find(entries, entry.first)) entries.push_back(entry);
    }
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
    NameTable& table = Names();
    if (const auto found = table.indices.find(name); found != table.indices.end()) {
        m_index = found->second;
        return;
    }
    m_index = static_cast<int>(table.names.size());
    // The key views the stored copy, not the caller's text, which may be gone after the call. The
    // index was taken before the name was added, so with 5 names present the new one gets 5.
    table.indices.emplace(table.names.emplace_back(name), m_index);
}

const std::string& PropertyId::Name() const { return Names().names[m_index]; }

// Defaulted here because the header only declares Texture, while copying and destroying the
// references is compiled here with its full type.
ShaderValues::ShaderValues() = default;
ShaderValues::ShaderValues(const ShaderValues&) = default;
ShaderValues& ShaderValues::operator=(const ShaderValues&) = default;
ShaderValues::~ShaderValues() = default;

Color ShaderValues::GetColor(PropertyId id) const {
    const Vector4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

Vector4 ShaderValues::GetVector(PropertyId id) const {
    const Vector4* value = FindNumbers(id);
    return value ? *value : Vector4(0);
}

Ref<Texture> ShaderValues::GetTexture(PropertyId id) const {
    const Ref<Texture>* texture = Find(m_textures, id);
    return texture ? *texture : nullptr;
}

void ShaderValues::SetVector(PropertyId id, Vector4 value) { Set(m_numbers, id, value); }

void ShaderValues::SetTexture(PropertyId id, Ref<Texture> texture) { Set(m_textures, id, std::move(texture)); }

const Vector4* ShaderValues::FindNumbers(PropertyId id) const { return Find(m_numbers, id); }

const Texture* ShaderValues::FindTexture(PropertyId id) const {
    const Ref<Texture>* texture = Find(m_textures, id);
    return texture ? texture->Get() : nullptr;
}

std::vector<const Texture*> ShaderValues::Textures() const {
    std::vector<const Texture*> textures;
    for (const auto& [id, texture] : m_textures) {
        // Entries set to null are left out.
        if (texture) textures.push_back(texture.Get());
    }
    return textures;
}

void ShaderValues::FillFrom(const ShaderValues& defaults) {
    AddMissing(m_numbers, defaults.m_numbers);
    AddMissing(m_textures, defaults.m_textures);
}

void ShaderValues::SetFrom(const Data& values) {
    for (const auto& [name, value] : values.Members()) {
        if (value.IsList()) {
            // A list of any length but four is read as three numbers with w at 0: [1, 2, 3]
            // becomes (1, 2, 3, 0).
            const bool hasFour = value.Items().size() == 4;
            SetVector(name, hasFour ? Read<Vector4>(value) : Vector4(Read<Vector3>(value), 0));
        } else if (value.Text().starts_with('#')) {
            SetColor(name, Read<Color>(value));
        } else if (value.Text().find_first_not_of("+-.0123456789e") == std::string::npos) {
            SetFloat(name, value.Float());
        } else {
            SetTexture(name, Read<Ref<Texture>>(value));
        }
    }
}

}  // namespace engine
