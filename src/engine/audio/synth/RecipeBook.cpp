/*
 * Turns the entries of data files into recipes ready to render. Add() collects the entries, and
 * Read() looks one up and follows the families and instruments that it builds on, with ReadRecipe,
 * ReadMember and ReadLayer calling one another down to the single notes. Each level changes the
 * pitch, times and gains of what it took from the level below. Read() therefore settles the
 * length, the drones and the seed at the end, when the notes no longer move.
 */
#include "engine/audio/synth/RecipeBook.h"

#include <algorithm>

#include "engine/audio/synth/RecipeValues.h"
#include "engine/audio/synth/Sequencer.h"
#include "engine/core/Fields.h"
#include "engine/core/Text.h"

namespace engine::synth {
namespace {

constexpr int kDeepestFamily = 6;
constexpr float kReverbTail = 0.4f;
constexpr float kEchoesHeard = 4;
constexpr float kNoiseSeam = 0.25f;
constexpr float kToneSeam = 0.01f;
constexpr float kTimeScatter = 0.35f;  // of the time between repeats

// Having a 'voice' is all that marks an instrument; any other entry counts as a sound, which can
// also serve as a family.
bool IsInstrument(const Data& entry) { return entry.IsMap() && entry.Has("voice"); }

void Transform(Recipe& recipe, float pitch, float stretch) {
    recipe.length *= stretch;
    for (auto& [voice, notes, isDrone] : recipe.layers) {
        voice.attack *= stretch;
        voice.release *= stretch;
        if (recipe.loop) {  // a loop must keep a whole number of wobbles
            // At 2 hertz, a loop of 4 s holds 8 wobbles; stretched by 2 it still holds 8, at 1
            // hertz over 8 s.
            voice.tremolo.rate /= stretch;
            voice.vibrato.rate /= stretch;
        }
        for (Note& note : notes)
            note = {note.start * stretch, note.length * stretch, note.pitchFactor * pitch, note.gain};
    }
}

std::vector<Note> ReadRepeats(const Data& layer, float length) {
    const int count = static_cast<int>(Number(layer["repeat"], 1, {1, 500}));
    // Without 'every', each repeat begins where the one before it ends.
    const float every = Number(layer["every"], length, kTimeLimits);
    const float rise = Number(layer["rise"], 0, {-12, 12});
    const float fade = Number(layer["fade"], 1, {0, 1});
    const float scatter = Number(layer["scatter"], 0, {0, 24});
    // Seeded by the count alone, so a layer is scattered in the same way whenever it is read.
    Noise chance(count);
    std::vector<Note> notes;
    for (int i = 0; i < count; ++i) {
        // The first note never slips, so the layer begins on time.
        const float slip = scatter > 0 && i > 0 ? chance.Next() * kTimeScatter : 0;
        // With a rise of 2 and a fade of 0.5, the fourth note (i = 3) is 6 semitones up at a gain
        // of 0.125. The clamp keeps long rows within four octaves of the voice's pitch.
        const float semitones = Clamp(rise * i + scatter * chance.Next(), -48, 48);
        notes.push_back({(i + slip) * every, length, Semitones(semitones), std::pow(fade, static_cast<float>(i))});
    }
    return notes;
}

Layer ReadVoicedLayer(const Data& data, const Score& score, bool loops) {
    Layer layer{ReadVoice(data), {}, false};
    const float length = Number(data["length"], 0, kDurationLimits);
    if (data["notes"]) {
        layer.notes = Sequence(data, score, layer.voice.pitch.front());
        const float ring = Number(data["ring"], 0, kTimeLimits);
        // A 'length' replaces that of every note; 'ring' only lengthens notes that keep their own.
        for (Note& note : layer.notes) note.length = length > 0 ? length : note.length + ring;
    } else {
        if (length == 0 && !loops) data.Fail("a layer needs 'length' or 'notes', unless it is the drone of a loop");
        layer.notes = ReadRepeats(data, length);
        // The length of 0 is a placeholder, which FitDrone replaces once the loop's final length
        // is known.
        layer.isDrone = length == 0;
    }
    return layer;
}

/// A drone overlaps its own start a little, and a steady tone is tuned to a whole number of cycles, to hide the seam.
void FitDrone(Layer& layer, float loopLength) {
    const float seam = IsNoise(layer.voice.wave) ? kNoiseSeam : kToneSeam;
    layer.voice.attack = layer.voice.release = seam;
    for (Note& note : layer.notes) {
        note.length = loopLength + seam;
        const float cycles = layer.voice.pitch.front() * note.pitchFactor * loopLength;
        // A tone of 100.3 hertz in a loop of 1 s is lowered to 100 hertz. At least one cycle is
        // kept, since rounding down to none would make the pitch 0. Only the first value of a
        // pitch sweep is considered.
        note.pitchFactor *= std::max(std::round(cycles), 1.0f) / cycles;
    }
}

float EndOf(const Recipe& recipe) {
    float end = 0;
    for (const Layer& layer : recipe.layers) {
        for (const Note& note : layer.notes) end = std::max(end, note.start + note.length);
    }
    return end;
}

// The present values serve as defaults, so a member keeps its family's finish wherever it says
// nothing itself.
void ReadFinish(const Data& data, Recipe& recipe) {
    recipe.level = Number(data["level"], recipe.level, {0.01f, 3});
    recipe.muffle = Number(data["muffle"], recipe.muffle, kFrequencyLimits);
    recipe.reverb = Number(data["reverb"], recipe.reverb, {0, 1});
    recipe.everywhere = ReadOr(data["everywhere"], recipe.everywhere);
    if (const Data& echo = data["echo"]) {
        recipe.echoDelay = Number(echo.Items(2)[0], 0, {0.001f, 2});
        recipe.echoFeedback = Number(echo.Items(2)[1], 0, {0, 0.9f});
    }
}

void ReadLoop(const Data& data, Recipe& recipe) {
    const Data& loop = data["loop"];
    // A member without 'loop' keeps the loop of its family, already stretched.
    if (!loop) return;
    recipe.loop = true;
    recipe.length = loop.Text() == "true" ? Score::Read(data).Length() : Number(loop, 0, {0.1f, kLongestSound});
    if (recipe.length == 0) loop.Fail("a loop needs its length in seconds, or 'chords'");
}

}  // namespace

void RecipeBook::Add(const Data& file) {
    for (const Data::Member& member : file.Members()) {
        // Keys are lower-case, so "Click" and "click" clash even across files; the entry keeps the
        // spelling of its file.
        const auto [entry, isNew] = m_entries.try_emplace(Text::ToLower(member.key), member);
        if (!isNew) member.value.Fail("'" + member.key + "' is also at " + entry->second.value.Where());
    }
}

std::vector<std::string> RecipeBook::Names() const {
    std::vector<std::string> names;
    for (const auto& [key, entry] : m_entries) {
        if (!IsInstrument(entry.value)) names.push_back(entry.key);
    }
    return names;
}

std::optional<std::string> RecipeBook::Find(std::string_view name) const {
    const auto found = m_entries.find(Text::ToLower(name));
    if (found == m_entries.end() || IsInstrument(found->second.value)) return std::nullopt;
    return found->second.key;
}

const Data& RecipeBook::Entry(const Data& name, bool isInstrument) const {
    const auto found = m_entries.find(Text::ToLower(name.Text()));
    // An entry of the wrong kind is treated as unknown, so an instrument can't be used as a
    // family, nor a family as an instrument.
    if (found != m_entries.end() && IsInstrument(found->second.value) == isInstrument) return found->second.value;
    std::vector<std::string_view> known;
    for (const auto& [key, entry] : m_entries) {
        if (IsInstrument(entry.value) == isInstrument) known.push_back(entry.key);
    }
    // Nothing is returned after this call, so FailUnknown must not come back.
    name.FailUnknown(isInstrument ? "instrument" : "family", name.Text(), known);
}

Recipe RecipeBook::Read(std::string_view name) const {
    const Data& data = Entry(Data::MakeScalar(std::string(name)), false);
    Recipe recipe = ReadRecipe(data, 0);
    const float end = EndOf(recipe);
    // Notes ending at 1 s, with reverb and an echo delay of 0.2 s, give 1 + 0.4 + 4 * 0.2 = 2.2 s.
    // A loop keeps its own length.
    if (!recipe.loop) recipe.length = end + (recipe.reverb > 0 ? kReverbTail : 0) + recipe.echoDelay * kEchoesHeard;
    // Both are checked, as the notes of a loop may end after the loop does.
    if (std::max(end, recipe.length) > kLongestSound) data.Fail("the sound is too long");
    if (recipe.length == 0) data.Fail("the sound has no notes");
    for (Layer& layer : recipe.layers) {
        if (layer.isDrone) FitDrone(layer, recipe.length);
    }
    // The noise depends on the name, so a sound is the same on every read, while members of one
    // family can differ. From a seed of 1, the letter 'a' (97) gives 31 + 97 = 128.
    for (char letter : name) recipe.seed = recipe.seed * 31 + letter;
    return recipe;
}

Recipe RecipeBook::ReadRecipe(const Data& data, int depth) const {
    Recipe recipe;
    if (data["family"]) {
        data.AllowOnly({"family", "pitch", "stretch", "vowels", "notes", "loop", "level", "muffle", "reverb", "echo",
                        "everywhere"});
        recipe = ReadMember(data, depth);
        ReadLoop(data, recipe);
    } else {
        data.AllowOnly({"layers", "tempo", "chords", "loop", "level", "muffle", "reverb", "echo", "everywhere"});
        // This comes before the layers, because ReadLayer needs to know whether drones and looped
        // members are allowed.
        ReadLoop(data, recipe);
        for (const Data& layer : data.Required("layers").Items()) ReadLayer(layer, data, recipe, depth);
    }
    ReadFinish(data, recipe);
    return recipe;
}

// A member's `notes` and `vowels` replace those of every layer of its family that has any.
Recipe RecipeBook::ReadMember(const Data& member, int depth) const {
    // Without this limit, a family that names itself would recurse for ever.
    if (depth >= kDeepestFamily) member.Fail("the family builds on itself, or on too many others");
    // This is a copy, so replacing its layers leaves the entry in the book as it was for other
    // members.
    Data family = Entry(member["family"], false);
    for (std::string_view key : {"notes", "vowels"}) {
        if (!member[key]) continue;
        std::vector<Data> layers = family["layers"].Items();
        if (std::ranges::none_of(layers, [&](const Data& layer) { return layer.Has(key); })) {
            member[key].Fail("no layer of the family has " + std::string(key));
        }
        for (Data& layer : layers) layer = layer.Has(key) ? layer.With(key, member[key]) : layer;
        family = family.With("layers", Data::MakeList(std::move(layers), family));
    }
    Recipe recipe = ReadRecipe(family, depth + 1);
    Transform(recipe, Number(member["pitch"], 1, kFactorLimits), Number(member["stretch"], 1, kFactorLimits));
    return recipe;
}

void RecipeBook::ReadLayer(const Data& data, const Data& recipeData, Recipe& recipe, int depth) const {
    std::vector<Layer> layers;
    if (data["family"]) {
        data.AllowOnly({"family", "pitch", "stretch", "vowels", "notes", "at", "gain"});
        Recipe member = ReadMember(data, depth);
        // A loop may contain drones, which can't be fitted without a loop's length.
        if (member.loop && !recipe.loop) data.Fail("only a loop can have a loop as a layer");
        // Only the layers are taken over: the member's own level, echo and reverb are dropped, and
        // the outer recipe finishes the whole.
        layers = std::move(member.layers);
    } else {
        const Data& instrument = data["instrument"];
        const Data merged = instrument ? Data::Merge(Entry(instrument, true)["voice"], data) : data;
        std::vector<std::string_view> keys = kVoiceKeys;
        keys.insert(keys.end(), {"instrument", "at", "gain", "repeat", "every", "rise", "fade", "scatter", "notes",
                                 "octave", "bars"});
        // The check follows the merge, so the keys that come from the instrument's voice are held
        // to the same list.
        merged.AllowOnly(keys);
        layers.push_back(ReadVoicedLayer(merged, Score::Read(recipeData), recipe.loop));
    }
    const float delay = Number(data["at"], 0, kTimeLimits);
    const float gain = Number(data["gain"], 1, kAmountLimits);
    for (Layer& layer : layers) {
        // With 'at' 1 and 'gain' 0.5, a note at 0.5 s with a gain of 0.8 moves to 1.5 s and 0.4.
        // Nested layers add up their delays and multiply their gains.
        for (Note& note : layer.notes) note = {note.start + delay, note.length, note.pitchFactor, note.gain * gain};
        recipe.layers.push_back(std::move(layer));
    }
}

}  // namespace engine::synth
