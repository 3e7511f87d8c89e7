// Loads textures and sprites from the .svg and .png files of content/resources.

#include <sstream>

#include "engine/core/Errors.h"
#include "engine/models/Model.h"
#include "engine/models/ModelPicture.h"
#include "engine/platform/WorkCache.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "engine/render/SvgStrips.h"
#include "engine/resources/Content.h"
#include "engine/resources/ContentCheck.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

constexpr int kSmallestSidePaintedAhead = 1024;  // skies and backdrops, which would stall a frame
constexpr int kLargestPackedSide = 4096;         // anything larger is a mistake, best found at once

struct PictureFile {
    std::string path;
    std::string bytes;

    static std::optional<PictureFile> Find(const std::string& resource) {
        for (const char* extension : {".svg", ".png"}) {
            const std::string path = "resources/" + resource + extension;
            if (Content::Exists(path)) return PictureFile{path, Content::ReadFile(path)};
        }
        return std::nullopt;
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw ContentError(fmt::format("{}:1: {}", path, problem));
    }

    /// The value of an attribute of an SVG's root element, or an empty text.
    std::string Attribute(std::string_view name) const {
        const size_t root = path.ends_with(".svg") ? bytes.find("<svg") : std::string::npos;
        const std::string opening = fmt::format("{}=\"", name);
        const size_t found = bytes.find(opening, root);
        if (found >= bytes.find('>', root)) return "";
        const size_t start = found + opening.size();
        return bytes.substr(start, bytes.find('"', start) - start);
    }

    std::vector<float> Numbers(std::string_view attribute) const {
        std::istringstream text(Attribute(attribute));
        std::vector<float> numbers;
        for (float number = 0; text >> number;) numbers.push_back(number);
        if (!text.eof()) Fail(fmt::format("{} must hold numbers", attribute));
        return numbers;
    }
};

std::vector<BoneTurn> Pose(const PictureFile& file) {
    std::istringstream text(file.Attribute("data-pose"));
    std::vector<BoneTurn> pose;
    for (BoneTurn turn; text >> turn.bone;) {
        if (!(text >> turn.turn.x >> turn.turn.y >> turn.turn.z)) file.Fail("data-pose takes a bone and three angles");
        pose.push_back(std::move(turn));
    }
    return pose;
}

/// The mesh that a picture of a model shows, posed and cut as its file asks. Only the main thread may load a model.
MeshData ModelMesh(const PictureFile& file) {
    const Ref<Model> loaded = Model::Load(file.Attribute("data-model"));
    MeshData mesh = loaded->mesh->GeometryCopy();
    // data-pose="Jaw 0 0 -38": bones turned away from rest; data-front="0.4": only that front share of the length.
    if (const std::vector<BoneTurn> pose = Pose(file); !pose.empty()) mesh = PoseMesh(mesh, loaded->bones, pose);
    for (const float share : file.Numbers("data-front")) {
        if (share <= 0 || share > 1) file.Fail("data-front is a share of the length, above 0 and at most 1");
        mesh = FrontOf(mesh, share);
    }
    return mesh;
}

/// `mesh` is the model's, from ModelMesh, if it is one's picture.
Bitmap WithModel(Bitmap picture, const PictureFile& file, const MeshData& mesh) {
    std::vector<float> turn = file.Numbers("data-turn");
    turn.resize(3);
    PaintModel(picture, mesh, {turn[0], turn[1], turn[2]});
    return picture;
}

Bitmap WithModel(Bitmap picture, const PictureFile& file) {
    if (file.Attribute("data-model").empty()) return picture;
    return WithModel(std::move(picture), file, ModelMesh(file));
}

Bitmap PaintSvg(const PictureFile& file) {
    if (std::optional<Bitmap> painted = PaintSvgInStrips(file.bytes)) return std::move(*painted);
    return Bitmap::Decode({reinterpret_cast<const uint8_t*>(file.bytes.data()), file.bytes.size()});
}

/// A drawing is painted from its text alone, so the work cache keeps what an earlier process painted of the same text.
Bitmap PaintSvgOrReadItBack(const PictureFile& file) {
    const std::string key = WorkCache::Key("drawing", file.bytes);
    if (const std::optional<Bytes> kept = WorkCache::Find(key)) {
        WorkCache::Reader reader(*kept);
        Bitmap picture;
        picture.width = reader.Take<int>();
        picture.height = reader.Take<int>();
        picture.format = reader.Take<PixelFormat>();
        picture.bytes = reader.TakeAll<uint8_t>();
        const size_t pixelSize = picture.format == PixelFormat::Gray ? 1 : 4;
        if (reader.IsWhole() && picture.width > 0 && picture.height > 0 &&
            (picture.format == PixelFormat::Rgba || picture.format == PixelFormat::Gray) &&
            picture.bytes.size() == static_cast<size_t>(picture.width) * picture.height * pixelSize) {
            return picture;
        }
    }
    Bitmap picture = PaintSvg(file);
    if (!key.empty()) {
        WorkCache::Writer result;
        result.Put(picture.width);
        result.Put(picture.height);
        result.Put(picture.format);
        result.PutAll(picture.bytes);
        WorkCache::Keep(key, result.Written());
    }
    return picture;
}

/// A large drawing painted and packed a few strips at a time, or read back as an earlier process packed it; nothing
/// when it is not one to paint in strips.
std::optional<Bytes> PaintSvgPackedOrReadItBack(const PictureFile& file, Vector2Int size) {
    const std::string key = WorkCache::Key("packed drawing", file.bytes);
    if (std::optional<Bytes> kept = WorkCache::Find(key); kept && !kept->empty()) return kept;
    std::optional<Bytes> packed = PaintSvgPackedInStrips(file.bytes, size);
    if (packed && !key.empty()) WorkCache::Keep(key, *packed);
    return packed;
}

Bitmap Decode(const PictureFile& file) {
    if (file.path.ends_with(".svg")) return PaintSvgOrReadItBack(file);
    return Bitmap::Decode({reinterpret_cast<const uint8_t*>(file.bytes.data()), file.bytes.size()});
}

/// Pictures are kept packed, and painted when first needed: even small ones add up, as the run's HUD, whose forty icons
/// would take some 30 ms of the frame that loads it, though it shows only a few of them in its first frames, and those
/// under the loading screen while it fades out.
Ref<Texture> MakeTexture(const PictureFile& file) {
    const Vector2Int size(std::atoi(file.Attribute(" width").c_str()), std::atoi(file.Attribute(" height").c_str()));
    const auto [shorter, longer] = std::minmax(size.x, size.y);
    if (shorter <= 0 || longer > kLargestPackedSide) return New<Texture>(WithModel(Decode(file), file));
    // A picture of a model needs the model, which only the main thread may load: once its mesh is made there, the
    // rest may be painted on any thread. Painting ahead, the model is made elsewhere first, unless it is made already.
    const std::string model = file.Attribute("data-model");
    if (!model.empty()) {
        const auto mesh = std::make_shared<std::optional<MeshData>>();
        const auto makeMesh = [file, mesh] {
            try {
                if (!*mesh) *mesh = ModelMesh(file);
            } catch (const Error& error) {
                file.Fail(error.what());
            }
        };
        const auto begin = [model, makeMesh] {
            if (!Model::IsReady(model)) {
                Model::PrepareAhead({model}, 1);
                return false;
            }
            makeMesh();
            return true;
        };
        // Painted once: the mesh goes with it.
        const auto paint = [file, mesh, makeMesh] {
            makeMesh();
            try {
                Bitmap picture = WithModel(Decode(file), file, **mesh);
                mesh->reset();
                return picture;
            } catch (const Error& error) {
                file.Fail(error.what());
            }
        };
        return Texture::CreatePacked(size, paint, /*ahead=*/false, /*anyThread=*/false, begin);
    }
    const bool paintsAhead = Display::WillDraw() && longer >= kSmallestSidePaintedAhead;
    if (file.path.ends_with(".svg")) {
        const auto paintPacked = [file, size] {
            try {
                if (std::optional<Bytes> packed = PaintSvgPackedOrReadItBack(file, size)) return std::move(*packed);
                PackedRows rows(size.x, size.y);
                rows.Add(Decode(file));
                return rows.Take();
            } catch (const Error& error) {
                file.Fail(error.what());
            }
        };
        return Texture::CreatePackedFromRows(size, paintPacked, paintsAhead, /*anyThread=*/true);
    }
    const auto paint = [file] {
        try {
            return Decode(file);
        } catch (const Error& error) {
            file.Fail(error.what());
        }
    };
    return Texture::CreatePacked(size, paint, paintsAhead, /*anyThread=*/true);
}

Ref<Asset> LoadTexture(const std::string& resource) {
    const std::optional<PictureFile> file = PictureFile::Find(resource);
    if (!file) return nullptr;
    try {
        const Ref<Texture> texture = MakeTexture(*file);
        if (file->Attribute("data-wrap") == "repeat") texture->wrap = TextureWrap::Repeat;
        return texture;
    } catch (const Error& error) {
        file->Fail(error.what());
    }
}

Ref<Asset> LoadSprite(const std::string& resource) {
    const std::optional<PictureFile> file = PictureFile::Find(resource);
    if (!file) return nullptr;
    const Ref<Sprite> sprite = New<Sprite>(Resources::Load<Texture>(resource));

    const std::vector<float> border = file->Numbers("data-border");
    if (border.size() == 1) {
        sprite->border = Vector4(border[0]);
    } else if (border.size() == 4) {
        sprite->border = {border[0], border[1], border[2], border[3]};
    } else if (!border.empty()) {
        file->Fail("data-border takes one number or four");
    }

    for (float scale : file->Numbers("data-scale")) {
        if (scale <= 0) file->Fail("data-scale must be above zero");
        sprite->pixelsPerUnit = scale;
    }
    return sprite;
}

/// A packed picture's faults would otherwise show only when it is drawn.
void CheckPictures(ContentCheck& check) {
    for (const std::string& path : Content::List("resources", ".svg")) {
        const std::string resource = std::filesystem::path(path).lexically_relative("resources").replace_extension();
        check.Try([&] { Resources::Load<Texture>(resource)->ReadBack(); });
    }
}

}  // namespace

CONTENT_RULE(CheckPictures);
ASSET_LOADER(Texture, LoadTexture);
ASSET_LOADER(Sprite, LoadSprite);

}  // namespace engine
