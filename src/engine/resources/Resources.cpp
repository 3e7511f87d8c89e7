#include "engine/resources/Resources.h"

#include <algorithm>
#include <map>

#include "engine/core/Register.h"
#include "engine/resources/Content.h"
#include "engine/resources/Extending.h"
#include "engine/resources/References.h"
#include "engine/resources/TemplateBuilder.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "resources/";

struct Library {
    std::vector<std::pair<const TypeInfo& (*)(), Resources::Loader>> loaders;
    std::map<std::pair<Resources::Loader, std::string>, Ref<Object>> loaded;  // no loader for the general YAML form
};

Library& TheLibrary() {
    static auto* library = new Library;
    return *library;
}

Resources::Loader LoaderOf(const TypeInfo* type) {
    for (; type; type = type->base) {
        for (const auto& [loadedType, loader] : TheLibrary().loaders) {
            if (&loadedType() == type) return loader;
        }
    }
    return nullptr;
}

std::string LastPiece(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }
std::string FileOf(std::string_view path) { return std::string(kFolder) + std::string(path) + ".yaml"; }

Object* LoadWith(Resources::Loader loader, std::string_view path) {
    const std::pair key(loader, FoldedPath(path));
    auto& loaded = TheLibrary().loaded;
    if (const auto known = loaded.find(key); known != loaded.end()) return known->second.Get();
    const Ref<Asset> asset = loader(std::string(path));
    if (!asset) return nullptr;
    if (asset->Name().empty()) asset->SetName(LastPiece(path));
    return loaded.emplace(key, asset).first->second.Get();
}

/// A file is an asset when it, or a file that it extends, names a class.
bool DescribesAsset(Data file) {
    constexpr int kLongestChain = 64;
    for (int i = 0; i < kLongestChain && file; ++i) {
        if (!ClassKey(file, nullptr).empty()) return true;
        file = file["extends"] ? Content::Load(FileOf(file["extends"].Text())) : Data();
    }
    return false;
}

/// The thing is listed before its fields are read, as they may lead back to it.
Object* Publish(std::string_view path, const Ref<Object>& thing, const std::function<void()>& readFields) {
    const std::pair<Resources::Loader, std::string> key(nullptr, FoldedPath(path));
    TheLibrary().loaded[key] = thing;
    try {
        readFields();
    } catch (...) {
        TheLibrary().loaded.erase(key);
        throw;
    }
    return thing.Get();
}

Object* LoadAssetFile(std::string_view path) {
    const Data data = Content::LoadExtended("resources", path);
    const std::string_view key = ClassKey(data, nullptr);
    const TypeInfo& type = FindClass(data[key]);
    if (const Resources::Loader loader = LoaderOf(&type)) return LoadWith(loader, path);
    if (!type.IsA(Asset::StaticType()) || !type.create) data[key].Fail(data[key].Text() + " is not an asset class");
    const Ref<Asset> asset = type.Create().As<Asset>();
    asset->SetName(LastPiece(path));
    return Publish(path, asset, [&] { ReadObject(*asset, data.Without({key})); });
}

Object* LoadFile(std::string_view path) {
    auto& loaded = TheLibrary().loaded;
    if (const auto known = loaded.find({nullptr, FoldedPath(path)}); known != loaded.end()) return known->second.Get();
    const Data file = Content::Load(FileOf(path));
    if (!file) return nullptr;
    if (DescribesAsset(file)) return LoadAssetFile(path);

    const std::string where = file.Where();
    TemplateBuilder builder;
    const Ref<GameObject> root =
        builder.MakeObjects(LastPiece(where.substr(0, where.rfind(".yaml"))), ExtendObject("resources", file));
    return Publish(path, root, [&] { builder.ReadFields(); });
}

Ref<Asset> LoadText(const std::string& path) {
    const std::string stem = std::string(kFolder) + path;
    std::vector<std::string> files;
    for (const char* extension : {".txt", ".json", ".csv", ".xml", ".bytes"}) {
        if (files.empty() && Content::Exists(stem + extension)) files = {stem + extension};
    }
    if (files.empty()) files = Content::List(stem, ".txt");
    if (files.empty()) return nullptr;
    const Ref<TextAsset> asset = New<TextAsset>();
    for (const std::string& file : files) {
        if (!asset->text.empty() && !asset->text.ends_with('\n')) asset->text += '\n';
        asset->text += Content::ReadFile(file);
    }
    return asset;
}

}  // namespace

REGISTER(TextAsset) { FIELD(text); }
ASSET_LOADER(TextAsset, LoadText);

bool Resources::AddLoader(const TypeInfo& (*type)(), Loader loader) {
    TheLibrary().loaders.emplace_back(type, loader);
    return true;
}

Object* Resources::Find(std::string_view path, const detail::Wanted& wanted) {
    const Loader loader = LoaderOf(wanted.type);
    Object* found = loader ? LoadWith(loader, path) : LoadFile(path);
    if (!found || wanted.matches(found)) return found;
    if (const auto* root = Cast<GameObject>(found)) {
        for (const Ref<Component>& component : root->Components()) {
            if (wanted.matches(component.Get())) return component.Get();
        }
    }
    return nullptr;
}

std::vector<Ref<Object>> Resources::LoadedObjects() {
    std::vector<Ref<Object>> objects;
    for (const auto& [key, object] : TheLibrary().loaded) {
        if (object) objects.push_back(object);
    }
    return objects;
}

int Resources::UnloadUnusedAssets() {
    // Templates stay: copies and references find them by identity. An asset may hold others, so this goes on until
    // nothing more goes.
    int unloaded = 0;
    for (bool more = true; more;) {
        const size_t before = TheLibrary().loaded.size();
        std::erase_if(TheLibrary().loaded, [](const auto& entry) {
            return entry.second && entry.second->ReferenceCount() == 1 &&
                   dynamic_cast<const Asset*>(entry.second.Get());
        });
        unloaded += static_cast<int>(before - TheLibrary().loaded.size());
        more = TheLibrary().loaded.size() < before;
    }
    return unloaded;
}

void Resources::UnloadAsset(const Object& asset) {
    std::erase_if(TheLibrary().loaded, [&](const auto& entry) { return entry.second.Get() == &asset; });
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> paths;
    for (const std::string& file : Content::List(std::string(kFolder) + std::string(folder))) {
        paths.push_back(file.substr(kFolder.size(), file.rfind('.') - kFolder.size()));
    }
    paths.erase(std::ranges::unique(paths).begin(), paths.end());
    return paths;
}

}  // namespace engine
