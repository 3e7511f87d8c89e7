#pragma once

#include <map>
#include <optional>

#include "engine/audio/synth/Recipe.h"
#include "engine/resources/Data.h"

namespace engine::synth {

/// Named sound recipes and instruments, which may build on each other. See docs/content/sounds.md.
class RecipeBook {
public:
    /// Takes the entries of one file. A name may be used once in the whole book, whatever its case.
    void Add(const Data& file);

    /// The names of the recipes, without the instruments.
    std::vector<std::string> Names() const;
    /// The name as the book spells it; nothing when there is no such recipe.
    std::optional<std::string> Find(std::string_view name) const;
    /// Throws `ContentError` for a faulty recipe.
    Recipe Read(std::string_view name) const;

private:
    Recipe ReadRecipe(const Data& data, int depth) const;
    Recipe ReadMember(const Data& member, int depth) const;
    void ReadLayer(const Data& layer, const Data& recipeData, Recipe& recipe, int depth) const;
    const Data& Entry(const Data& name, bool isInstrument) const;

    std::map<std::string, Data::Member> m_entries;  // by lower-case name
};

}  // namespace engine::synth
