#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "testagent/statements/VantorScriptStatement.h"

namespace Probex::Statements::Input {

/// Taps an object on screen as a player would, through the input queue. It waits, frame by frame, until the object is
/// there, reachable and still; a name with "|" and a path id is found as the object look-up finds it.
class Tap : public VantorScriptStatement {
public:
    using VantorScriptStatement::VantorScriptStatement;

    void Initialize() override;
    void Run() override;
    void OnTimeout() override;

    std::string objectName;

private:
    /// What kept the last try from tapping.
    std::string m_obstacle = "it has not been looked for";
    bool m_pressed = false;
    bool m_seen = false;
    engine::Vector2 m_lastCenter;
};

}  // namespace Probex::Statements::Input
