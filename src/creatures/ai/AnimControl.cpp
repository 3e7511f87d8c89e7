/*
 * Plays clips by slot and tracks their progress for the owner. Start fills the slot tables from
 * m_availableAnims, and everything later looks clips up there through ClipState. StartAnim records
 * the main and overlaid clips and resets the progress flags. Update then sends the timed events
 * and, depending on m_updateType, starts a queued follow-up, counts loops or marks a one-shot as
 * finished.
 */
#include "creatures/ai/AnimControl.h"

#include "app/boot/App.h"
#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"

REGISTER(AnimControl::AnimEventData) {
    FIELD(time);
    FIELD(animEvent);
    FIELD(userData);
}

REGISTER(AnimControl::AvailableAnim) {
    FIELD(name);
    FIELD(id);
    FIELD(animEvents);
    FIELD(speed);
}

REGISTER(AnimControl) {
    FIELD(m_initState);
    FIELD(m_initRandomizeStartFrame);
    FIELD(m_rootBoneForTurnAnim);
    FIELD(m_availableAnims);
    FIELD(m_defaultBlendTime);
    FIELD(m_hasFastSwim);
    FIELD(m_disableBlending);
}

namespace {

using AnimID = AnimControl::AnimID;

size_t Slot(AnimID id) { return static_cast<size_t>(id); }

// Has to hold before Slot is used as an index: `none` is -1 and would turn into a huge size_t.
bool IsSlot(AnimID id) { return id > AnimID::none && id < AnimID::numAnimIDs; }

}  // namespace

// The order matters: slots need m_anim, the turn flags need the slots, and RandomizeFrame acts on
// clips that have already been started.
void AnimControl::Start() {
    m_anim = GetComponentInChildren<Animation>();
    FindRootBone();
    FillSlots();
    m_hasTurn = IsAnimAvailable(AnimID::horizontalTurn);
    m_hasVerticalTurn = IsAnimAvailable(AnimID::verticalTurn);
    PlayInitialState();
    if (m_initRandomizeStartFrame) RandomizeFrame();
}

// If this runs before Start, m_anim is still null and StartAnim returns without recording a clip;
// Start then plays the initial state itself.
void AnimControl::OnEnable() { PlayInitialState(); }

void AnimControl::OnDisable() {
    if (m_anim) StopAnim();
}

void AnimControl::FindRootBone() {
    if (!m_anim || m_rootBoneForTurnAnim.empty()) return;
    const Handle<Transform> model = m_anim->GetTransform();
    m_rootBone = model->Find(m_rootBoneForTurnAnim);
    // A model that is the creature's own object cannot be recentred without moving the creature.
    if (m_rootBone && model != GetTransform()) model->SetLocalPosition(-m_rootBone->LocalPosition());
}

void AnimControl::FillSlots() {
    m_animNames = {};
    m_animationStates = {};
    for (const AvailableAnim& entry : m_availableAnims) {
        if (!IsSlot(entry.id)) continue;
        const size_t slot = Slot(entry.id);
        // When two entries share an id, the later one replaces the name, speed and clip of the
        // earlier.
        m_animNames[slot] = entry.name;
        m_animSpeeds[slot] = entry.speed;
        m_animationStates[slot] = m_anim ? m_anim->State(entry.name) : nullptr;
        // The slot stays null, so IsAnimAvailable reports false for it.
        if (!m_animationStates[slot]) {
            Log::Info(Name() + " can't find anim: " + entry.name);
            continue;
        }
        m_animationStates[slot]->layer = 0;
        m_animEvents[slot] = entry.animEvents;
    }
}

void AnimControl::PlayInitialState() {
    switch (m_initState) {
        case InitialState::none: Stop(); break;
        case InitialState::idle: PlayIdle(); break;
        // The flag outlasts this call, and while it is set ApplyRate and SetFastSwimBlend do
        // nothing.
        case InitialState::fakeSwim: m_fakeSwim = true; [[fallthrough]];
        case InitialState::swim: PlaySwim(0); break;
    }
}

AnimationState* AnimControl::ClipState(AnimID id) const {
    return IsSlot(id) ? m_animationStates[Slot(id)].Get() : nullptr;
}

void AnimControl::StartAnim(AnimID id, AnimID id1, bool forceStart, float blendTime, float layer1Weight, bool reverse) {
    if (!m_anim) return;
    if (blendTime < 0) blendTime = m_defaultBlendTime;

    const AnimID previous = std::exchange(m_startedAnim0, id);
    m_isFinished = false;
    m_loopedThisFrame = false;
    m_loopCount = 0;
    m_playingReverse = reverse;
    // Reads the old overlay before the next line replaces it. Without this, the overlay would go
    // on playing over a clip that was requested alone.
    if (AnimationState* over = ClipState(m_startedAnim1); over && id1 == AnimID::none) over->enabled = false;
    m_startedAnim1 = id1;

    AnimationState* main = ClipState(id);
    // A slot without a clip has still been recorded as started. IsAnimPlaying is false for it, so
    // a one-shot counts as finished at the next Update and the owner does not wait forever.
    if (!main || (id == previous && !forceStart)) return;

    main->layer = 0;
    if (blendTime <= 0 || m_disableBlending) {
        m_anim->Play(m_animNames[Slot(id)]);
    } else {
        m_anim->CrossFade(m_animNames[Slot(id)], blendTime);
    }
    main->speed = reverse ? -m_animSpeeds[Slot(id)] : m_animSpeeds[Slot(id)];
    // Reverse play runs from the end down to zero, so the event check and the clip both start at
    // the end.
    m_eventCheckTime = reverse ? main->Length() : 0;
    if (reverse) main->SetNormalizedTime(1);

    if (AnimationState* over = ClipState(id1)) {
        over->layer = 1;
        m_anim->Play(m_animNames[Slot(id1)]);
        ShareWeight(id, id1, layer1Weight);
        over->speed = main->speed;
        // Puts the overlay at the same phase as the main clip, so that the two blend in step.
        over->SetNormalizedTime(main->NormalizedTime());
    }
}

// The clamp keeps both weights above zero: a request of 0 gives the overlay 0.0001 and the main
// clip 0.9999.
void AnimControl::ShareWeight(AnimID main, AnimID over, float overWeight) {
    const float weight = Clamp(overWeight, 1 - m_maxLayer1Weight, m_maxLayer1Weight);
    if (AnimationState* clip = ClipState(main)) clip->SetWeight(1 - weight);
    if (AnimationState* clip = ClipState(over)) clip->SetWeight(weight);
}

void AnimControl::SetFastSwimBlend(float blend) {
    if (!m_fakeSwim && m_state == State::swim) ShareWeight(AnimID::swim, AnimID::fastSwim, blend);
}

void AnimControl::Stop() {
    m_state = State::none;
    m_updateType = UpdateType::none;
    StopAnim();
}

// Leaves m_state and m_updateType alone, unlike Stop. Clearing the started ids lets the same clip
// be started again without forceStart.
void AnimControl::StopAnim() {
    if (m_anim) m_anim->Stop();
    m_startedAnim0 = AnimID::none;
    m_startedAnim1 = AnimID::none;
}

void AnimControl::SetNormalizedTime(float time) {
    for (const AnimID id : {m_startedAnim0, m_startedAnim1}) {
        if (AnimationState* clip = ClipState(id)) clip->SetNormalizedTime(time);
    }
}

void AnimControl::RandomizeFrame() { SetNormalizedTime(Random::Value()); }

void AnimControl::SnapToLastFrame() { SetNormalizedTime(1); }

void AnimControl::PauseWalk() {
    if (m_isWalkPaused || !m_anim) return;
    // Applies the current pose before stopping, so the body holds it. m_startedAnim0 is kept for
    // UnPauseWalk to resume.
    m_anim->Sample();
    m_anim->Stop();
    m_isWalkPaused = true;
}

void AnimControl::UnPauseWalk() {
    if (!m_isWalkPaused) return;
    if (IsAnimAvailable(m_startedAnim0)) m_anim->Play(m_animNames[Slot(m_startedAnim0)]);
    m_isWalkPaused = false;
}

bool AnimControl::isInTransition() const {
    return m_updateType == UpdateType::transitionToOneShot || m_updateType == UpdateType::transitionToLoop;
}

bool AnimControl::IsAnimPlaying(AnimID id) const {
    const AnimationState* clip = ClipState(id);
    return clip && clip->enabled;
}

float AnimControl::GetCurrentAnimTime(int layer) const {
    if (layer != 0 && layer != 1) return 0;
    const AnimationState* clip = ClipState(layer == 0 ? m_startedAnim0 : m_startedAnim1);
    return clip ? clip->time : 0;
}

float AnimControl::GetAnimLength(AnimID id) const {
    const AnimationState* clip = ClipState(id);
    return clip ? clip->Length() : 0;
}

void AnimControl::SetLocalRateScale(float scale) {
    m_localRateScale = scale;
    ApplyRate();
}

void AnimControl::SetGlobalRateScale(float scale) {
    m_globalRateScale = scale;
    ApplyRate();
}

// Changes just the clips now started: rates of 3 and 0.5 give 1.5, or -1.5 in reverse.
void AnimControl::ApplyRate() {
    if (m_fakeSwim) return;
    const float rate = m_localRateScale * m_globalRateScale;
    for (const AnimID id : {m_startedAnim0, m_startedAnim1}) {
        if (AnimationState* clip = ClipState(id)) clip->speed = m_playingReverse ? -rate : rate;
    }
}

Quaternion AnimControl::TurnRotation() const {
    return AngleAxis(180, m_turnType == TurnType::horizontal ? kUp : kForward);
}

// The object and the root bone each take a half turn. Together these make a full one, so the model
// looks unchanged while the object now faces the new way, provided that nothing between the two is
// rotated.
Quaternion AnimControl::KeepTurnRotation() {
    const Quaternion halfTurn = TurnRotation();
    const Handle<Transform> transform = GetTransform();
    transform->SetRotation(transform->Rotation() * halfTurn);
    if (m_rootBone) m_rootBone->SetLocalRotation(halfTurn * m_rootBone->LocalRotation());
    return halfTurn;
}

void AnimControl::Update() {
    if (App::paused()) return;
    // Goes first, so events due at the end of a transition clip are sent before UpdateTransition
    // replaces it.
    SendDueEvents();
    if (m_isWalkPaused && m_state != State::beached) EndWalkPause();

    if (isInTransition()) {
        UpdateTransition();
    } else if (m_updateType == UpdateType::simpleLoop) {
        UpdateLoop();
    } else if (m_updateType == UpdateType::simpleOneShot && !IsAnimPlaying(m_startedAnim0)) {
        m_isFinished = true;
    }
}

void AnimControl::SendDueEvents() {
    const AnimID playing = m_startedAnim0;
    const AnimationState* clip = ClipState(playing);
    if (!clip || m_animEvents[Slot(playing)].empty()) return;

    // Folds the running time of a looping clip back into one pass: 2.5 s in a 2 s clip becomes
    // 0.5.
    const float now = clip->time > clip->Length() ? std::fmod(clip->time, clip->Length()) : clip->time;
    // Stored first, since a receiver may start another clip.
    const float before = std::exchange(m_eventCheckTime, now);
    // Copied, like the slot above, so a receiver that starts another clip changes neither the
    // direction nor the list in mid-loop.
    const bool backwards = m_playingReverse;
    // The window leaves out its starting edge, so no event is sent twice: going from 0.4 to 0.5
    // sends one at 0.5, but not one at 0.4, which the previous window covered.
    for (const AnimEventData& event : m_animEvents[Slot(playing)]) {
        const bool due =
            backwards ? now <= event.time && event.time < before : before < event.time && event.time <= now;
        if (due) SendMessage("OnAnimEvent", event);
    }
}

// Restarts nothing, unlike UnPauseWalk, because the state has already moved on. m_anim is set
// here, since PauseWalk does not raise the flag without it.
void AnimControl::EndWalkPause() {
    m_isWalkPaused = false;
    Ref<AnimationState> walk = m_anim->State("beached");
    if (!walk) walk = m_anim->State("crawl");
    if (walk) walk->SetNormalizedSpeed(1);
}

// A transition is over at normalized time 1, or 0 in reverse. One whose clip is missing or has
// stopped is over at once, so the follow-up still starts.
void AnimControl::UpdateTransition() {
    if (IsAnimPlaying(m_startedAnim0)) {
        const float progress = ClipState(m_startedAnim0)->NormalizedTime();
        if (m_playingReverse ? progress > 0 : progress < 1) return;
    }
    StartAnim(std::exchange(m_queuedAnim, AnimID::none));
    // StartAnim leaves m_updateType alone, so it still tells here which kind of follow-up was
    // queued.
    m_updateType = m_updateType == UpdateType::transitionToLoop ? UpdateType::simpleLoop : UpdateType::simpleOneShot;
}

void AnimControl::UpdateLoop() {
    const AnimationState* clip = ClipState(m_startedAnim0);
    if (!clip) return;
    // A ping-pong cycle runs there and back: normalized time 4 makes two cycles, against four for
    // a plain loop.
    const float lengthsPerCycle = clip->wrapMode == WrapMode::PingPong ? 2 : 1;
    const int cycles = ToInt(clip->NormalizedTime() / lengthsPerCycle);
    // Worked out afresh on each pass, so the flag drops again at the next Update unless another
    // cycle has ended.
    m_loopedThisFrame = cycles != m_loopCount;
    m_loopCount = cycles;
}
