/*
 * Steps each enabled animator once per frame and poses the objects below it. `Advance` binds the
 * controller through `Prepare`, enters the first state if none is entered, takes one due
 * transition, moves the playheads, poses, and only then runs exit hooks and sends clip events.
 * `m_current` is the state being shown, and `m_next` exists only while a fade runs. Indices into
 * `m_states` and `m_values` match those of the controller's `states` and `parameters`, so these
 * must be rebuilt together whenever the controller changes.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/ClipEvents.h"
#include "engine/animation/PoseBlender.h"
#include "engine/core/Frame.h"
#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/resources/ContentCheck.h"
#include "engine/scene/EnabledList.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

using Transition = AnimatorController::Transition;

EnabledList<Animator> animators;

void AdvanceAnimators() {
    animators.ForEach("Animator", [](Animator& animator) {
        animator.Advance(animator.unscaledTime ? std::min(Time::UnscaledDelta(), Time::kMaximumDelta) : Time::Delta());
    });
}

void CheckAnimators(ContentCheck& check) {
    for (const ContentCheck::Tree& tree : check.Trees()) {
        // Inactive objects count too, and the catch sits inside the loop, so one broken animator
        // does not hide the problems of the rest.
        for (const Handle<Animator>& animator : tree.root->GetComponentsInChildren<Animator>(Inactive::Include)) {
            try {
                animator->CheckClips();
            } catch (const ContentError& error) {
                check.Problem(tree.file + ": " + error.what());
            }
        }
    }
}

// Every parameter kind is stored as a float, and equality is exact. A set bool or trigger is 1 and
// a cleared one 0, so the condition `!= 0` means "is set".
bool Holds(const AnimatorController::Condition& condition, float value) {
    switch (condition.comparison) {
        case AnimatorController::Comparison::Equal: return value == condition.value;
        case AnimatorController::Comparison::NotEqual: return value != condition.value;
        case AnimatorController::Comparison::Less: return value < condition.value;
        case AnimatorController::Comparison::Greater: return value > condition.value;
    }
    return false;
}

template <class Hashed>
std::optional<int> IndexOf(const std::vector<Hashed>& all, AnimatorId id) {
    // A linear search by hash alone; when two entries share a hash, the first is found.
    const auto found = std::ranges::find(all, id.hash, &Hashed::hash);
    return found == all.end() ? std::nullopt : std::optional(static_cast<int>(found - all.begin()));
}

}  // namespace

FRAME_SYSTEM(Phase::Animation, AdvanceAnimators);
CONTENT_RULE(CheckAnimators);

REGISTER(Animator) {
    OPTIONAL_FIELD_AS(m_controller, "controller");
    FIELD(speed);
    FIELD(unscaledTime);
}

// `std::hash` promises equal results only within one run of the program, so these hashes must not
// be saved or written into content.
AnimatorId::AnimatorId(std::string_view name) : hash(static_cast<int>(std::hash<std::string_view>()(name))) {}

void Animator::OnEnable() {
    animators.Add(*this, m_listed);
    // Binding now makes the pose at the first enabling the rest pose. Later enablings find
    // `m_blender` set and keep that rest pose.
    Prepare();
}

void Animator::OnDisable() {
    if (!GetGameObject()->ActiveInHierarchy()) Restart();
}

void Animator::SetController(Ref<AnimatorController> controller) {
    // This comes first because the exit hooks are found through `m_states`, which still has to
    // belong to the old controller. The null blender then makes the next `Prepare` bind anew.
    Restart();
    m_controller = std::move(controller);
    m_blender = nullptr;
    m_states.clear();
    m_values.clear();
}

// Binds once and reports whether the animator can be used; false means that it has no controller.
// Later calls return at the first line, so any method may call it freely.
bool Animator::Prepare() {
    if (m_blender || !m_controller) return static_cast<bool>(m_blender);
    m_blender = New<PoseBlender>(GetTransform());
    m_values.assign(m_controller->parameters.size(), 0);
    for (const AnimatorController::State& state : m_controller->states) {
        // The entry is added before its clip is looked up, since a state without a clip must still
        // take up its index.
        BoundState& bound = m_states.emplace_back();
        Guarded("Animator", [&] { bound.clip = ClipOf(state); });
        if (bound.clip) bound.boundAs = m_blender->Bind(bound.clip);
        for (const TypeInfo* type : state.behaviours)
            bound.behaviours.push_back(type->Create().As<AnimatorStateBehaviour>());
        if (bound.clip && state.modelClip) {
            // `ClipOf` found the clip through this same component, so it is not null here. It is
            // stopped because its own playback would pose the same model as this animator.
            const Handle<Animation> model = GetComponentInChildren<Animation>(Inactive::Include);
            model->playAutomatically = false;
            model->Stop();
        }
    }
    return true;
}

Ref<AnimationClip> Animator::ClipOf(const AnimatorController::State& state) const {
    // When a state names both, `modelClip` wins over `clip`. A state with neither returns null
    // here, which is allowed.
    if (!state.modelClip) return state.clip;
    const Handle<Animation> model = GetComponentInChildren<Animation>(Inactive::Include);
    const Ref<AnimationClip> clip = model ? model->GetClip(state.modelClip.Text()) : nullptr;
    if (!clip) state.modelClip.Fail("the model has no clip '" + state.modelClip.Text() + "'");
    return clip;
}

void Animator::CheckClips() const {
    if (!m_controller) return;
    for (const AnimatorController::State& state : m_controller->states) {
        const Ref<AnimationClip> clip = ClipOf(state);
        // Looks targets up without binding, so the check changes no object. One track with a
        // target is enough to pass: a clip with three tracks fails only if all three find nothing.
        const auto findsTarget = [&](const AnimationTrack& track) {
            return AnimatedValue::Find(GetTransform(), track).has_value();
        };
        if (clip && !clip->tracks.empty() && std::ranges::none_of(clip->tracks, findsTarget)) {
            throw ContentError("no track of the state '" + state.name + "' finds its target below '" + Name() + "'");
        }
    }
}

void Animator::SetFloat(AnimatorId parameter, float value) {
    // `m_values` has its size only after binding, so this lets a parameter be set before the
    // animator was ever enabled.
    if (!Prepare()) return;
    if (const auto index = IndexOf(m_controller->parameters, parameter)) m_values[*index] = value;
}

float Animator::GetFloat(AnimatorId parameter) const {
    // Being const, this cannot bind; before binding every parameter reads as 0.
    const auto index = m_blender ? IndexOf(m_controller->parameters, parameter) : std::nullopt;
    return index ? m_values[*index] : 0;
}

void Animator::Play(AnimatorId state, std::optional<float> normalizedTime) {
    const auto index = Prepare() ? IndexOf(m_controller->states, state) : std::nullopt;
    // Asking for the present state again does nothing, unless a time is given or a fade is leaving
    // that state; then it starts over.
    if (!index || (*index == m_current.state && !m_next && !normalizedTime)) return;
    Leave();
    // The playhead counts seconds: 0.5 in a clip of 2 seconds starts at 1. A state without a clip
    // has length 0 and starts at 0.
    Enter({*index, normalizedTime.value_or(0) * LengthOf(*index)});
}

void Animator::Restart() {
    // Has to run before `m_current` is reset, as it notifies the state held there. It also clears
    // `m_entered`, so the next `Advance` enters the first state with its hooks.
    Leave();
    m_current = {};
    std::ranges::fill(m_values, 0.0f);
}

void Animator::Enter(Playhead playhead) {
    // Both fields are set before the hooks run, so a hook that calls `Play` or `Restart` leaves
    // this state properly.
    m_current = playhead;
    m_entered = true;
    Notify(playhead.state, &AnimatorStateBehaviour::OnStateEnter);
}

void Animator::Leave() {
    // `m_next` and `m_entered` are cleared before any hook runs, so a hook that gets back here
    // does not send the same exits twice. During a fade both states have been entered, so both get
    // their exit.
    const std::optional<Playhead> next = std::exchange(m_next, std::nullopt);
    if (std::exchange(m_entered, false)) Notify(m_current.state, &AnimatorStateBehaviour::OnStateExit);
    if (next) Notify(next->state, &AnimatorStateBehaviour::OnStateExit);
}

void Animator::Notify(int state, void (AnimatorStateBehaviour::*hook)(Animator&)) {
    const auto behaviours = m_states.at(state).behaviours;  // a copy: a behaviour may change the controller
    for (const Ref<AnimatorStateBehaviour>& behaviour : behaviours) {
        Guarded("AnimatorStateBehaviour", [&] { (*behaviour.*hook)(*this); });
    }
}

float Animator::LengthOf(int state) const {
    return m_blender && m_states[state].clip ? m_states[state].clip->length : 0;
}

AnimatorStateInfo Animator::CurrentState() const {
    if (!m_controller) return {};
    const float length = LengthOf(m_current.state);
    // A length of 0 gives a normalised time of 1, so a state without a clip meets an exit time of
    // 1 at once. Otherwise 3 seconds into a clip of 2 gives 1.5.
    return {m_controller->states[m_current.state].hash, length > 0 ? m_current.time / length : 1, length};
}

bool Animator::IsDue(const Transition& transition) const {
    if (transition.exitTime && CurrentState().normalizedTime < *transition.exitTime) return false;
    // With no conditions this is true, so the exit time alone decides.
    return std::ranges::all_of(transition.conditions, [&](const AnimatorController::Condition& condition) {
        return Holds(condition, m_values[condition.parameter]);
    });
}

// A rule for any state re-enters the present state only on a trigger; a lasting condition would restart it every frame.
const Transition* Animator::DueTransition() const {
    const auto isTrigger = [&](const AnimatorController::Condition& condition) {
        return m_controller->parameters[condition.parameter].kind == AnimatorController::ParameterKind::Trigger;
    };
    // The first due rule in list order wins, so the order in the content is the priority.
    for (const Transition& transition : m_controller->fromAnyState) {
        const bool mayEnter =
            transition.target != m_current.state || std::ranges::any_of(transition.conditions, isTrigger);
        if (mayEnter && IsDue(transition)) return &transition;
    }
    for (const Transition& transition : m_controller->states[m_current.state].transitions) {
        if (IsDue(transition)) return &transition;
    }
    return nullptr;
}

void Animator::Take(const Transition& transition) {
    // Used triggers are cleared before any hook runs, so one that a hook sets again survives for
    // the next transition.
    for (const AnimatorController::Condition& condition : transition.conditions) {
        const auto kind = m_controller->parameters[condition.parameter].kind;
        if (kind == AnimatorController::ParameterKind::Trigger) m_values[condition.parameter] = 0;
    }
    // Copied out of the transition, because the hooks in `Leave` may replace the controller that
    // owns it.
    const Playhead target{transition.target, 0};
    if (transition.fade <= 0) {
        Leave();
        Enter(target);
        return;
    }
    // Records the pose at the start of the fade, which `Pose` needs when the state being left has
    // no clip. That state gets its exit hook only when the fade ends.
    m_blender->Hold();
    m_next = target;
    m_fadeElapsed = 0;
    m_fadeLength = transition.fade;
    Notify(target.state, &AnimatorStateBehaviour::OnStateEnter);
}

void Animator::Advance(Playhead& playhead, float seconds, DueEvents& events) const {
    const float from = playhead.time;
    // The time is never wrapped here; `Collect` needs the unwrapped times to count passed cycles,
    // and `Pose` wraps its own copy.
    playhead.time += seconds * m_controller->states[playhead.state].speed;
    if (const Ref<AnimationClip>& clip = m_states[playhead.state].clip)
        events.Collect(*clip, clip->wrapMode, from, playhead.time);
}

// Behaviours may do anything to the animator, so it is prepared again after each step that runs them.
void Animator::Advance(float deltaTime) {
    if (Prepare() && !m_entered) Enter(m_current);
    // No rule is tried while a fade runs, so only `Play`, `Restart` or a new controller can cut it
    // short.
    if (const Transition* due = Prepare() && !m_next ? DueTransition() : nullptr) Take(*due);
    if (!Prepare()) return;

    DueEvents events;
    const float seconds = deltaTime * speed;
    std::optional<int> leftState;
    Advance(m_current, seconds, events);
    if (m_next) {
        Advance(*m_next, seconds, events);
        // The absolute value lets a fade finish when playing backwards. At speed 2, a fade of 0.25
        // seconds takes 0.125.
        m_fadeElapsed += std::abs(seconds);
        if (m_fadeElapsed >= m_fadeLength) {
            leftState = m_current.state;
            // Done before posing, so the last frame of a fade already shows the new state at full
            // weight.
            m_current = *std::exchange(m_next, std::nullopt);
        }
    }
    Pose();
    if (leftState) Notify(*leftState, &AnimatorStateBehaviour::OnStateExit);
    events.SendTo(*this);
}

// A state without a clip keeps the pose that it found.
void Animator::Pose() {
    // Holds on to the blender during `Apply`, whose writes may run hooks that set another
    // controller.
    const Ref<PoseBlender> blender = m_blender;
    const auto mix = [&](const Playhead& playhead, float weight) {
        const BoundState& state = m_states[playhead.state];
        blender->Mix(state.boundAs, state.clip->WrapTime(playhead.time, state.clip->wrapMode), weight);
    };
    const bool showsCurrent = static_cast<bool>(m_states[m_current.state].clip);
    // With 0.1 of a 0.4 second fade done, `arrived` is 0.25. If both states have clips, they mix
    // at 0.75 and 0.25. If only the new one has, it mixes at 1 and the held pose covers it by
    // 0.75. If only the old one has, it stays at full weight until the fade ends.
    const float arrived = m_next && m_states[m_next->state].clip ? m_fadeElapsed / m_fadeLength : 0;
    if (showsCurrent) mix(m_current, 1 - arrived);
    if (arrived > 0) mix(*m_next, showsCurrent ? arrived : 1);
    if (showsCurrent || arrived > 0) blender->Apply(showsCurrent ? 0 : 1 - arrived);
}

}  // namespace engine
