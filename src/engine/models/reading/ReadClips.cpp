/*
 * Turns clip recipes into animation clips by sampling them at even steps. WithLikeness first lays
 * a clip over the one it resembles, then ReadClip reads its settings and hands moves and poses to
 * a ClipSampler. The sampler adds up one row of offsets per bone in `m_offsets`, and WriteTracks
 * turns the sums into tracks, so it must run after the last move and pose. Times are shares of the
 * clip from 0 to 1 until tracks and events multiply them by the clip's length.
 */
#include "engine/models/reading/ReadClips.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine::models {
namespace {

constexpr int kUsualSamples = 24, kMaxSamples = 480;

/// What a move adds to one bone.
struct Offset {
    Vector3 turn{0}, move{0}, grow{0};

    void Add(const Offset& other, float amount) {
        turn += other.turn * amount;
        move += other.move * amount;
        grow += other.grow * amount;
    }
    // Reflects through the plane z = 0. A reflection flips the position along z but reverses the
    // turns about x and y, while a turn about z stays as it is.
    Offset Mirrored() const { return {turn * Vector3(-1, -1, 1), move * Vector3(1, 1, -1), grow}; }
};

/// How much of a move is applied at each share of the clip's length.
using Signal = std::function<float(float)>;

/// Eases from key to key; each is (time, value).
float Ease(const std::vector<Vector2>& keys, float time) {
    // Finds the first key later than `time`; outside the keys the nearest value is held. There
    // must be at least one key, or the next line would read past the end. Between (0, 0) and (0.5,
    // 1), time 0.25 gives 0.5.
    const auto next = std::ranges::upper_bound(keys, time, {}, [](const Vector2& key) { return key.x; });
    if (next == keys.begin()) return next->y;
    if (next == keys.end()) return keys.back().y;
    return glm::mix(next[-1].y, next->y, glm::smoothstep(next[-1].x, next->x, time));
}

/// Gathers the moves and poses of one clip, and sums them for each bone at each sample.
class ClipSampler {
public:
    ClipSampler(const Blueprint& blueprint, int samples, bool loops)
        : m_blueprint(blueprint), m_samples(samples), m_loops(loops) {}

    void AddMove(const Recipe& move) {
        const Offset offset = ReadOffset(move);
        const Signal signal = ReadSignal(move);
        const float lag = move["lag"].Number(), gain = move["gain"].Number(1), phase = move["phase"].Number();
        const bool alternates = move["alternate"].Flag(), mirrors = move["mirror"].Flag() || alternates;
        // Along the list of bones each one gets the last amount times `gain` and starts `lag`
        // later. With gain 0.5 and lag 0.1 the third bone moves by 0.25 and runs 0.2 behind the
        // first. A positive phase is a negative delay, so it starts the wave further on.
        float amount = 1, delay = -phase;
        for (const Recipe& name : move.Required("bone").Items()) {
            const int bone = m_blueprint.skeleton.Find(name);
            // Add samples the signal before it returns, so capturing `amount` and `delay` by
            // reference is fine although both change below.
            Add(bone, offset, [&](float time) { return amount * signal(Wrapped(time - delay)); });
            if (mirrors) {
                // Half a wave, as a share of the clip: with 2 cycles the twin runs 0.25 behind.
                // Alternating needs a `cycles` above zero, or none at all, which counts as 1 here.
                const float twinDelay = delay + (alternates ? 0.5f / move["cycles"].Positive(1) : 0);
                Add(m_blueprint.skeleton.Twin(bone), offset.Mirrored(),
                    [&](float time) { return amount * signal(Wrapped(time - twinDelay)); });
            }
            amount *= gain;
            delay += lag;
        }
        // A key becomes known by being read, so this has to follow the last read of the move.
        move.RejectUnknownKeys();
    }

    /// Each pose is fully struck at its own time, and gone at the times of the poses next to it.
    void AddPoses(const Recipe& poses) {
        const std::vector<Recipe> list = poses.Items();
        std::vector<Vector2> keys;
        // The times of all poses are gathered first, at value 0, because easing one pose needs the
        // times of both its neighbours.
        for (const Recipe& pose : list) AddKey(keys, {pose.Required("time").Number(), 0}, pose);
        for (size_t i = 0; i < list.size(); ++i) {
            // Only the current pose's key stands at 1 while its bones are sampled. With poses at
            // 0, 0.5 and 1, time 0.25 gives the first two 0.5 each, so neighbours blend with
            // shares that sum to 1. Before the first pose and after the last, that pose is held.
            keys[i].y = 1;
            for (const auto& [name, value] : list[i].Entries()) {
                if (name == "time") continue;
                // A plain list is short for a turn alone; a map may give turn, move and grow.
                const Offset offset = value.IsList() ? Offset{.turn = value.Triple()} : ReadOffset(value);
                if (!value.IsList()) value.RejectUnknownKeys();
                const Signal signal = [&](float time) { return Ease(keys, time); };
                const bool bothSides = name.ends_with("LR");
                // Drops only the final R, so `ArmLR` finds `ArmL`, and its twin gets the mirrored
                // offset.
                const int bone = m_blueprint.skeleton.Find(bothSides ? name.substr(0, name.size() - 1) : name, value);
                Add(bone, offset, signal);
                if (bothSides) Add(m_blueprint.skeleton.Twin(bone), offset.Mirrored(), signal);
            }
            // Back to 0, or this pose would leak into the curve of the next.
            keys[i].y = 0;
        }
    }

    void WriteTracks(AnimationClip& clip) const {
        for (const auto& [bone, offsets] : m_offsets) {
            auto write = [&](Vector3 Offset::* channel, AnimatedProperty property, auto toValue) {
                // A channel that stays at zero in every sample gets no track, which leaves that
                // property of the bone unanimated by this clip.
                if (std::ranges::all_of(offsets, [&](const Offset& offset) { return offset.*channel == kZero3; }))
                    return;
                AnimationTrack& track = clip.AddTrack(m_blueprint.skeleton.Bones()[bone].name, property, true);
                track.values.reserve(m_samples + 1);  // a clip is kept as long as its model: none to spare
                track.times.reserve(m_samples + 1);
                // Includes both ends: 24 samples make 25 keys, the last of them at the full
                // length.
                for (int i = 0; i <= m_samples; ++i)
                    track.AddKey(clip.length * i / m_samples, toValue(offsets[i].*channel));
                track.ForgetEvenTimes();
            };
            write(&Offset::turn, AnimatedProperty::Rotation, [](const Vector3& turn) { return Euler(turn); });
            // Moves are written in the recipe's units, while the blueprint's skeleton is already
            // at its final scale.
            write(&Offset::move, AnimatedProperty::Position,
                  [&](const Vector3& move) { return move * m_blueprint.scale; });
            // Growth is added to a scale of one: 0.2 makes the bone 1.2 times as large, and 0
            // leaves it alone.
            write(&Offset::grow, AnimatedProperty::Scale, [](const Vector3& grow) { return kOne3 + grow; });
        }
    }

private:
    static Offset ReadOffset(const Recipe& move) {
        return {move["turn"].Triple(), move["move"].Triple(), move["grow"].Triple()};
    }

    static void AddKey(std::vector<Vector2>& keys, const Vector2& key, const Recipe& where) {
        // Times must rise strictly. Two keys at the same time would make the smoothstep in Ease
        // divide by zero.
        if (key.x < 0 || key.x > 1 || (!keys.empty() && key.x <= keys.back().x))
            where.Fail("times must rise from 0 to 1");
        keys.push_back(key);
    }

    /// A wave of `cycles` (a ramp for a spin), times the envelope `keys`. With neither, the move is held.
    static Signal ReadSignal(const Recipe& move) {
        std::vector<Vector2> keys;
        for (const Recipe& key : move["keys"].Items()) {
            const std::vector<float> numbers = key.Numbers(2, 2);
            AddKey(keys, {numbers[0], numbers[1]}, key);
        }
        // The keys are captured by value because the signal outlives this function.
        return [keys, cycles = move["cycles"].Number(), bias = move["bias"].Number(),
                spins = move["spin"].Flag()](float time) {
            // A spin ramps from 0 to 1 over the clip and ignores `cycles` and `bias`. With no
            // cycles the carrier is a steady 1. Otherwise it is a sine: 2 cycles first peak at
            // time 0.125.
            const float carrier = spins ? time : cycles == 0 ? 1 : bias + std::sin(2 * kPi * cycles * time);
            return carrier * (keys.empty() ? 1 : Ease(keys, time));
        };
    }

    // Wraps only times outside 0 to 1, so -0.25 becomes 0.75 but 1 stays 1. If 1 wrapped to 0, the
    // last key of a spin without delay would fall back to its start.
    float Wrapped(float time) const { return m_loops && (time < 0 || time > 1) ? time - std::floor(time) : time; }

    void Add(int bone, const Offset& offset, const Signal& signal) {
        // The first offset for a bone creates its row of zeros; later ones add to that row, so
        // moves and poses on the same bone sum up.
        std::vector<Offset>& offsets = m_offsets.try_emplace(bone, m_samples + 1).first->second;
        for (int i = 0; i <= m_samples; ++i) offsets[i].Add(offset, signal(static_cast<float>(i) / m_samples));
    }

    const Blueprint& m_blueprint;
    int m_samples;
    bool m_loops;
    std::map<int, std::vector<Offset>> m_offsets;
};

/// A clip laid over the one that it is `like`.
Recipe WithLikeness(const Recipe& clips, const Recipe& clip, size_t depth = 0) {
    const Recipe like = clip["like"];
    if (!like) return clip;
    const std::string name = like.Text();
    // A chain without repeats cannot be longer than the number of clips, so a greater depth means
    // a circle. With two clips that are like each other, depth 3 fails.
    if (!clips.Raw()[name] || depth > clips.Raw().Members().size())
        like.Fail("a clip must be like another clip of the model");
    // The other clip is resolved first, so a chain of likenesses builds up from its far end.
    return clip.Over(WithLikeness(clips, clips.Member(name), depth + 1));
}

Ref<AnimationClip> ReadClip(const std::string& name, const Recipe& recipe, const Blueprint& blueprint) {
    static const std::vector<std::pair<std::string_view, WrapMode>> kWrapModes{{"loop", WrapMode::Loop},
                                                                               {"once", WrapMode::Once},
                                                                               {"pingPong", WrapMode::PingPong},
                                                                               {"hold", WrapMode::ClampForever}};
    auto clip = New<AnimationClip>();
    clip->SetName(name);
    clip->length = recipe["length"].Positive(1);
    clip->wrapMode = recipe["wrap"].Choose("wrap mode", kWrapModes);

    // The wrap mode must be set by now, as it decides whether delayed times wrap round.
    ClipSampler sampler(blueprint, recipe["samples"].Count(kUsualSamples, 1, kMaxSamples),
                        clip->wrapMode == WrapMode::Loop);
    for (const auto& [moveName, move] : recipe["moves"].Entries()) sampler.AddMove(move);
    sampler.AddPoses(recipe["poses"]);
    sampler.WriteTracks(*clip);
    clip->tracks.shrink_to_fit();

    for (const Recipe& event : recipe["events"].Items()) {
        const float time = event.Required("time").Number();
        if (time < 0 || time > 1) event.Fail("an event's time is a share of the clip, from 0 to 1");
        const Recipe value = event["value"];
        // An event without a `value` carries none, which is kept apart from a value of 0.
        clip->events.push_back({time * clip->length, event.Required("call").Text(),
                                value ? std::optional(value.Count(0, -kIntMax / 2, kIntMax / 2)) : std::nullopt});
        event.RejectUnknownKeys();
    }
    // `like` is let through by name because this function does not read it.
    recipe.RejectUnknownKeys({"like"});
    return clip;
}

}  // namespace

std::vector<Ref<AnimationClip>> ReadClips(const Recipe& clips, const Blueprint& blueprint) {
    std::vector<Ref<AnimationClip>> result;
    for (const auto& [name, clip] : clips.Entries())
        result.push_back(ReadClip(name, WithLikeness(clips, clip), blueprint));
    return result;
}

}  // namespace engine::models
