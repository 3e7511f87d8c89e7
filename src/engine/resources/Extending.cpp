/*
 * Resolves inheritance between content files. `Flatten` fills in a file's parameters, has
 * `FlattenFile` resolve the file it extends, and lays its own data over the result; the two call
 * each other up the chain. Records are merged by `Data::Merge`, objects by `MergeObjects`, which
 * matches children by name or path and understands "remove". Results of files taken without
 * arguments are kept in a map shared by all threads, guarded by `g_plainResults`.
 */
#include "engine/resources/Extending.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/resources/Content.h"
#include "engine/resources/References.h"

namespace engine {
namespace {

constexpr int kDeepestChain = 64;

// How data is laid over its base: a Record by `Data::Merge`, an Object by `MergeObjects`, with its
// children resolved first.
enum class Shape { Record, Object };

// Goes by the text alone, so a quoted "remove" counts as well.
bool IsRemoval(const Data& value) { return value.IsScalar() && value.Text() == "remove"; }

/// "$name" stands for a parameter's whole value, and "${name}" for its text inside another.
Data Substitute(const Data& data, const Data& parameters) {
    if (data.IsList()) {
        std::vector<Data> items;
        for (const Data& item : data.Items()) items.push_back(Substitute(item, parameters));
        return Data::MakeList(std::move(items), data);
    }
    if (data.IsMap()) {
        std::vector<Data::Member> members;
        for (const auto& [key, value] : data.Members()) {
            // Keys can be parameters too, but only as a whole, and take the parameter's text.
            const bool isParameter = key.starts_with('$') && parameters.Has(key.substr(1));
            members.push_back({isParameter ? parameters[key.substr(1)].Text() : key, Substitute(value, parameters)});
        }
        return Data::MakeMap(std::move(members), data);
    }
    if (!data || data.Text().find('$') == std::string::npos) return data;
    std::string text = data.Text();
    // Returns the parameter as it is, so a whole list or map can be passed. A "$name" that is no
    // parameter stays as written.
    if (text[0] == '$' && parameters.Has(text.substr(1))) return parameters[text.substr(1)];
    for (const auto& [name, value] : parameters.Members()) {
        const std::string mark = "${" + name + "}";
        // Moves on past the inserted text, so a value that contains its own mark cannot loop
        // forever. With side = left, "Door_${side}" becomes "Door_left".
        for (size_t at = 0; (at = text.find(mark, at)) != text.npos; at += value.Text().size()) {
            text.replace(at, mark.size(), value.Text());
        }
    }
    return Data::MakeScalar(std::move(text), data.ScalarStyle(), data);
}

// Looks through the children at every depth, but not at the name of `object` itself.
bool HoldsDescendant(const Data& object, std::string_view name) {
    if (!object.IsMap()) return false;
    return std::ranges::any_of(object["children"].Members(), [&](const Data::Member& child) {
        return child.key == name || HoldsDescendant(child.value, name);
    });
}

Data MergeObjects(const Data& base, const Data& overrides);

// Lays one child over the list. Its key is a name, a path such as "Arm/Hand", or either of them
// after `kAnyDepth`.
void MergeChild(std::vector<Data::Member>& children, std::string key, const Data& child) {
    const auto find = [&](std::string_view name) { return std::ranges::find(children, name, &Data::Member::key); };
    // Wraps the child in an object that has only this one child and merges that into the holder,
    // so the rest of the path is worked out one level further down by the same code.
    const auto mergeBelow = [&](Data& holder, std::string rest) {
        holder = MergeObjects(holder, Data::MakeMap({{"children", Data::MakeMap({{rest, child}}, child)}}, holder));
    };

    if (key.starts_with(kAnyDepth)) {
        const std::string rest = key.substr(kAnyDepth.size());
        // For ".../Hand/Ring" this is "Hand": a direct child of that name wins, else the first
        // child that has one somewhere below it, which gets the whole key again.
        const std::string first = rest.substr(0, rest.find('/'));
        if (find(first) != children.end()) return MergeChild(children, rest, child);
        for (Data::Member& holder : children) {
            if (HoldsDescendant(holder.value, first)) return mergeBelow(holder.value, key);
        }
    }
    const auto same = find(key);
    const size_t slash = key.find('/');
    if (same != children.end()) {
        if (IsRemoval(child)) {
            children.erase(same);
        } else {
            // A child that extends a file of its own replaces the old one whole; any other is
            // merged into it.
            same->value = child.Has("extends") ? child : MergeObjects(same->value, child);
        }
    } else if (const auto holder = find(key.substr(0, slash)); holder != children.end()) {
        // There is a slash whenever this is reached: without one the holder would be `same`.
        // "Arm/Hand" puts "Hand" below "Arm".
        mergeBelow(holder->value, key.substr(slash + 1));
    } else {
        // Also keeps a path or "remove" that matches nothing yet. A child is flattened over an
        // empty base before its parent is merged, and these take effect in that later merge.
        children.push_back({std::move(key), child});
    }
}

Data MergeObjects(const Data& base, const Data& overrides) {
    Data merged = Data::MakeMap(base.Members(), overrides);
    for (const auto& [key, value] : overrides.Members()) {
        if (key == "children") {
            std::vector<Data::Member> children = base[key].Members();
            for (const Data::Member& child : value.Members()) MergeChild(children, child.key, child.value);
            merged = merged.With(key, Data::MakeMap(std::move(children), value));
        } else if (IsRemoval(value) && base.Has(key)) {
            // A "remove" for a key that the base lacks is stored like any value, so that a later
            // merge can still apply it.
            merged = merged.Without({key});
        } else if (value || !IsComponentKey(key) || !base.Has(key)) {
            // A component key without a value is passed over when the base has that component, so
            // an empty `Light:` leaves the base's fields as they are.
            merged = merged.With(key, Data::Merge(base[key], value));
        }
    }
    return merged;
}

Data Flatten(std::string_view folder, Shape shape, Data data, const Data& arguments, int depth);

/// Templates are resolved ahead on workers too (`Resources::ReadAhead`).
std::mutex g_plainResults;

Data FlattenFile(std::string_view folder, Shape shape, const Data& name, const Data& arguments, int depth) {
    static auto* plainResults = new std::map<std::pair<std::string, Shape>, Data>;
    const std::string path = std::string(folder) + "/" + name.Text() + ".yaml";
    // Each file on the way adds one to the depth, whether it is extended or held as a child, so a
    // circle ends here instead of overflowing the stack.
    if (depth > kDeepestChain) name.Fail("'" + name.Text() + "' extends or contains itself");
    if (!Content::Exists(path)) {
        const std::vector<std::string> files = Content::List(folder, ".yaml");
        name.FailUnknown("file", path, {files.begin(), files.end()});
    }
    const auto flatten = [&] { return Flatten(folder, shape, Content::Load(path), arguments, depth + 1); };
    // Arguments change the result, so only calls without them use the shared map.
    if (!arguments.Members().empty()) return flatten();
    // The shape belongs to the key, as the same file merges differently as a record and as an
    // object.
    const std::pair key(FoldedPath(path), shape);
    {
        const std::scoped_lock lock(g_plainResults);
        if (const auto known = plainResults->find(key); known != plainResults->end()) return known->second;
    }
    // Outside the lock, since what it extends comes here again; where two threads resolved it, the first one kept.
    Data flat = flatten();
    const std::scoped_lock lock(g_plainResults);
    return plainResults->try_emplace(key, std::move(flat)).first->second;
}

/// Arguments that `data` does not declare go on to the file that it extends.
Data Flatten(std::string_view folder, Shape shape, Data data, const Data& arguments, int depth) {
    const Data declared = data["params"];
    Data passedOn = Data::MakeMap({}, data);
    for (const auto& [name, value] : arguments.Members()) {
        if (!declared.Has(name)) passedOn = passedOn.With(name, value);
    }
    if (declared) {
        Data values;
        for (const auto& [name, fallback] : declared.Members()) {
            // Defaults may use parameters declared before them: with `size: 2` and `half: $size`,
            // `half` is 2 too unless it is given.
            values = values.With(name, arguments.Has(name) ? arguments[name] : Substitute(fallback, values));
        }
        data = Substitute(data.Without({"params"}), values);
    }

    Data base;
    if (const Data& name = data["extends"]) {
        // `with` has already had this file's parameters filled in, so it can hand them on.
        base = FlattenFile(folder, shape, name, Data::Merge(data["with"], passedOn), depth);
    } else if (data["with"]) {
        data["with"].Fail("'with' needs an 'extends' beside it");
    } else if (!passedOn.Members().empty()) {
        // Nothing further up could declare these arguments, so the first of them is reported.
        std::vector<std::string_view> known;
        for (const Data::Member& parameter : declared.Members()) known.push_back(parameter.key);
        passedOn.Members()[0].value.FailUnknown("parameter", passedOn.Members()[0].key, known);
    }
    if (shape == Shape::Record) return Data::Merge(base, data.Without({"extends", "with"}));

    if (data["children"]) {
        std::vector<Data::Member> children = data["children"].Members();
        for (auto& [key, child] : children) {
            // Children get no arguments; the parameters they use were filled in above. A removal
            // is a mark for the merge, not an object.
            if (!IsRemoval(child)) child = Flatten("resources", shape, child, {}, depth);
        }
        data = data.With("children", Data::MakeMap(std::move(children), data["children"]));
    }
    // `extends` stays in the result, unlike in a record, since `MergeChild` looks for it. The
    // base's name is not inherited.
    return MergeObjects(base.Without({"name"}), data.Without({"with"}));
}

}  // namespace

Data ExtendObject(std::string_view folder, const Data& object) { return Flatten(folder, Shape::Object, object, {}, 0); }

Data Content::Extend(std::string_view folder, const Data& data) { return Flatten(folder, Shape::Record, data, {}, 0); }

Data Content::LoadExtended(std::string_view folder, std::string_view name) {
    const Data file = Load(std::string(folder) + "/" + std::string(name) + ".yaml");
    // A missing file gives null here, where `FlattenFile` would fail.
    return file ? FlattenFile(folder, Shape::Record, Data::MakeScalar(std::string(name), Data::Style::Plain, file), {},
                              0)
                : file;
}

}  // namespace engine
