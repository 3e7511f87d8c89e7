/*
 * Wraps raw data so that any value may be a formula, a `$parameter` or a `pick` among choices.
 * Open merges a file with those it extends and moves the `params` into a Scope; the constructor
 * then resolves references and picks, and readers such as Number and Tint work out the rest when
 * asked. Scopes form a chain, searched from the inside out, and each holds the dice for `rand`.
 * Reading can draw from those dice, so the order of reads affects the random results. Keys become
 * known as they are read, so RejectUnknownKeys belongs after the last read.
 */
#include "engine/models/reading/Recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Color.h"
#include "engine/models/reading/Formula.h"
#include "engine/resources/Content.h"

namespace engine::models {
namespace {

constexpr int kMaxExtends = 16, kMaxDepth = 64;

// The innermost recorder alive on this thread, or null if none is.
thread_local Recipe::FilesRead* t_filesRead = nullptr;

Data MergeChain(const Data& source, std::string_view folder, int depth) {
    // Any chain of more than 16 steps is taken for a circle.
    if (depth > kMaxExtends) source.Fail("this file extends itself");
    if (source.IsScalar()) {
        const std::string path = fmt::format("{}/{}.yaml", folder, source.Text());
        // Noted before loading, so a file that turns out to be missing is on the list too.
        if (t_filesRead) t_filesRead->Note(path);
        const Data file = Content::Load(path);
        if (!file) source.Fail(fmt::format("there is no file {}/{}.yaml", folder, source.Text()));
        if (!file.IsMap()) file.Fail("expected a map");
        // The depth stays the same, since opening the named file is part of the same step; only
        // `extends` adds one.
        return MergeChain(file, folder, depth);
    }
    Data merged = source.Without({"extends", "with"});
    // The base arrives fully merged, with its own `with` already applied, before this file's
    // content joins it.
    if (source["extends"]) merged = Data::Merge(MergeChain(source["extends"], folder, depth + 1), merged);

    std::vector<std::string_view> names;
    const Data declared = merged["params"];
    for (const Data::Member& parameter : declared.Members()) names.push_back(parameter.key);
    for (const auto& [name, value] : source["with"].Members()) {
        // `with` may only set parameters declared here or further down the chain, so a misspelt
        // name fails instead of being ignored.
        if (!declared.Has(name)) value.FailUnknown("parameter", name, names);
        merged = merged.With("params", merged["params"].With(name, value));
    }
    return merged;
}

// True if the whole text is one reference. Such a value is replaced as it stands and may be a list
// or a map, while `$a * 2` is left to the formula reader.
bool IsParameter(const Data& data) {
    return data.IsScalar() && data.Text().starts_with('$') &&
           std::all_of(data.Text().begin() + 1, data.Text().end(), IsNameLetter);
}

}  // namespace

// Recorders nest like a stack: each remembers the one before it and puts it back when destroyed.
// They must therefore end in reverse order, on the thread that made them.
Recipe::FilesRead::FilesRead() : m_outer(std::exchange(t_filesRead, this)) {}

Recipe::FilesRead::~FilesRead() { t_filesRead = m_outer; }

void Recipe::FilesRead::Note(const std::string& path) {
    if (std::ranges::find(m_paths, path) == m_paths.end()) m_paths.push_back(path);
    // Passed outwards, so an enclosing recorder also learns of files read within an inner one.
    if (m_outer) m_outer->Note(path);
}

Recipe Recipe::Open(const Data& source, std::string_view folder) {
    const Data merged = MergeChain(source, folder, 0);
    const Data body = merged.Without({"params"});
    // The seed may itself use parameters, so a temporary recipe with dice of seed 0 reads it. The
    // real recipe then starts with fresh dice, untouched by that reading.
    const Recipe unseeded(body, std::make_shared<Scope>(Scope{merged["params"], nullptr, std::make_shared<Dice>(0)}));
    const auto seed = static_cast<uint32_t>(unseeded["seed"].Count(0, 0, kIntMax / 2));
    return {body.Without({"seed"}),
            std::make_shared<Scope>(Scope{merged["params"], nullptr, std::make_shared<Dice>(seed)})};
}

Recipe::Recipe(Data data, std::shared_ptr<const Scope> scope, int depth)
    : m_data(std::move(data)), m_scope(std::move(scope)), m_depth(depth) {
    // Follows references that lead to further references. Each hop adds to the depth, so `$a` and
    // `$b` naming each other end in a failure, not an endless loop.
    for (; m_depth <= kMaxDepth && IsParameter(m_data); ++m_depth) m_data = Parameter(m_data.Text().substr(1));
    if (m_depth > kMaxDepth) Fail("this parameter depends on itself");
    // Comes after the references are resolved, so a parameter can hold a `pick`. Choices count
    // from 0: with three, the index must round to 0, 1 or 2. The chosen value is resolved in turn,
    // as it may be a reference or another pick.
    if (m_data.IsMap() && m_data.Has("pick")) {
        m_data.AllowOnly({"pick", "of"});
        const std::vector<Data>& choices = m_data.Required("of").Items();
        m_data = Nested(choices[Nested(m_data["pick"]).Count(0, 0, std::ssize(choices) - 1)]).m_data;
    }
}

Data Recipe::Parameter(std::string_view name) const {
    // The innermost scope wins, so a parameter added by With hides an outer one of the same name.
    for (const Scope* scope = m_scope.get(); scope; scope = scope->outer.get()) {
        if (scope->parameters.Has(name)) return scope->parameters[name];
    }
    std::vector<std::string_view> names;
    for (const Scope* scope = m_scope.get(); scope; scope = scope->outer.get()) {
        for (const Data::Member& parameter : scope->parameters.Members()) names.push_back(parameter.key);
    }
    m_data.FailUnknown("parameter", name, names);
}

// Asking for a key makes it known to RejectUnknownKeys, whether or not it is there. A missing one
// gives an empty recipe, whose readers return their fallbacks.
Recipe Recipe::operator[](std::string_view key) const {
    // A kept recipe is read again on every use.
    if (std::ranges::find(m_knownKeys, key) == m_knownKeys.end()) m_knownKeys.push_back(key);
    m_data.Members();  // fails unless this is a map
    return Nested(m_data[key]);
}

Recipe Recipe::Required(std::string_view key) const {
    Recipe member = (*this)[key];
    if (!member) Fail(fmt::format("'{}' is missing", key));
    return member;
}

void Recipe::RejectUnknownKeys(std::vector<std::string_view> others) const {
    // IsWanted looks at `if` directly in the data, which does not record it as known.
    others.push_back("if");
    others.insert(others.end(), m_knownKeys.begin(), m_knownKeys.end());
    if (m_data) m_data.AllowOnly(others);
}

std::vector<Recipe> Recipe::Items() const {
    // A single value counts as a list of one, so `bone: tail` works like `bone: [tail]`. A missing
    // one gives no items.
    if (m_data && !IsList()) return {*this};
    std::vector<Recipe> items;
    for (const Data& item : m_data.Items()) items.push_back(Nested(item));
    return items;
}

std::vector<std::pair<std::string, Recipe>> Recipe::Entries() const {
    std::vector<std::pair<std::string, Recipe>> entries;
    for (const auto& [key, value] : m_data.Members()) {
        Recipe entry = Nested(value);
        // Entries whose `if` does not hold are left out here; Items keeps them, so its callers
        // must ask IsWanted themselves.
        if (entry.IsWanted()) entries.emplace_back(key, std::move(entry));
    }
    return entries;
}

bool Recipe::IsWanted() const {
    if (!m_data.IsMap() || !m_data.Has("if")) return static_cast<bool>(m_data);
    const Recipe condition = Nested(m_data["if"]);
    // Lets `if` test whether an optional colour or list was given. Neither can be read as a
    // number, so they count as true before Flag is tried.
    const bool isColorOrList = condition && (!condition.m_data.IsScalar() || condition.Text().starts_with('#'));
    return isColorOrList || condition.Flag();
}

std::string Recipe::Text(std::string_view fallback) const { return m_data ? m_data.Text() : std::string(fallback); }

float Recipe::Number(float fallback) const {
    if (!m_data) return fallback;
    // A parameter inside the formula is worked out afresh on each use, so one that contains `rand`
    // draws again every time.
    return EvaluateFormula(m_data, *m_scope->dice,
                           [this](std::string_view name) { return Nested(Parameter(name)).Number(); });
}

float Recipe::Positive(float fallback) const {
    const float number = Number(fallback);
    if (number <= 0) Fail("this must be above zero");
    return number;
}

int Recipe::Count(int fallback, int least, int most) const {
    // In double, the rounded float and both limits are exact; large limits such as kIntMax / 2
    // have no exact float.
    const double number = std::round(Number(fallback));
    if (number < least || number > most) Fail(fmt::format("this must be from {} to {}", least, most));
    return static_cast<int>(number);
}

std::vector<float> Recipe::Numbers(size_t least, size_t most) const {
    std::vector<float> numbers;
    for (const Recipe& item : Items()) numbers.push_back(item.Number());
    if (numbers.size() < least || numbers.size() > most) {
        Fail(least == most ? fmt::format("expected {} numbers", least)
                           : fmt::format("expected {} to {} numbers", least, most));
    }
    return numbers;
}

Vector2 Recipe::Pair(const Vector2& fallback) const {
    if (!m_data) return fallback;
    const std::vector<float> numbers = Numbers(1, 2);
    // A single number serves for both: 0.3 gives (0.3, 0.3).
    return {numbers.front(), numbers.back()};
}

Vector3 Recipe::Triple(const Vector3& fallback) const {
    if (!m_data) return fallback;
    // One number fills all three components, while a list of two takes its z from the fallback.
    if (!IsList()) return Vector3(Number());
    const std::vector<float> numbers = Numbers(2, 3);
    return {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : fallback.z};
}

Vector4 Recipe::Tint(const Vector4& fallback) const {
    if (!m_data) return fallback;
    const std::string& text = m_data.Text();
    if (const size_t times = text.find('*'); times != std::string::npos) {
        auto piece = [this](std::string part) {
            return Nested(Data::MakeScalar(std::move(part), Data::Style::Plain, m_data));
        };
        // The base colour ends at the first space or `*`. Both pieces are read as recipes of their
        // own, so `$skin * $shade` works.
        const Vector4 base = piece(text.substr(0, std::min(times, text.find(' ')))).Tint(fallback);
        const float factor = std::clamp(piece(text.substr(times + 1)).Number(), 0.0f, 2.0f);
        // Up to 1 the factor darkens, and from 1 to 2 it blends towards white: a channel of 0.4
        // becomes 0.2 at 0.5 and 0.7 at 1.5. Alpha is kept.
        return {factor <= 1 ? Vector3(base) * factor : glm::mix(Vector3(base), kOne3, factor - 1), base.a};
    }
    const std::optional<Color> color = text.starts_with('#') ? Color::TryParse(text) : std::nullopt;
    if (!color) Fail(fmt::format("'{}' is not a colour", text));
    return color->ToVector4();
}

Recipe Recipe::With(std::string name, float value) const {
    const Data parameter = Data::MakeMap({{std::move(name), WriteData(value)}});
    // The new scope shares the dice, so draws carry on in the same sequence.
    return {m_data, std::make_shared<Scope>(Scope{parameter, m_scope, m_scope->dice}), m_depth};
}

Data Recipe::Settled() const {
    if (IsList()) {
        std::vector<Data> items;
        for (const Recipe& item : Items()) items.push_back(item.Settled());
        return Data::MakeList(std::move(items), m_data);
    }
    if (m_data.IsMap()) {
        std::vector<Data::Member> members;
        for (const auto& [key, value] : m_data.Members()) members.push_back({key, Nested(value).Settled()});
        return Data::MakeMap(std::move(members), m_data);
    }
    const std::string text = Text();
    // Text without parameters or randomness does not depend on the scope, so it is returned as it
    // is, even a formula like `2 * 3`.
    if (text.find('$') == std::string::npos && text.find("rand") == std::string::npos) return m_data;
    // The first piece, resolved, tells colours from numbers: if `$skin` in `$skin * 0.5` stands
    // for a text starting with `#`, the whole is a tint.
    const std::string first =
        Nested(Data::MakeScalar(text.substr(0, text.find_first_of(" *")), Data::Style::Plain, m_data)).Text();
    if (!first.starts_with('#')) return Data::MakeScalar(fmt::format("{}", Number()), Data::Style::Plain, m_data);
    const Vector4 tint = Tint({});
    return Data::MakeScalar("#" + Color(tint.r, tint.g, tint.b, tint.a).ToHex(true), Data::Style::Text, m_data);
}

Recipe Recipe::Reseeded(std::string_view salt) const {
    uint32_t seed = m_scope->dice->Seed();
    // Derives the seed from the old seed and the salt without drawing, so the outer sequence is
    // undisturbed and the same salt gives the same dice. Seed 1 with salt `a` gives 31 + 97 = 128;
    // overflow wraps round, as the type is unsigned.
    for (char letter : salt) seed = seed * 31 + static_cast<uint8_t>(letter);
    return {m_data, std::make_shared<Scope>(Scope{{}, m_scope, std::make_shared<Dice>(seed)}), m_depth};
}

// Draws from the shared dice, so each call moves the sequence on, and adding or removing one
// changes the draws that follow.
uint32_t Recipe::RandomSeed() const { return static_cast<uint32_t>(m_scope->dice->Unit() * (1 << 24)); }

}  // namespace engine::models
