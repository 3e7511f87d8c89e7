/*
 * Turns the names given on the command line into objects. ExpandFolders first replaces folders by
 * the names inside them; BuildSubject then looks each name up and builds it under the caller's
 * holder. RemoveScripts strips what does not belong to the engine, and is meant to run while the
 * holder is still inactive.
 */
#include "Subjects.h"

#include <fstream>

#include "engine/core/Errors.h"
#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"

using namespace engine;

namespace tool {
namespace {

constexpr std::string_view kExtension = ".yaml";

// Cuts the root and the extension off each path, so "resources/Fish/Crab.yaml" becomes
// "Fish/Crab", the form that IsIn and DescriptionOf take.
std::vector<std::string> NamesIn(const std::string& root, const std::string& folder) {
    std::vector<std::string> names;
    for (const std::string& file : Content::List(root + "/" + folder, kExtension)) {
        names.push_back(file.substr(root.size() + 1, file.size() - root.size() - 1 - kExtension.size()));
    }
    return names;
}

bool IsIn(std::string_view root, std::string_view name) {
    return Content::Exists(fmt::format("{}/{}{}", root, name, kExtension));
}

Data DescriptionOf(const std::string& name) {
    if (name.ends_with(kExtension)) {
        std::ifstream file(name);
        if (!file) throw IoError(fmt::format("cannot read {}", name));
        return Data::Parse(std::string(std::istreambuf_iterator<char>(file), {}), name);
    }
    // A template or model is wrapped in a one-entry description, so BuildChild handles it just
    // like a YAML file. A name found in both places is taken as the template.
    if (IsIn("resources", name)) return Data::MakeMap({{"extends", Data::MakeScalar(name)}});
    if (IsIn("models", name)) return Data::MakeMap({{"model", Data::MakeScalar(name)}});
    throw ArgumentError(fmt::format("'{}' is no template, model or scene", name));
}

bool IsEngineClass(const Component& component) {
    // Relies on the type names of the Itanium C++ ABI, where engine::Camera is "N6engine6CameraE";
    // 6 is the length of "engine". Classes in namespaces nested inside engine match too.
    return std::string_view(typeid(component).name()).starts_with("N6engine");
}

}  // namespace

std::vector<std::string> ExpandFolders(const std::vector<std::string>& names) {
    std::vector<std::string> expanded;
    for (const std::string& name : names) {
        std::vector<std::string> inside;
        if (name.ends_with('/')) {
            const std::string folder = name.substr(0, name.size() - 1);
            inside = NamesIn("resources", folder);
            if (inside.empty()) inside = NamesIn("models", folder);
        }
        // An empty or unknown folder keeps its name, so every input yields at least one entry and
        // the failure shows up when that subject is built.
        if (inside.empty()) inside = {name};
        expanded.insert(expanded.end(), inside.begin(), inside.end());
    }
    return expanded;
}

Handle<GameObject> BuildSubject(const std::string& name, GameObject& holder) {
    if (IsIn("scenes", name)) return Instantiate(Handle<GameObject>(BuildScene(name)), holder.GetTransform());
    return BuildChild(holder, std::filesystem::path(name).stem(), DescriptionOf(name));
}

void RemoveScripts(const GameObject& root) {
    for (const Handle<Component>& component : root.GetComponentsInChildren<Component>(Inactive::Include)) {
        // The list is gathered beforehand, so a handle may have become null through an earlier
        // removal.
        if (component && !IsEngineClass(*component)) DestroyImmediate(component);
    }
}

}  // namespace tool
