/*
 * Reads the tracks and events of a clip from content data. A track names one property, whose keys
 * are read in order; each pair of neighbours goes through `AddSpan`, which bakes eases and wide
 * turns into extra keys. Values stay as written until `AddKey`, which packs rotations into
 * quaternions.
 */
#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/PoseBlender.h"
#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "engine/tween/Ease.h"

namespace engine {
namespace {

constexpr float kEasedKeysPerSecond = 60;
// Quaternions blend the short way round, so neighbouring keys must stay well below half a turn
// apart for a wide turn to keep its direction.
constexpr float kDegreesPerKey = 15;
// Limits the size of a track. Eased spans keep their full rate up to 10 seconds, and linear turns
// their 15 degrees per key up to 9000 degrees; beyond that the keys lie further apart.
constexpr int kMostKeysPerSpan = 600;

struct PropertyName {
    std::string_view name;
    AnimatedProperty property;
};

constexpr PropertyName kProperties[] = {
    {"position", AnimatedProperty::Position},
    {"rotation", AnimatedProperty::Rotation},
    {"scale", AnimatedProperty::Scale},
    {"active", AnimatedProperty::Active},
    {"alpha", AnimatedProperty::Alpha},
    {"color", AnimatedProperty::Color},
    {"anchoredPosition", AnimatedProperty::AnchoredPosition},
    {"size", AnimatedProperty::Size},
};

/// Rotations stay Euler angles until they are keyed, so that a key may lie whole turns from the one before.
Vector4 ReadValue(const Data& data, AnimatedProperty property) {
    // Single numbers fill all four components. A rotation given as one number turns about z only,
    // while a list gives all three angles.
    switch (property) {
        case AnimatedProperty::Active: return Vector4(data.Bool() ? 1 : 0);
        case AnimatedProperty::Alpha: return Vector4(data.Float());
        case AnimatedProperty::Color: return Read<Color>(data).ToVector4();
        case AnimatedProperty::Rotation:
            if (data.IsScalar()) return {0, 0, data.Float(), 0};
            [[fallthrough]];
        default: return {Read<Vector3>(data), 0};
    }
}

void AddKey(AnimationTrack& track, float time, Vector4 value) {
    const bool isRotation = track.property == AnimatedProperty::Rotation;
    track.AddKey(time, isRotation ? Packed(Euler(Vector3(value))) : value);
}

/// Playback only interpolates linearly, so eases and wide turns become several keys.
void AddSpan(AnimationTrack& track, const AnimationKey& from, const AnimationKey& to, Ease ease) {
    // An eased span of 0.5 seconds asks for 30 keys. A linear turn from 0 to 720 degrees asks for
    // 720 / 15 = 48, where two quaternion keys alone would be equal and show no motion.
    float keys = ease == Ease::Linear ? 1 : (to.time - from.time) * kEasedKeysPerSecond;
    if (track.property == AnimatedProperty::Rotation) {
        keys = std::max(keys, Magnitude(Vector3(to.value - from.value)) / kDegreesPerKey);
    }
    // `Active` has nothing between on and off, so it gets just the end key. A span of no duration
    // still gets one.
    const int count = track.property == AnimatedProperty::Active ? 1 : Clamp(CeilToInt(keys), 1, kMostKeysPerSpan);
    // Starts at 1 because the span before has already added the key at `from`.
    for (int i = 1; i < count; ++i) {
        const float part = static_cast<float>(i) / count;
        AddKey(track, Lerp(from.time, to.time, part), from.value + (to.value - from.value) * Eased(ease, part));
    }
    // Added as written and not through the ease, so the key's value is met exactly.
    AddKey(track, to.time, to.value);
}

void ReadKeys(const Data& data, AnimationTrack& track) {
    std::optional<AnimationKey> previous;
    for (const Data& item : data.Items()) {
        const std::vector<Data>& parts = item.Items();
        if (parts.size() != 2 && parts.size() != 3) item.Fail("a key is [time, value] or [time, value, ease]");
        const AnimationKey key{parts[0].Float(), ReadValue(parts[1], track.property)};
        // Written as a negated comparison so that a time that is not a number fails too. Equal
        // times pass.
        if (!(key.time >= (previous ? previous->time : 0))) item.Fail("keys go in order of time, from 0 on");
        // The ease belongs to the span that ends at this key. The first key spans from itself and
        // so adds a single key, whatever its ease.
        AddSpan(track, previous.value_or(key), key, parts.size() == 3 ? Read<Ease>(parts[2]) : Ease::Linear);
        previous = key;
    }
    if (!previous) data.Fail("a track needs a key");
}

}  // namespace

void ReadData(const Data& data, AnimationTrack& track) {
    std::vector<std::string_view> allowed{"target", "relative"};
    for (const PropertyName& entry : kProperties) allowed.push_back(entry.name);
    data.AllowOnly(allowed);
    const auto isNamed = [&](const PropertyName& entry) { return data.Has(entry.name); };
    if (std::ranges::count_if(kProperties, isNamed) != 1) data.Fail("a track drives exactly one property");
    // The count above makes sure that this finds an entry.
    const PropertyName& named = *std::ranges::find_if(kProperties, isNamed);
    // Replaces the whole track, dropping older keys, and sets the property, which `ReadKeys` needs
    // to interpret the values.
    track = {ReadOr<std::string>(data["target"], ""), named.property, ReadOr(data["relative"], false), {}};
    ReadKeys(data.Required(named.name), track);
    track.ForgetEvenTimes();
}

void ReadData(const Data& data, AnimationEvent& event) {
    const std::vector<Data>& parts = data.Items();
    if (parts.size() != 2 && parts.size() != 3) data.Fail("an event is [time, message] or [time, message, integer]");
    // Without a third part the integer stays empty, and the message is later sent without an
    // argument.
    event = {parts[0].Float(), parts[1].Text(), std::nullopt};
    if (parts.size() == 3) event.intParameter = parts[2].Int();
}

}  // namespace engine
