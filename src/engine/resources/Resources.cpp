/*
 * Finds, loads and keeps the game's resources. `Find` picks a loader by the wanted type, or reads
 * a YAML file, which is either an asset or a template of objects. What was loaded stays in one
 * library under its loader and folded path, so a later request gets the same object. `ReadAhead`
 * lets a worker resolve templates early, and `LoadFile` takes the result if it is ready. The
 * library has no lock, so the worker's code keeps to `TemplatesReadAhead`, which has one.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "engine/core/Register.h"
#include "engine/core/Workers.h"
#include "engine/resources/Content.h"
#include "engine/resources/Extending.h"
#include "engine/resources/References.h"
#include "engine/resources/TemplateBuilder.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "resources/";

// The loader is part of the key, so one path can be held once for each loader.
struct Library {
    std::vector<std::pair<const TypeInfo& (*)(), Resources::Loader>> loaders;
    std::map<std::pair<Resources::Loader, std::string>, Ref<Object>> loaded;  // no loader for the general YAML form
};

// Made on first use, so loaders can be added during static initialisation, and never destroyed.
Library& TheLibrary() {
    static auto* library = new Library;
    return *library;
}

/// Templates read ahead on a worker: their files, with what they extend and hold resolved (`ExtendObject`), which
/// their first load takes, once, in place of resolving them itself. A load that comes before the worker is done
/// resolves its own, and the worker's is dropped.
struct TemplatesReadAhead {
    std::mutex guard;
    // `wanted` holds the paths whose result may still be stored; taking a path out tells the
    // worker to drop its own.
    std::set<std::string> wanted;
    std::map<std::string, Data> resolved;
};

TemplatesReadAhead& TheReadAhead() {
    static auto* ahead = new TemplatesReadAhead;
    return *ahead;
}

/// The template's data resolved ahead, if it was, and no longer wanted from then on.
std::optional<Data> TakeResolvedAhead(const std::string& folded) {
    TemplatesReadAhead& ahead = TheReadAhead();
    const std::scoped_lock lock(ahead.guard);
    // Done even when nothing is ready, so that a worker finishing later does not leave data that
    // no load would take.
    ahead.wanted.erase(folded);
    const auto found = ahead.resolved.find(folded);
    if (found == ahead.resolved.end()) return std::nullopt;
    Data data = std::move(found->second);
    ahead.resolved.erase(found);
    return data;
}

// Goes from the type up through its bases, so the loader of the nearest one wins. Null means the
// general YAML form.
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
    // A failure is not remembered, so the next request tries the loader again.
    if (!asset) return nullptr;
    if (asset->Name().empty()) asset->SetName(LastPiece(path));
    return loaded.emplace(key, asset).first->second.Get();
}

/// A file is an asset when it, or a file that it extends, names a class.
bool DescribesAsset(Data file) {
    constexpr int kLongestChain = 64;
    // The limit ends a circle of files, which then counts as no asset; `ExtendObject` reports it.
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
        // Takes the half-read thing out again, or the next request would get it as if it were
        // complete.
        TheLibrary().loaded.erase(key);
        throw;
    }
    return thing.Get();
}

Object* LoadAssetFile(std::string_view path) {
    const Data data = Content::LoadExtended("resources", path);
    const std::string_view key = ClassKey(data, nullptr);
    const TypeInfo& type = FindClass(data[key]);
    // The class may have its own loader, which then reads the path itself and keeps the result
    // under its own key.
    if (const Resources::Loader loader = LoaderOf(&type)) return LoadWith(loader, path);
    if (!type.IsA(Asset::StaticType()) || !type.create) data[key].Fail(data[key].Text() + " is not an asset class");
    const Ref<Asset> asset = type.Create().As<Asset>();
    asset->SetName(LastPiece(path));
    // The key that names the class is no field, so it is left out.
    return Publish(path, asset, [&] { ReadObject(*asset, data.Without({key})); });
}

Object* LoadFile(std::string_view path) {
    auto& loaded = TheLibrary().loaded;
    const std::string folded = FoldedPath(path);
    if (const auto known = loaded.find({nullptr, folded}); known != loaded.end()) return known->second.Get();
    // Taken before the file is looked at, so the path is settled even if it turns out to be
    // missing or an asset.
    const std::optional<Data> resolved = TakeResolvedAhead(folded);
    const Data file = Content::Load(FileOf(path));
    if (!file) return nullptr;
    if (DescribesAsset(file)) return LoadAssetFile(path);

    // The root is named after the place the data came from, not after `path`, whose case may
    // differ. If that place is "resources/Props/Crate.yaml:1", the name is "Crate".
    const std::string where = file.Where();
    TemplateBuilder builder;
    const Ref<GameObject> root = builder.MakeObjects(LastPiece(where.substr(0, where.rfind(".yaml"))),
                                                     resolved ? *resolved : ExtendObject("resources", file));
    // All the objects exist before any field is read, so fields can refer to any of them.
    return Publish(path, root, [&] { builder.ReadFields(); });
}

/// On a worker: the template's file and what it extends and holds, parsed and resolved, kept for its first load if
/// that has not come meanwhile. A fault is left for the load to report.
void ResolveAhead(const std::string& path) {
    std::optional<Data> resolved;
    try {
        const Data file = Content::Load(FileOf(path));
        if (file && !DescribesAsset(file)) resolved = ExtendObject("resources", file);
    } catch (...) {
    }
    const std::string folded = FoldedPath(path);
    TemplatesReadAhead& ahead = TheReadAhead();
    const std::scoped_lock lock(ahead.guard);
    // No longer wanted means that a load came first and resolved its own.
    if (resolved && ahead.wanted.contains(folded)) ahead.resolved.insert_or_assign(folded, std::move(*resolved));
    ahead.wanted.erase(folded);
}

Ref<Asset> LoadText(const std::string& path) {
    const std::string stem = std::string(kFolder) + path;
    std::vector<std::string> files;
    for (const char* extension : {".txt", ".json", ".csv", ".xml", ".bytes"}) {
        // Only the first extension that exists is used, in the order of the list.
        if (files.empty() && Content::Exists(stem + extension)) files = {stem + extension};
    }
    // With no such file the path is taken as a folder, and its .txt files are joined into one
    // text.
    if (files.empty()) files = Content::List(stem, ".txt");
    if (files.empty()) return nullptr;
    const Ref<TextAsset> asset = New<TextAsset>();
    for (const std::string& file : files) {
        // Keeps the last line of one file from running into the next: "a" and "b" become "a", a
        // line break, "b".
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
    // The nearest loader decides alone: if it finds nothing, the general form is not tried.
    const Loader loader = LoaderOf(wanted.type);
    Object* found = loader ? LoadWith(loader, path) : LoadFile(path);
    if (!found || wanted.matches(found)) return found;
    // A template can stand for a component, but only for one on its root; the children are not
    // searched.
    if (const auto* root = Cast<GameObject>(found)) {
        for (const Ref<Component>& component : root->Components()) {
            if (wanted.matches(component.Get())) return component.Get();
        }
    }
    return nullptr;
}

void Resources::ReadAhead(std::vector<std::string> paths) {
    std::vector<std::function<void()>> jobs;
    for (std::string& path : paths) {
        if (TheLibrary().loaded.contains({nullptr, FoldedPath(path)})) continue;
        {
            TemplatesReadAhead& ahead = TheReadAhead();
            const std::scoped_lock lock(ahead.guard);
            // Marked and tested under one lock, so a path asked for twice gets one job.
            if (!ahead.wanted.insert(FoldedPath(path)).second || ahead.resolved.contains(FoldedPath(path))) continue;
        }
        jobs.push_back([path = std::move(path)] { ResolveAhead(path); });
    }
    if (!jobs.empty()) Workers::InBackground(std::move(jobs), {}, Workers::Priority::Low, /*mostThreads=*/1);
}

// The references returned keep the objects alive, and while they are held `UnloadUnusedAssets`
// leaves these assets loaded.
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
        // A count of 1 means that only the library holds the asset. A texture used by one material
        // counts 2; once the material goes it counts 1 and goes in the same pass or the next.
        std::erase_if(TheLibrary().loaded, [](const auto& entry) {
            return entry.second && entry.second->ReferenceCount() == 1 &&
                   dynamic_cast<const Asset*>(entry.second.Get());
        });
        unloaded += static_cast<int>(before - TheLibrary().loaded.size());
        more = TheLibrary().loaded.size() < before;
    }
    return unloaded;
}

// Only the library lets go: whoever still holds the asset keeps it, and the next request loads a
// new one.
void Resources::UnloadAsset(const Object& asset) {
    std::erase_if(TheLibrary().loaded, [&](const auto& entry) { return entry.second.Get() == &asset; });
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> paths;
    for (const std::string& file : Content::List(std::string(kFolder) + std::string(folder))) {
        paths.push_back(file.substr(kFolder.size(), file.rfind('.') - kFolder.size()));
    }
    // Files that differ only in their extension give the same path. `unique` drops only
    // neighbours, so this relies on the listing putting them side by side.
    paths.erase(std::ranges::unique(paths).begin(), paths.end());
    return paths;
}

}  // namespace engine
