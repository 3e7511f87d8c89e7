#pragma once

#include <memory>

#include "engine/core/Type.h"

namespace engine {

namespace synth {
struct Recipe;
}

/// A sound effect or a piece of music. The recipe `name` of any file in content/sounds/ loads as "Sounds/name", as in
/// `Resources::Load<AudioClip>("Sounds/sfx_button")`. Loading only reads the recipe: the sound is synthesised in the
/// background when a device first has to play it.
class AudioClip : public Asset {
public:
    explicit AudioClip(std::shared_ptr<const synth::Recipe> recipe);

    /// Seconds.
    float Length() const;
    /// Whether it was made to be played as a loop.
    bool IsLoop() const;
    const std::shared_ptr<const synth::Recipe>& GetRecipe() const { return m_recipe; }

    /// The paths of all clips.
    static std::vector<std::string> AllPaths();

private:
    std::shared_ptr<const synth::Recipe> m_recipe;

    REGISTERED(AudioClip, Asset);
};

}  // namespace engine
