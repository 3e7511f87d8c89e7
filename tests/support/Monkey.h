#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

/// Plays the game without understanding it: it presses buttons and keys, drags, types and meddles with the window, all
/// through the real input queue. It throws dice of its own, so a seed repeats it exactly. Each input is one line of its
/// journal, written beforehand, so that the last line says what led to a crash.
class Monkey {
public:
    Monkey(std::uint64_t seed, const std::filesystem::path& journal);

    /// One input, and a few frames or seconds for it to act.
    void Act();
    /// Tries what a lost player would until it has both swum and seen a menu, or the game quits. False in a trap.
    [[nodiscard]] bool FindsItsWayRound();

    /// What is on top, by the name of its menu, popup or the sea of its run: each input notes the screen it met.
    static std::string ShownScreen();
    /// How many inputs met each screen, by a journal's lines.
    static std::map<std::string, int> ScreensIn(const std::vector<std::string>& journal);

private:
    static constexpr std::string_view kScreenMark = "on [";
    static constexpr std::string_view kScreenEnd = "]: ";
    using Objects = std::vector<engine::Handle<engine::GameObject>>;

    void TapAButton();
    void TapTwoButtonsAtOnce();
    void TapAnywhere();
    void Drag();
    void TurnTheWheel();
    void PressAKey();
    void HoldOrReleaseAKey();
    void PressAGamepadButton();
    void MoveAStick();
    void SwimTowardsABoss();
    void Type();
    void MeddleWithTheWindow();

    bool Reaches(bool (*goal)());
    void LetGo();
    void Wait();
    void Note(std::string_view input);
    engine::Vector2 AnyPoint();
    bool OneIn(int count) { return m_dice.Range(0, count) == 0; }
    auto AnyOf(const auto& choices) { return choices[m_dice.Range(0, static_cast<int>(std::size(choices)))]; }

    engine::RandomGenerator m_dice;
    std::ofstream m_journal;
    std::map<std::string, int> m_tapsByPath;
};
