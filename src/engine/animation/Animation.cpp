/*
 * Plays clips by keeping one AnimationState for each clip name and blending the enabled ones onto
 * the bones. The Animation phase calls Advance on the listed players, which moves times and
 * weights, poses the bones through Sample, retires finished states and then sends events. Play,
 * CrossFade and Stop change states and weights, and leave the posing to Sample. States and their
 * bindings are made once, by MakeStates, when the player is enabled or a state is first asked for.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/animation/ClipEvents.h"
#include "engine/animation/PoseBlender.h"
#include "engine/core/Frame.h"
#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/scene/EnabledList.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

EnabledList<Animation> players;

void AdvanceClipPlayers() {
    players.ForEach("Animation", [](Animation& player) { player.Advance(Time::Delta()); });
}

// States that are off are left alone, so a time set on an idle clip survives another clip's start;
// Halt would rewind it.
bool Displaces(const AnimationState& played, const AnimationState& other, PlayMode mode) {
    return &other != &played && other.enabled && (mode == PlayMode::StopAll || other.layer == played.layer);
}

}  // namespace

FRAME_SYSTEM(Phase::Animation, AdvanceClipPlayers);

REGISTER(Animation) {
    FIELD_AS(m_clips, "clips");
    FIELD_AS(m_addedClips, "addedClips");
    FIELD_AS(m_defaultClip, "clip");
    FIELD(playAutomatically);
}

void Animation::OnFieldsRead() {
    // Caught on loading, because later a wrong name would only make Clip return null and Play
    // return false.
    if (!m_defaultClip.empty() && !Clip()) throw ContentError("there is no clip named '" + m_defaultClip + "'");
}

// Bones are looked up now, before anything with bones of the same names can be attached to them.
void Animation::OnEnable() {
    players.Add(*this, m_listed);
    MakeStates();
    // A clip may have been played before the component was enabled, as Play makes the states
    // itself. The default clip must not displace it.
    if (playAutomatically && !IsPlaying()) Play();
}

void Animation::OnDisable() { Stop(); }

// The blender doubles as the mark that the states exist. Where both lists hold a name, the clip in
// m_clips wins: it is added last and AddState drops the earlier state. GetClip searches m_clips
// first, so the two agree.
void Animation::MakeStates() {
    if (m_blender) return;
    m_blender = New<PoseBlender>(GetTransform());
    for (const Ref<AnimationClip>& clip : m_addedClips) AddState(clip);
    for (const Ref<AnimationClip>& clip : m_clips) AddState(clip);
}

// Replacing a clip also discards its state's time, weight and enabled flag, so a clip that was
// playing under that name stops.
void Animation::AddState(const Ref<AnimationClip>& clip) {
    std::erase_if(m_states, [&](const Ref<AnimationState>& state) { return state->Name() == clip->Name(); });
    m_states.emplace_back(New<AnimationState>(clip))->m_boundAs = m_blender->Bind(clip);
}

void Animation::AddClip(Ref<AnimationClip> clip) {
    const auto hasSameName = [&](const Ref<AnimationClip>& other) { return other->Name() == clip->Name(); };
    std::erase_if(m_clips, hasSameName);
    std::erase_if(m_addedClips, hasSameName);
    m_addedClips.push_back(clip);
    // Before the blender exists the clip just waits in the list, and MakeStates binds it later.
    if (m_blender) AddState(clip);
}

Ref<AnimationClip> Animation::GetClip(std::string_view name) const {
    for (const auto* clips : {&m_clips, &m_addedClips}) {
        for (const Ref<AnimationClip>& clip : *clips) {
            if (clip->Name() == name) return clip;
        }
    }
    return nullptr;
}

Ref<AnimationClip> Animation::Clip() const {
    if (!m_defaultClip.empty()) return GetClip(m_defaultClip);
    // With no default name the added clips come first, the reverse of the order in GetClip.
    if (!m_addedClips.empty()) return m_addedClips.front();
    return m_clips.empty() ? nullptr : m_clips.front();
}

void Animation::SetClip(Ref<AnimationClip> clip) {
    m_defaultClip = clip ? clip->Name() : "";
    if (clip && GetClip(m_defaultClip) != clip) AddClip(clip);
}

AnimationState* Animation::FindState(std::string_view name) const {
    const auto found = std::ranges::find_if(m_states, [&](const auto& state) { return state->Name() == name; });
    return found == m_states.end() ? nullptr : found->Get();
}

Ref<AnimationState> Animation::State(std::string_view name) {
    MakeStates();
    return FindState(name);
}

const std::vector<Ref<AnimationState>>& Animation::States() {
    MakeStates();
    return m_states;
}

bool Animation::Play() {
    const Ref<AnimationClip> clip = Clip();
    return clip && Play(clip->Name());
}

bool Animation::Play(std::string_view name, PlayMode mode) {
    const Ref<AnimationState> played = State(name);
    if (!played) return false;
    for (const Ref<AnimationState>& other : m_states) {
        if (Displaces(*played, *other, mode)) other->Halt();
    }
    // Begin zeroes the weight of a state that was off, so the full weight has to be set after it.
    // SetWeight also ends a fade that was still running on the clip.
    played->Begin();
    played->SetWeight(1);
    m_heldWeight = 0;
    return true;
}

bool Animation::CrossFade(std::string_view name, float seconds, PlayMode mode) {
    const Ref<AnimationState> played = State(name);
    // FadeTo divides by the seconds, so a fade without duration becomes a plain Play, which also
    // returns false for an unknown name.
    if (!played || seconds <= 0) return Play(name, mode);
    float weightInPlay = 0;
    for (const Ref<AnimationState>& other : m_states) {
        if (other->enabled) weightInPlay += other->Weight();
        if (Displaces(*played, *other, mode)) other->FadeTo(0, seconds);
    }
    // Whatever the playing clips lack of a full weight goes to the held pose. With one clip at
    // 0.25 and a fade of 0.5 seconds, the held pose starts at 0.75 and loses 1.5 a second, so it
    // is gone when the fade ends. A clip already on its way to 1 is excepted, so calling this
    // every frame does not hold the pose anew.
    if (weightInPlay < 1 && !(played->enabled && played->m_targetWeight == 1)) {
        m_blender->Hold();
        m_heldWeight = 1 - weightInPlay;
        m_heldFadeSpeed = m_heldWeight / seconds;
    }
    played->Begin();
    played->FadeTo(1, seconds);
    return true;
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = FindState(name)) state->Halt();
}

void Animation::Stop() {
    for (const Ref<AnimationState>& state : m_states) state->Halt();
    m_heldWeight = 0;
}

void Animation::Rewind() {
    for (const Ref<AnimationState>& state : m_states) state->time = 0;
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = FindState(name);
    return state && state->enabled;
}

bool Animation::IsPlaying() const {
    return std::ranges::any_of(m_states, [](const Ref<AnimationState>& state) { return state->enabled; });
}

void Animation::Sample() {
    static std::vector<const AnimationState*> shown;  // by layer; not used once Apply can run hooks
    shown.clear();
    for (const Ref<AnimationState>& state : m_states) {
        if (!state->enabled || state->Weight() <= 0) continue;
        // Inserting after equal layers keeps states of one layer in the order of m_states, and
        // puts the lowest layer in front.
        shown.insert(std::ranges::upper_bound(shown, state->layer, {}, &AnimationState::layer), state.Get());
    }
    if (shown.empty()) return;

    const int baseLayer = shown.front()->layer;
    float baseWeight = 0;
    for (const AnimationState* state : shown) baseWeight += state->layer == baseLayer ? state->Weight() : 0;
    for (const AnimationState* state : shown) {
        const float time = state->Clip()->WrapTime(state->time, state->wrapMode);
        if (state->layer == baseLayer) {
            // Base weights are scaled to add up to 1: 0.3 and 0.1 become 0.75 and 0.25. The sum is
            // above 0, since states without weight were skipped. A lone clip at 0.25 counts as 1,
            // so only the held weight can soften a fade from no clip.
            m_blender->Mix(state->m_boundAs, time, state->Weight() / baseWeight);
        } else {
            m_blender->Overlay(state->m_boundAs, time, Clamp01(state->Weight()));
        }
    }
    m_blender->Apply(m_heldWeight);
}

// The order matters. Sampling before Retire lets a clip that has just run out show its last pose
// before it is switched off. Events go out last because their receivers may play, stop or add
// clips, and adding one changes m_states, which the loops above walk.
void Animation::Advance(float deltaTime) {
    DueEvents events;
    for (const Ref<AnimationState>& state : m_states) {
        if (state->enabled) state->Advance(deltaTime, events);
    }
    m_heldWeight = std::max(m_heldWeight - m_heldFadeSpeed * deltaTime, 0.0f);
    Sample();
    for (const Ref<AnimationState>& state : m_states) {
        if (state->enabled) state->Retire();
    }
    events.SendTo(*this);
}

}  // namespace engine
