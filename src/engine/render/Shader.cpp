/*
 * Reads the shader lists once, at the first lookup, into a map sorted by name that lasts for the
 * rest of the run; Find, All and the asset loader answer from it. ReadShader is given the map as
 * filled so far, which lets an entry build on an earlier one. The content rule sets off the same
 * reading. Warm-up questions are answered from the picture kinds that each entry lists.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <bit>

#include "engine/core/Register.h"
#include "engine/resources/Content.h"
#include "engine/resources/ContentCheck.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

using Library = std::map<std::string, Ref<Shader>, std::less<>>;

PictureKind ReadPictureKind(const Data& data) {
    data.AllowOnly({"textures", "size", "tiles"});
    PictureKind kind{.size = Read<Vector2Int>(data.Required("size")), .tiles = ReadOr(data["tiles"], false)};
    for (const Data& texture : data.Required("textures").Items()) kind.textures.emplace_back(texture.Text());
    return kind;
}

Ref<Shader> ReadShader(const std::string& name, const Data& data, const Library& earlier) {
    data.AllowOnly({"like", "source", "defines", "variants", "values", "blend", "cull", "depthTest", "depthWrite",
                    "queue", "pictures", "posed"});
    Ref<Shader> shader = New<Shader>();
    // Only entries already read can be named, so the order of files and of entries within them
    // matters, and no circle of likenesses can form. The copy takes over every field; the lines
    // below then replace what this entry gives itself.
    if (const Data& like = data["like"]) {
        const auto base = earlier.find(like.Text());
        if (base == earlier.end()) like.Fail(fmt::format("no shader '{}' comes before this one", like.Text()));
        *shader = *base->second;
    }
    shader->SetName(name);
    shader->source = ReadOr(data["source"], shader->source);
    if (!Content::Exists("shaders/" + shader->source)) data.Fail(fmt::format("no source file '{}'", shader->source));
    shader->defines = ReadOr(data["defines"], shader->defines);
    // A list given here replaces the one taken over, unlike the values, which are set one by one
    // over the inherited defaults.
    if (data.Has("variants")) shader->variants.clear();
    for (const Data& variant : data["variants"].Items()) shader->variants.emplace_back(variant.Text());
    shader->state.SetFrom(data);
    shader->defaults.SetFrom(data["values"]);
    if (data.Has("pictures")) shader->pictures.clear();
    for (const Data& picture : data["pictures"].Items()) shader->pictures.push_back(ReadPictureKind(picture));
    // Must follow the variants, whose final list decides the fallback: an entry that inherits
    // variants counts as posed even where its base said false.
    shader->posed = ReadOr(data["posed"], !shader->variants.empty());
    return shader;
}

Library ReadLibrary() {
    Library library;
    for (const std::string& file : Content::List("shaders", ".yaml")) {
        const Data shaders = Content::Load(file);
        for (const auto& [name, data] : shaders.Members()) {
            // Names are shared by all the files. Without this check emplace would quietly keep the
            // first entry and drop the second.
            if (library.contains(name)) data.Fail(fmt::format("a second shader named '{}'", name));
            library.emplace(name, ReadShader(name, data, library));
        }
    }
    return library;
}

const Library& Shaders() {
    // If reading throws, the static stays unset and the next call reads the lists again.
    static const Library library = ReadLibrary();
    return library;
}

Ref<Asset> LoadShader(const std::string& name) { return Shader::Find(name); }

void CheckShaderLists(ContentCheck& check) {
    check.Try([] { Shaders(); });
}

}  // namespace

REGISTER(Shader) {}
ASSET_LOADER(Shader, LoadShader);
CONTENT_RULE(CheckShaderLists);

// Each setting falls back to its present value, which is how a shader keeps the state copied from
// its base.
void RenderState::SetFrom(const Data& settings) {
    blend = ReadOr(settings["blend"], blend);
    cull = ReadOr(settings["cull"], cull);
    depthTest = ReadOr(settings["depthTest"], depthTest);
    depthWrite = ReadOr(settings["depthWrite"], depthWrite);
    queue = ReadOr(settings["queue"], queue);
}

Ref<Shader> Shader::Find(std::string_view name) {
    const auto found = Shaders().find(name);
    return found == Shaders().end() ? nullptr : found->second;
}

bool PictureKind::Covers(Vector2Int pictureSize, bool pictureTiles) const {
    // True for 1, 64 or 256, false for 100 and 0. Each side is compared with its own counterpart,
    // so a kind of size 1 x 1 covers 256 x 64 but not 256 x 100.
    const auto even = [](int side) { return std::has_single_bit(static_cast<unsigned>(side)); };
    return pictureTiles == tiles && even(pictureSize.x) == even(size.x) && even(pictureSize.y) == even(size.y);
}

bool Shader::WarmsUpWith(PropertyId texture, Vector2Int size, bool tiles) const {
    if (PictureKind{}.Covers(size, tiles)) return true;
    return std::ranges::any_of(pictures, [&](const PictureKind& kind) {
        return std::ranges::find(kind.textures, texture) != kind.textures.end() && kind.Covers(size, tiles);
    });
}

std::vector<Ref<Shader>> Shader::All() {
    std::vector<Ref<Shader>> all;
    for (const auto& [name, shader] : Shaders()) all.push_back(shader);
    return all;
}

ShaderValues& Shader::Globals() {
    static ShaderValues globals;
    return globals;
}

}  // namespace engine
