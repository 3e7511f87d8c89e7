/*
 * Resolves the object names of a script to objects. A name with a path id is first matched
 * exactly, over scene objects and then loaded templates; if that fails, or no id was given, active
 * objects whose names contain the text are ranked by edit distance. The name search logs the path
 * id of what it found, in the same form that the exact search accepts.
 */
#include "testagent/utilities/ProbexHelper.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Transform.h"

namespace Probex::Utilities {
namespace {

constexpr const char* kOpenOrnament = "\xE2\x9D\xAA";   // U+276A
constexpr const char* kCloseOrnament = "\xE2\x9D\xAB";  // U+276B

bool CarriesType(const engine::GameObject& object, const engine::TypeInfo& type) {
    // Inactive children count too, so an object qualifies even when the component sits on a hidden
    // part of it.
    for (const auto& component : object.GetComponentsInChildren<engine::Component>(engine::Inactive::Include)) {
        if (component->GetType().IsA(type)) return true;
    }
    return false;
}

/// The first object at or below `transform` with that name and path id.
engine::Handle<engine::GameObject> FindInTemplate(const engine::Handle<engine::Transform>& transform,
                                                  const std::string& name, const std::string& id) {
    // Searches depth first, testing a parent before its children. The path id is computed by
    // climbing to the top again, so it covers the whole path and not just the part below the
    // starting transform.
    const auto object = transform->GetGameObject();
    if (object->Name() == name && ProbexHelper::GetObjectPathId(*object) == id) return object;
    for (const auto& child : transform->Children()) {
        if (const auto found = FindInTemplate(child, name, id)) return found;
    }
    return nullptr;
}

/// An id names an object wherever the engine holds it: in a scene, active or not, or in a loaded template.
engine::Handle<engine::GameObject> FindByPathId(const std::string& name, const std::string& id) {
    for (const auto& transform : engine::FindComponents<engine::Transform>(engine::Inactive::Include)) {
        const auto object = transform->GetGameObject();
        if (object->Name() == name && ProbexHelper::GetObjectPathId(*object) == id) return object;
    }
    for (const engine::Ref<engine::Object>& loaded : engine::Resources::LoadedObjects()) {
        // Loaded objects can be of other kinds, for which the cast gives null; those are passed
        // over.
        auto* root = dynamic_cast<engine::GameObject*>(loaded.Get());
        if (!root) continue;
        if (const auto found = FindInTemplate(root->GetTransform(), name, id)) return found;
    }
    return nullptr;
}

// Needs an object that is not null, which FindObject ensures by returning early when it has no
// candidates.
engine::Handle<engine::GameObject> Located(const engine::Handle<engine::GameObject>& object) {
    engine::Log::Info("Located the object by name: " + object->Name() + "|" + ProbexHelper::GetObjectPathId(*object) +
                      ". Consider using this ID next time for better performance.");
    return object;
}

}  // namespace

std::string ProbexHelper::RestoreBrackets(const std::string& name) {
    return engine::Text::Replace(engine::Text::Replace(name, kOpenOrnament, "("), kCloseOrnament, ")");
}

engine::Handle<engine::GameObject> ProbexHelper::FindObject(std::string name, const engine::TypeInfo* type) {
    // Brackets are restored only when both ornaments occur, and before the name is split or
    // compared, since the comparisons run against the objects' real names.
    if (engine::Text::Contains(name, kOpenOrnament) && engine::Text::Contains(name, kCloseOrnament)) {
        name = RestoreBrackets(name);
    }
    if (engine::Text::Contains(name, "|")) {
        const std::vector<std::string> parts = engine::Text::Split(name, '|');
        // The conditional yields a temporary string in both cases, and binding it to the reference
        // keeps it alive to the end of the block. An empty id matches no object, because path ids
        // have at least eight digits, so the search goes on by name.
        const std::string& id = parts.size() > 1 ? parts[1] : std::string();
        name = parts[0];
        if (const auto found = FindByPathId(name, id)) return found;
        engine::Log::Warning("Location of " + name + " was unsuccessful. Continuing to search without the ID...");
    }

    std::vector<engine::Handle<engine::GameObject>> candidates;
    for (const auto& transform : engine::FindComponents<engine::Transform>()) {
        const auto object = transform->GetGameObject();
        if (object->ActiveInHierarchy() && engine::Text::Contains(object->Name(), name)) candidates.push_back(object);
    }
    if (candidates.empty()) return nullptr;

    // Distances of 99 or more are never chosen; if nothing beats that limit, the first candidate
    // is returned. On a tie the earlier candidate stays. For "Play", "PlayButton" is 6 away and
    // "Play2" is 1 away, so "Play2" wins.
    int best = 99;
    engine::Handle<engine::GameObject> chosen;
    for (const auto& candidate : candidates) {
        if (type && !CarriesType(*candidate, *type)) continue;
        const int distance = LevenshteinDistance(name, candidate->Name());
        if (distance < best) {
            best = distance;
            chosen = candidate;
        }
    }
    return Located(chosen ? chosen : candidates.front());
}

std::string ProbexHelper::GetObjectPathId(const engine::GameObject& object) {
    std::string id;
    // Goes from the object up to the root, so the object's own index comes first: index 2 under a
    // parent with index 0 under a root with index 5 gives "205", padded to "00000205". Reordering
    // siblings anywhere on that path changes the id.
    for (auto transform = object.GetTransform(); transform; transform = transform->Parent()) {
        id += std::to_string(transform->SiblingIndex());
    }
    // The test also protects the unsigned subtraction, which would wrap around for an id longer
    // than 8; such an id is kept whole.
    if (id.size() < 8) id.insert(0, 8 - id.size(), '0');
    return id;
}

// Counted in characters, so that a name in Chinese is as near or far as its letters say.
int ProbexHelper::LevenshteinDistance(const std::string& text, const std::string& other) {
    const std::u32string s = engine::Text::Decode(text);
    const std::u32string t = engine::Text::Decode(other);
    if (s.empty()) return static_cast<int>(t.size());
    if (t.empty()) return static_cast<int>(s.size());
    // Two rows are enough: `previous` holds the distances from the first i - 1 characters of `s`
    // to each prefix of `t`, starting with the empty prefix of `s`.
    std::vector<int> previous(t.size() + 1);
    std::vector<int> current(t.size() + 1);
    for (std::size_t j = 0; j <= t.size(); ++j) previous[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= s.size(); ++i) {
        current[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= t.size(); ++j) {
            const int cost = s[i - 1] == t[j - 1] ? 0 : 1;
            // The three choices are a deletion, an insertion, and a substitution that is free when
            // the characters match. For "ab" and "b" the rows are 0 1, then 1 1, then 2 1, so the
            // distance is 1.
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
        }
        std::swap(previous, current);
    }
    // The last swap moved the finished row into `previous`.
    return previous[t.size()];
}

}  // namespace Probex::Utilities
