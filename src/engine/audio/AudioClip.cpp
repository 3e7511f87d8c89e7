/*
 * Turns the sound recipes in the content files into `AudioClip` assets. The first use of `Book`
 * reads all the files, and later loads, checks and path listings share that one book. A clip holds
 * its recipe and answers length and looping from it.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/synth/RecipeBook.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/resources/Content.h"
#include "engine/resources/ContentCheck.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

constexpr std::string_view kPathPrefix = "Sounds/";

const synth::RecipeBook& Book() {
    static const synth::RecipeBook book = [] {
        synth::RecipeBook all;
        for (const std::string& file : Content::List("sounds", ".yaml")) all.Add(Content::Load(file));
        return all;
    }();
    return book;
}

Ref<Asset> LoadClip(const std::string& path) {
    // The prefix matches in any case, so "sounds/x" looks up "x". Null is returned for a foreign
    // path or an unknown name.
    if (!Text::ToLower(path).starts_with(Text::ToLower(kPathPrefix))) return nullptr;
    const std::optional<std::string> name = Book().Find(path.substr(kPathPrefix.size()));
    if (!name) return nullptr;
    const auto clip = New<AudioClip>(std::make_shared<const synth::Recipe>(Book().Read(*name)));
    clip->SetName(*name);
    return clip;
}

void CheckSounds(ContentCheck& check) {
    // The outer `Try` covers reading the book, which `AllPaths` may trigger, and the inner one
    // each clip by itself.
    check.Try([&] {
        for (const std::string& path : AudioClip::AllPaths()) check.Try([&] { Resources::Load<AudioClip>(path); });
    });
}

}  // namespace

ASSET_LOADER(AudioClip, LoadClip);
CONTENT_RULE(CheckSounds);

REGISTER(AudioClip) {}

AudioClip::AudioClip(std::shared_ptr<const synth::Recipe> recipe) : m_recipe(std::move(recipe)) {}

float AudioClip::Length() const { return m_recipe->length; }

bool AudioClip::IsLoop() const { return m_recipe->loop; }

std::vector<std::string> AudioClip::AllPaths() {
    std::vector<std::string> paths = Book().Names();
    for (std::string& path : paths) path.insert(0, kPathPrefix);
    return paths;
}

}  // namespace engine
