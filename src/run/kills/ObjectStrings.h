#pragma once

#include "foundation/Prelude.h"

/// The one-liners of a type of object, as text keys by occasion. A single-kill key may end in a comma and the
/// percentage of times that it shows. Each `Str...` gives the localised text, or none when there is nothing to say.
class ObjectStrings : public Component {
public:
    using Quip = std::optional<std::string>;

    /// `index` is a collectable's index, or -1 for any entry.
    Quip StrSingleKill(bool swimmerAbove, bool airPelican, bool onSkateboard, int index) const;
    Quip StrSingleKill(bool swimmerAbove, bool airPelican, int index) const;
    Quip StrShoalBonus(bool superSardine) const;
    Quip StrMultiKill() const;
    Quip StrKilledPlayer() const;
    /// Attacks in a row by one type repeat one quip.
    Quip StrAttackedPlayer() const;

    static std::optional<std::string> RandString(const std::vector<std::string>& table);
    /// The key without its chance, or none when the chance says no.
    static std::optional<std::string> GetStringChange(const std::string& s);

    std::vector<std::string> m_shoals;
    std::vector<std::string> m_singleKills;
    std::vector<std::string> m_multiKills;
    std::vector<std::string> m_attackedPlayer;
    std::vector<std::string> m_killedPlayer;
    std::vector<std::string> m_singleKillAirPelican;
    std::vector<std::string> m_singleKillSwimmerAbove;
    std::vector<std::string> m_singleKillsSkateBoard;

private:
    void Start() override;

    std::string m_myType = "unassigned";

    static inline std::string m_antiSpamType = "unassigned";
    static inline std::string m_antiSpamString;

    REGISTERED(ObjectStrings, Component);
};
