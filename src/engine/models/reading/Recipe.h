#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/models/geometry/Noise.h"
#include "engine/resources/Data.h"

namespace engine::models {

/// A value in a model file, together with the parameters that it may name. `$name` stands for a parameter of any kind,
/// `{pick: N, of: [...]}` for one of several values, and a number may be a formula. Reading a value of the wrong kind
/// fails with its file and line.
class Recipe {
public:
    /// `source` is a path below `folder`, or a map. Its `extends` chain is merged in and `with` is applied.
    static Recipe Open(const Data& source, std::string_view folder = "models");

    explicit operator bool() const { return static_cast<bool>(m_data); }
    bool IsList() const { return m_data.IsList(); }
    const Data& Raw() const { return m_data; }

    /// A member, which may be absent. The key counts as known from now on.
    Recipe operator[](std::string_view key) const;
    /// A member whose name is the author's own.
    Recipe Member(std::string_view name) const { return Nested(m_data[name]); }
    Recipe Required(std::string_view key) const;
    /// Fails on a member that nobody asked for, which is most likely misspelt. `others` are read elsewhere.
    void RejectUnknownKeys(std::vector<std::string_view> others = {}) const;

    /// A list's items; any other value counts as a list of one.
    std::vector<Recipe> Items() const;
    /// A map's members, without those that are null or whose `if` is zero.
    std::vector<std::pair<std::string, Recipe>> Entries() const;
    /// False when the map has an `if` that is zero.
    bool IsWanted() const;

    std::string Text(std::string_view fallback = "") const;
    float Number(float fallback = 0) const;
    float Positive(float fallback) const;
    int Count(int fallback, int least, int most) const;
    bool Flag(bool fallback = false) const { return Number(fallback) != 0; }
    /// A list of `least` to `most` numbers.
    std::vector<float> Numbers(size_t least, size_t most) const;
    /// One number stands for all the components, and z may be left out.
    Vector2 Pair(const Vector2& fallback = Vector2(0)) const;
    Vector3 Triple(const Vector3& fallback = Vector3(0)) const;
    /// `"#rrggbb"`, `"#rrggbbaa"`, or a colour times a number: below 1 darkens it, and from 1 to 2 it fades to white.
    Vector4 Tint(const Vector4& fallback) const;

    /// The entry of `choices` that the text names.
    template <class T>
    const T& Choose(std::string_view kind, const std::vector<std::pair<std::string_view, T>>& choices) const {
        std::vector<std::string_view> names;
        for (const auto& [name, choice] : choices) {
            if (name == Text(choices.front().first)) return choice;
            names.push_back(name);
        }
        m_data.FailUnknown(kind, Text(), names);
    }

    /// This map merged over `base`.
    Recipe Over(const Recipe& base) const { return Nested(Data::Merge(base.m_data, m_data)); }
    /// The same value with one more parameter.
    Recipe With(std::string name, float value) const;
    /// The same value with formulas replaced by what they come to here, so that another model can use it.
    Data Settled() const;
    /// The same value with a run of chance of its own for `rand`, so that editing one part does not reshuffle the rest.
    Recipe Reseeded(std::string_view salt) const;
    uint32_t RandomSeed() const;

    [[noreturn]] void Fail(std::string_view problem) const { m_data.Fail(problem); }

    /// Notes the content files that `Open` reads on this thread while it lives, each once, in the order first read.
    /// One made while another lives notes them for both.
    class FilesRead {
    public:
        FilesRead();
        ~FilesRead();
        FilesRead(const FilesRead&) = delete;
        FilesRead& operator=(const FilesRead&) = delete;

        const std::vector<std::string>& Paths() const { return m_paths; }
        void Note(const std::string& path);

    private:
        std::vector<std::string> m_paths;
        FilesRead* m_outer;
    };

private:
    struct Scope {
        Data parameters;
        std::shared_ptr<const Scope> outer;
        std::shared_ptr<Dice> dice;
    };

    Recipe(Data data, std::shared_ptr<const Scope> scope, int depth = 0);
    Data Parameter(std::string_view name) const;
    Recipe Nested(Data data) const { return {std::move(data), m_scope, m_depth + 1}; }

    Data m_data;
    std::shared_ptr<const Scope> m_scope;
    int m_depth = 0;  // of parameters within parameters, to catch one that names itself
    mutable std::vector<std::string_view> m_knownKeys;
};

}  // namespace engine::models
