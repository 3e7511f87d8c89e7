#pragma once

#include "foundation/Prelude.h"

class Edible;
class ObjectStrings;
class TypeAttributes;

/// The tally of one bite or blast. Make one with `New`, hand it to every victim's `OnBitten`, then call `ProcessKills`
/// once for the texts and sounds of the whole event. Of the awards it pays only the shoal bonus.
class KillAccumulator : public Object {
public:
    static constexpr int MinShoalKillsForPointsBonus = 5;

    explicit KillAccumulator(const Vector3& damageSourcePosition, float processTime = 0, bool isBite = false)
        : m_isBite(isBite), m_damageSourcePosition(damageSourcePosition), m_processTime(processTime) {}

    const Vector3& DamageSourcePosition() const { return m_damageSourcePosition; }
    float TimeUntilProcessed() const { return m_processTime - Time::Now(); }

    void ResetKills();
    /// Counts a victim of the player's side. `incrementEat` feeds the eat streak.
    void UpdateBiteKills(const Handle<Edible>& edible, bool incrementEat);
    /// True when there was a victim. The tally is empty afterwards.
    bool ProcessKills(bool showObjectStrings);
    /// Shows and counts the kill of something that is no edible. The caller awards the points.
    void ProcessNonEdibleKill(const Handle<GameObject>& go, int pointsForKilling);

    int m_biteKills = 0;
    std::string m_killedType;
    Ref<TypeAttributes> m_attrib;  // these two are read after their object has been killed
    Ref<ObjectStrings> m_killedObjectStrings;
    bool m_shoalBonus = false;
    int m_shoalBonusPoints = 0;
    int64_t m_bitePoints = 0;

private:
    void CountShoalKill(Edible& edible, int multiplier);
    void ShowShoalBonus();
    void ShowQuip();
    void PlayKillSounds(const TypeAttributes& attrib) const;
    static bool ShowWolfMessage();
    static void ClampMouthPosToScreenRect(Vector3& pos);

    bool m_isBite;
    Vector3 m_damageSourcePosition;
    float m_processTime;
};
