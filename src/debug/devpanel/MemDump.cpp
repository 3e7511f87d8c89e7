/*
 * Draws buttons that report on or reduce the memory held by loaded assets. One instance stays
 * alive across scenes and handles the buttons, while the counting is static and can be called
 * without it. The texture functions gather the loaded textures, reduce each to a TextureFacts and
 * work out its size from format, dimension and mipmap levels. The listings come back as blocks of
 * text, which LogListing writes as one log entry each.
 */
#include "debug/devpanel/MemDump.h"

#include <fmt/format.h>

#include <array>
#include <bit>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Register.h"
#include "engine/platform/Memory.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImmediateGui.h"

namespace Gui = engine::ImmediateGui;

namespace {

// The next size up, 4195328 bytes, is the first that the listing's whole-number division shows as
// 4097Kb.
constexpr int kLargestFarLightmap = 4195327;  // bytes: 4 MB and 1023
constexpr int kBitsPerByte = 8;
constexpr int kCubeFaces = 6;
constexpr int kBytesPerKb = 1024;
constexpr std::array kAtlasesAlwaysUnloaded{"GUIAtlas_SD", "GUIAtlas_SD1", "GUIAtlas_SD2",
                                            "GUIAtlas_HD", "GUIAtlas_HD1", "GUIAtlas_HD2"};

// Gives the caller a list of its own, so ListLoadedTextures can unload assets while it walks the
// list.
std::vector<engine::Ref<engine::Texture>> LoadedTextures() {
    std::vector<engine::Ref<engine::Texture>> textures;
    for (const engine::Ref<engine::Object>& object : engine::Resources::LoadedObjects()) {
        if (auto* texture = dynamic_cast<engine::Texture*>(object.Get())) textures.emplace_back(texture);
    }
    return textures;
}

// Goes depth first: an object's name comes before those of its children, so a listing keeps each
// branch together.
void CollectObjects(const engine::Handle<engine::Transform>& transform, std::vector<std::string>& names) {
    names.push_back(transform->GetGameObject()->Name());
    for (const engine::Handle<engine::Transform>& child : transform->Children()) CollectObjects(child, names);
}

/// Writes a listing to the log, a block of entries at a time.
void LogListing(const char* what, const std::vector<std::string>& blocks) {
    for (const std::string& block : blocks) engine::Log::Info(fmt::format("{}:\n{}", what, block));
}

/// Lines "i. name" for the names that are not empty, as blocks of kListingBlock entries.
std::vector<std::string> NamedLines(const std::vector<std::string>& names) {
    std::vector<std::string> blocks{""};
    for (size_t i = 0; i < names.size(); ++i) {
        if (!names[i].empty()) blocks.back() += fmt::format("{}. {}\n", i, names[i]);
        // Blocks are cut by the index and not by the lines written, so skipped empty names still
        // count towards the 500. After index 499 a new block begins, and a list of exactly 500
        // names therefore ends in an empty one.
        if (i % MemDump::kListingBlock == MemDump::kListingBlock - 1) blocks.emplace_back();
    }
    return blocks;
}

}  // namespace

REGISTER(MemDump) {}

void MemDump::Awake() {
    // A second instance asks for its own destruction and returns before it subscribes, so the
    // buttons are not drawn twice. The pointer goes on naming the first.
    if (instance && instance != this) {
        engine::Destroy(engine::Handle<engine::SceneThing>(this));
        return;
    }
    instance = this;
    Gui::OnGUI() += {this, &MemDump::OnGUI};
}

void MemDump::OnEnable() {
    // The order of the two tests matters: a duplicate leaves before its flag is touched. For the
    // real instance, exchange sets the flag and returns the old value, so enabling it again does
    // not repeat the call.
    if (instance != this || std::exchange(m_keptAcrossScenes, true)) return;
    engine::KeepAcrossScenes(GetGameObject());
}

void MemDump::OnDestroy() {
    // A duplicate that is being destroyed must not clear the pointer to the instance that stays.
    if (instance == this) instance = nullptr;
}

void MemDump::OnGUI() {
    if (Gui::Button("Unload Unused Assets")) engine::Resources::UnloadUnusedAssets();
    if (Gui::Button("Mono Garbage Collect")) engine::Memory::GiveBackFreePages();
    if (Gui::Button("List Loaded Textures")) LogListing("Loaded textures", ListLoadedTextures());
    if (Gui::Button("List Loaded Sounds")) LogListing("Loaded sounds", ListLoadedAudio());
    if (Gui::Button("List Loaded GameObjects")) LogListing("Loaded objects", ListLoadedGameObjects());
    // The caption doubles as the result: after a press the button itself shows the count and the
    // size until the next press.
    if (Gui::Button(textureCountStr)) textureCountStr = "Textures: " + CountAllTextures();
}

// More than a listing: it also unloads the six named atlases and an oversized far lightmap as it
// comes to them. Their lines are still written, because name and size are read before the
// unloading.
std::vector<std::string> MemDump::ListLoadedTextures() {
    std::vector<std::string> blocks{""};
    const std::vector<engine::Ref<engine::Texture>> textures = LoadedTextures();
    for (size_t i = 0; i < textures.size(); ++i) {
        const TextureFacts facts = FactsOf(*textures[i]);
        const int bytes = CalculateTextureSizeBytes(facts);
        blocks.back() += fmt::format("{}. {} - Size:{}Kb\n", i, facts.name, bytes / kBytesPerKb);
        const bool farLightmap = facts.name == "LightmapFar-0" && bytes > kLargestFarLightmap;
        if (farLightmap || std::ranges::find(kAtlasesAlwaysUnloaded, facts.name) != kAtlasesAlwaysUnloaded.end()) {
            engine::Resources::UnloadAsset(*textures[i]);
        }
        if (i % kListingBlock == kListingBlock - 1) blocks.emplace_back();
    }
    return blocks;
}

std::vector<std::string> MemDump::ListLoadedAudio() {
    std::vector<std::string> names;
    for (const engine::Ref<engine::Object>& object : engine::Resources::LoadedObjects()) {
        if (const auto* clip = dynamic_cast<const engine::AudioClip*>(object.Get())) names.push_back(clip->Name());
    }
    return NamedLines(names);
}

std::vector<std::string> MemDump::ListLoadedGameObjects() {
    std::vector<std::string> names;
    // Templates first, which are in no scene, then the scenes' objects.
    for (const engine::Ref<engine::Object>& object : engine::Resources::LoadedObjects()) {
        if (auto* root = dynamic_cast<engine::GameObject*>(object.Get())) CollectObjects(root->GetTransform(), names);
    }
    for (const engine::Handle<engine::Scene>& scene : engine::Scenes::Loaded()) {
        for (const engine::Handle<engine::GameObject>& root : scene->RootObjects()) {
            CollectObjects(root->GetTransform(), names);
        }
    }
    return NamedLines(names);
}

std::string MemDump::CountAllTextures() {
    const std::vector<engine::Ref<engine::Texture>> textures = LoadedTextures();
    int bytes = 0;
    // Adds up bytes and divides once at the end, so the total can exceed the sum of the listing's
    // figures, each of which is rounded down.
    for (const engine::Ref<engine::Texture>& texture : textures) bytes += CalculateTextureSizeBytes(FactsOf(*texture));
    return fmt::format("{} textures using {}Kb", textures.size(), bytes / kBytesPerKb);
}

// Works out the size from the facts alone. A 256 by 256 RGBA32 texture with one level takes 256 *
// 256 * 32 / 8 = 262144 bytes, which is 256Kb. A cube counts six faces at their full size without
// mipmaps, and a dimension other than these two counts as 0.
int MemDump::CalculateTextureSizeBytes(const TextureFacts& texture) {
    const int bits = GetBitsPerPixel(texture.format);
    if (texture.dimension == TextureDimension::Cube) {
        return texture.width * texture.height * bits * kCubeFaces / kBitsPerByte;
    }
    if (texture.dimension != TextureDimension::Tex2D) return 0;
    int width = texture.width;
    int height = texture.height;
    int bytes = 0;
    for (int level = 0; level < texture.mipmapCount; ++level) {
        // Multiplies before dividing by eight, as formats of 2 or 4 bits would otherwise come to
        // zero bytes a pixel. A 4 by 4 RGBA32 texture with three levels gives 64 + 16 + 4 = 84
        // bytes.
        bytes += bits * height * width / kBitsPerByte;
        width /= 2;
        height /= 2;
    }
    return bytes;
}

// For block-compressed formats this is the average over a block: DXT1 keeps 4 by 4 pixels in 64
// bits, hence 4.
int MemDump::GetBitsPerPixel(TextureFormat format) {
    switch (format) {
        case TextureFormat::Alpha8:
        case TextureFormat::DXT5:
        case TextureFormat::ETC2_RGBA8: return 8;
        case TextureFormat::ARGB4444:
        case TextureFormat::RGB565: return 16;
        case TextureFormat::RGB24: return 24;
        case TextureFormat::RGBA32:
        case TextureFormat::ARGB32:
        case TextureFormat::BGRA32: return 32;
        case TextureFormat::DXT1:
        case TextureFormat::PVRTC_RGB4:
        case TextureFormat::PVRTC_RGBA4:
        case TextureFormat::ETC_RGB4: return 4;
        case TextureFormat::PVRTC_RGB2:
        case TextureFormat::PVRTC_RGBA2: return 2;
        default: return 0;
    }
}

// Leaves the dimension at its default, Tex2D, so facts made here take the mipmap path in
// CalculateTextureSizeBytes.
MemDump::TextureFacts MemDump::FactsOf(const engine::Texture& texture) {
    TextureFacts facts;
    facts.name = texture.Name();
    facts.width = texture.Width();
    facts.height = texture.Height();
    // Four bytes a pixel, or one that shaders read as red.
    facts.format = texture.Pixels().format == engine::PixelFormat::Rgba ? TextureFormat::RGBA32 : TextureFormat::R8;
    if (texture.filter == engine::TextureFilter::Mipmapped) {
        // Counts the levels down to a single pixel along the longer side: 256 by 64 gives
        // bit_width(256) = 9, for 256, 128 and so on to 1. The 1 in the list keeps the count from
        // falling to zero for an empty texture.
        facts.mipmapCount =
            static_cast<int>(std::bit_width(static_cast<unsigned>(std::max({facts.width, facts.height, 1}))));
    }
    return facts;
}
