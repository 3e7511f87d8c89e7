/*
 * Picks what an object says when it is killed, attacks, or is bumped into. Each request chooses a
 * table by occasion, draws a random key from it and localises the key; an empty table ends in
 * silence. Single kills may also roll a chance carried by the key, and attack quips go through a
 * memory that all objects share.
 */
#include "run/kills/ObjectStrings.h"

#include "creatures/ai/TypeAttributes.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "foundation/logging/Debug.h"
#include "foundation/utilities/TarvoUtilities.h"
#include "run/kills/KillFeedback.h"

namespace {

ObjectStrings::Quip TextOf(const std::optional<std::string>& key) {
    return key ? ObjectStrings::Quip(KillFeedback::Localize(*key)) : std::nullopt;
}

}  // namespace

REGISTER(ObjectStrings) {
    FIELD(m_shoals);
    FIELD(m_singleKills);
    FIELD(m_multiKills);
    FIELD(m_attackedPlayer);
    FIELD(m_killedPlayer);
    FIELD(m_singleKillAirPelican);
    FIELD(m_singleKillSwimmerAbove);
    FIELD(m_singleKillsSkateBoard);
}

// The type is what StrAttackedPlayer compares, so it is read once from the object's attributes;
// without them the default name stays.
void ObjectStrings::Start() {
    if (const auto attributes = GetComponent<TypeAttributes>()) m_myType = attributes->m_ID;
}

std::optional<std::string> ObjectStrings::RandString(const std::vector<std::string>& table) {
    if (table.empty()) return std::nullopt;
    return Tarvo::TarvoUtilities::Rand(table);
}

// "KEY,25" gives "KEY" when the draw is under 0.25 and none otherwise. Text without a comma, or
// with no number after it, comes back whole and so shows each time.
std::optional<std::string> ObjectStrings::GetStringChange(const std::string& s) {
    const std::vector<std::string> parts = Text::Split(s, ',');
    const std::optional<float> percent = parts.size() < 2 ? std::nullopt : TryParseFloat(parts[1]);
    if (!percent) return s;
    if (Random::Shared().NextDouble() < *percent / 100) return parts[0];
    return std::nullopt;
}

ObjectStrings::Quip ObjectStrings::StrSingleKill(bool swimmerAbove, bool airPelican, bool onSkateboard,
                                                 int index) const {
    if (onSkateboard && !m_singleKillsSkateBoard.empty()) return TextOf(RandString(m_singleKillsSkateBoard));
    return StrSingleKill(swimmerAbove, airPelican, index);
}

ObjectStrings::Quip ObjectStrings::StrSingleKill(bool swimmerAbove, bool airPelican, int index) const {
    // The first case that fits decides: a swimmer above wins over the pelican, and both win over
    // the index. There is no fallback, so an empty table or an index outside m_singleKills leaves
    // the key unset and nothing is said.
    std::optional<std::string> key;
    if (swimmerAbove) {
        key = RandString(m_singleKillSwimmerAbove);
    } else if (airPelican) {
        key = RandString(m_singleKillAirPelican);
    } else if (index == -1) {
        key = RandString(m_singleKills);
    } else if (index >= 0 && index < std::ssize(m_singleKills)) {
        key = m_singleKills[index];
    }
    return key ? TextOf(GetStringChange(*key)) : std::nullopt;
}

ObjectStrings::Quip ObjectStrings::StrShoalBonus(bool /*superSardine*/) const { return TextOf(RandString(m_shoals)); }

ObjectStrings::Quip ObjectStrings::StrMultiKill() const { return TextOf(RandString(m_multiKills)); }

ObjectStrings::Quip ObjectStrings::StrKilledPlayer() const { return TextOf(RandString(m_killedPlayer)); }

ObjectStrings::Quip ObjectStrings::StrAttackedPlayer() const {
    // The memory is static, so it spans all objects: if types A, A and B attack in turn, the
    // second A repeats the first one's key and B draws a new one.
    const auto key = m_myType == m_antiSpamType ? m_antiSpamString : RandString(m_attackedPlayer);
    // Leaves before the memory is written, so a type with nothing to say doesn't wipe the last
    // quip.
    if (!key || key->empty()) return std::nullopt;
    m_antiSpamType = m_myType;
    m_antiSpamString = *key;
    return TextOf(key);
}

/// Says one of its lines when something bumps into its object, at most once in a random while.
class OnCollisionObjectString : public Component {
    void Awake() override {
        if (!m_collisionStrings.empty()) return;
        Debug::LogWarning(Concat("No collision strings defined for: ", Name(), ", destroying this component!"));
        Destroy(this);
    }

    // Enabling starts a wait too, so the object stays silent at first instead of speaking on its
    // first bump.
    void OnEnable() override { m_nextPlayTime = GetRandCooldown(); }

    void OnCollisionEnter(const Collision&) override {
        // Bumps during the wait are dropped and don't lengthen it.
        if (Time::Now() < m_nextPlayTime) return;
        m_nextPlayTime = GetRandCooldown();
        if (const auto quip = TextOf(ObjectStrings::RandString(m_collisionStrings))) {
            KillFeedback::ShowFloating(*quip, GetTransform()->Position());
        }
    }

    // Gives a point in time, not a duration: at time 100 with limits 10 and 30 it lies between 110
    // and 130.
    float GetRandCooldown() const { return Time::Now() + Random::Range(m_cooldownMin, m_cooldownMax); }

    std::vector<std::string> m_collisionStrings;
    float m_cooldownMin = 10;
    float m_cooldownMax = 30;
    float m_nextPlayTime = 0;

    REGISTERED(OnCollisionObjectString, Component);
};

REGISTER(OnCollisionObjectString) {
    FIELD(m_collisionStrings);
    FIELD(m_cooldownMin);
    FIELD(m_cooldownMax);
}
