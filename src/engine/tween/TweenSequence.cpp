/*
 * Keeps items sorted by start and moves a play head, m_time, over them. The placing calls end in
 * Place, which grows the duration and notes each start and end in m_stops. Pose then runs forward
 * from stop to stop, or back in one sweep, and drives the placed tweens through MoveTo. An item's
 * reached flag tells whether the play head has passed its start, which is what makes a callback
 * fire once per pass.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>
#include <ranges>

namespace engine {
namespace {

/// A sequence longer than this many seconds is meant to run for ever.
constexpr double kForEver = 1e6;

}  // namespace

// The length starts at zero and grows with the items. Linear, so that Pose takes time as it comes.
TweenSequence::TweenSequence() : Tween(0, Ease::Linear) {}

Ref<TweenSequence> TweenSequence::Append(const Ref<Tween>& tween) {
    PlaceTween(m_duration, tween);
    return this;
}

Ref<TweenSequence> TweenSequence::AppendInterval(float seconds) {
    Place({.start = m_duration, .end = m_duration + std::max(seconds, 0.0f)});
    return this;
}

Ref<TweenSequence> TweenSequence::AppendCallback(Action<> callback) {
    Place({.start = m_duration, .end = m_duration, .callback = std::move(callback)});
    return this;
}

Ref<TweenSequence> TweenSequence::Join(const Ref<Tween>& tween) {
    // After a tween appended at 2 with a delay of 0.5, a join starts at 2.5 plus its own delay,
    // and that becomes the start for the next join.
    PlaceTween(m_lastStart, tween);
    return this;
}

Ref<TweenSequence> TweenSequence::Insert(float time, const Ref<Tween>& tween) {
    PlaceTween(std::max(time, 0.0f), tween);
    return this;
}

Ref<TweenSequence> TweenSequence::InsertCallback(float time, Action<> callback) {
    const double start = std::max(time, 0.0f);
    Place({.start = start, .end = start, .callback = std::move(callback)});
    return this;
}

bool TweenSequence::AcceptsItems() const { return IsFree() && !m_started; }

void TweenSequence::PlaceTween(double time, const Ref<Tween>& tween) {
    if (!AcceptsItems() || !tween || !tween->IsFree() || &*tween == this) return;
    // An endless tween has an infinite FullDuration, which would put the end of the sequence, and
    // whatever is appended next, at infinity.
    if (tween->m_loops == kEndless) tween->m_loops = kMaxLoops;
    tween->m_placed = true;
    tween->m_playing = false;

    const double start = time + tween->m_delay;
    Place({.start = start, .end = start + tween->FullDuration(), .tween = tween});
    if (const auto* nested = dynamic_cast<const TweenSequence*>(&*tween)) {
        // A nested sequence with stops 0, 1 and 3 that starts at 2 adds 2, 3 and 5.
        for (const double stop : nested->m_stops) AddStop(start + stop);
    }
}

void TweenSequence::Place(Item item) {
    if (!AcceptsItems()) return;
    m_lastStart = item.start;
    m_duration = std::max(m_duration, item.end);
    AddStop(item.start);
    AddStop(item.end);
    // The tolerance puts an item behind those whose start differs from its own only by rounding,
    // which keeps the order of placing.
    const auto place = std::ranges::upper_bound(m_items, item.start + kTimeTolerance, {}, &Item::start);
    m_items.insert(place, std::move(item));
}

void TweenSequence::AddStop(double time) {
    const auto place = std::ranges::lower_bound(m_stops, time);
    if (place == m_stops.end() || *place != time) m_stops.insert(place, time);
}

/// A long move halts at every stop on the way, so that things happen in the order of their times across all levels.
void TweenSequence::Pose(double time, const Move& move) {
    // An ease may overshoot, so its result is held within the time line: 1.1 of a 4 second
    // sequence gives 4.
    if (!IsLinear()) time = std::clamp(Progress(time), 0.0f, 1.0f) * m_duration;
    if (time < m_time) return RunBackTo(time, move);
    // From 0.2 to 1.7 with stops at 0, 0.5, 1 and 2, this halts at 0.5 and 1. A stop at m_time
    // itself is included, so that items starting at 0 are reached there.
    for (auto stop = std::ranges::lower_bound(m_stops, m_time); stop != m_stops.end() && *stop < time; ++stop) {
        RunForwardTo(*stop, move);
    }
    RunForwardTo(time, move);
}

void TweenSequence::RunForwardTo(double time, const Move& move) {
    if (move.IsOver()) return;
    m_time = time;
    for (Item& item : m_items) {
        if (move.IsOver() || item.start > time + kTimeTolerance) return;
        // Marked even when callbacks are off, so a callback that was jumped over silently does not
        // fire late.
        const bool isNew = !std::exchange(item.reached, true);
        if (!item.tween) {
            if (isNew && move.withCallbacks) Notify(item.callback);
        } else if (!item.tween->m_complete) {
            // The full duration is passed as it is, because end minus start may miss it by a
            // rounding error. Tweens already complete are left out, so they do not write over
            // later ones.
            item.tween->MoveTo(time >= item.end ? item.tween->FullDuration() : time - item.start, move);
        }
    }
}

void TweenSequence::RunBackTo(double time, const Move& move) {
    m_time = time;
    // Backwards, so that where two tweens change the same thing, the earlier one writes last and
    // its value stays.
    for (Item& item : m_items | std::views::reverse) {
        if (move.IsOver() || !item.reached) continue;
        // For a tween from 1 to 3, going back to 2 moves it to 1. Going back to 0.5 moves it to
        // its start, since MoveTo raises negative positions to 0, and then resets it below.
        if (item.tween && time < item.end) item.tween->MoveTo(time - item.start, move);
        if (move.IsOver() || item.start <= time + kTimeTolerance) continue;
        item.reached = false;
        if (item.tween) {
            item.tween->ResetToStart();
        } else if (move.withCallbacks) {
            Notify(item.callback);
        }
    }
}

void TweenSequence::PoseAtStart() {
    m_time = 0;
    for (Item& item : m_items | std::views::reverse) {
        if (std::exchange(item.reached, false) && item.tween) item.tween->ResetToStart();
    }
}

void TweenSequence::Release() {
    for (Item& item : m_items) {
        item.callback = {};
        if (item.tween) item.tween->Die();
    }
}

/// A sequence that would never end goes once all its tweens have gone. Any other still owes its callbacks.
bool TweenSequence::HasLostTarget() const {
    if (Tween::HasLostTarget()) return true;
    if (FullDuration() < kForEver) return false;
    return AllTargetsLost().value_or(false);
}

std::optional<bool> TweenSequence::AllTargetsLost() const {
    std::optional<bool> lost;
    for (const Item& item : m_items) {
        if (!item.tween) continue;
        const auto* nested = dynamic_cast<const TweenSequence*>(&*item.tween);
        // A nested sequence is asked about its tweens directly, as its HasLostTarget says no for a
        // short one whose tweens have all lost theirs. One without tweens answers nothing and has
        // no say.
        const std::optional<bool> itemLost = nested ? nested->AllTargetsLost() : item.tween->HasLostTarget();
        if (itemLost == false) return false;
        if (itemLost) lost = true;
    }
    return lost;
}

}  // namespace engine
