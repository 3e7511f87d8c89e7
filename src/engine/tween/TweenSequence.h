#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

/// Tweens, pauses and callbacks on one time line, made by `Tweens::Sequence()`. Set a tween up fully before placing it:
/// from then on it belongs to the sequence. Its own delay shifts its start, and a later join lines up with that shifted
/// start. A placed tween whose target is gone is skipped. Nothing can be added once the sequence has run.
class TweenSequence : public Tween {
public:
    TweenSequence();

    /// At the current end.
    Ref<TweenSequence> Append(const Ref<Tween>& tween);
    Ref<TweenSequence> AppendInterval(float seconds);
    Ref<TweenSequence> AppendCallback(Action<> callback);
    /// Where the item placed last starts, be it a tween, an interval or a callback.
    Ref<TweenSequence> Join(const Ref<Tween>& tween);
    Ref<TweenSequence> Insert(float time, const Ref<Tween>& tween);
    Ref<TweenSequence> InsertCallback(float time, Action<> callback);

private:
    struct Item {
        double start = 0;
        double end = 0;
        Ref<Tween> tween{};
        Action<> callback{};
        bool reached = false;
    };

    void Pose(double time, const Move& move) override;
    void PoseAtStart() override;
    void Release() override;
    bool HasLostTarget() const override;

    /// Nothing when it holds only intervals and callbacks.
    std::optional<bool> AllTargetsLost() const;
    bool AcceptsItems() const;
    void PlaceTween(double time, const Ref<Tween>& tween);
    void Place(Item item);
    void AddStop(double time);
    void RunForwardTo(double time, const Move& move);
    void RunBackTo(double time, const Move& move);

    std::vector<Item> m_items;    // by start, then in the order of placing
    std::vector<double> m_stops;  // the times at which anything starts or ends, nested sequences included
    double m_lastStart = 0;
    double m_time = 0;
};

}  // namespace engine
