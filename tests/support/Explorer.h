#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"

/// Presses every button that a pointer can reach, and every button of the popups that they open, leaving each popup by
/// the back key. Buttons that lead away from the screen under test are left for other scenarios.
class Explorer {
public:
    /// Called on the screen that the explorer starts from, and on each popup that a button opens.
    std::function<void(const std::string& path)> onEachScreen;

    void Explore();
    bool HasPressed(std::string_view name) const;

private:
    void ExploreFrom(const std::string& path);
    engine::Handle<engine::GameObject> NextButton() const;

    std::set<std::string> m_pressed;
};
