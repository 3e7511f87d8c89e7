#pragma once

#include <string>
#include <vector>

#include "foundation/Prelude.h"

namespace engine {
class Texture;
}

/// A column of buttons for taking stock of memory: let go of unused assets, give the heap's free pages back, and
/// list the loaded textures, sounds and objects. The listings go to the log, a block at a time.
class MemDump : public Component {
public:
    /// The texture formats whose sizes are known; the engine's own map onto them.
    enum class TextureFormat {
        Alpha8,
        ARGB4444,
        RGB24,
        RGBA32,
        ARGB32,
        RGB565,
        DXT1,
        DXT5,
        PVRTC_RGB2,
        PVRTC_RGBA2,
        PVRTC_RGB4,
        PVRTC_RGBA4,
        ETC_RGB4,
        ETC2_RGBA8,
        BGRA32,
        R8,
    };
    enum class TextureDimension { Tex2D, Cube, Other };

    /// What the counting needs to know of a texture.
    struct TextureFacts {
        std::string name;
        TextureDimension dimension = TextureDimension::Tex2D;
        TextureFormat format = TextureFormat::RGBA32;
        int width = 0;
        int height = 0;
        int mipmapCount = 1;
    };

    static constexpr int kListingBlock = 500;

    static inline MemDump* instance = nullptr;
    static inline std::string textureCountStr = "Count all Textures... ";

    static std::vector<std::string> ListLoadedTextures();
    static std::vector<std::string> ListLoadedAudio();
    static std::vector<std::string> ListLoadedGameObjects();
    static std::string CountAllTextures();
    static int CalculateTextureSizeBytes(const TextureFacts& texture);
    static int GetBitsPerPixel(TextureFormat format);
    static TextureFacts FactsOf(const engine::Texture& texture);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnGUI();

    bool m_keptAcrossScenes = false;

    REGISTERED(MemDump, Component);
};
