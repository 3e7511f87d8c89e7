#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "testagent/binding/Router.h"
#include "testagent/statements/ScriptStatement.h"

namespace Probex::GameSpecific {
class ProbexGameAutomator;
}  // namespace Probex::GameSpecific

namespace Probex::Utilities {

/// A game's automator class, as the label renderer finds it.
struct AutomatorClass {
    std::string name;
    std::function<std::unique_ptr<GameSpecific::ProbexGameAutomator>()> make;
};

/// Finds the classes that the agent registers with the core.
class ReflectionHelper {
public:
    /// The classes of the tests that run inside the game, in the order they were described. The game has none.
    static std::vector<Test::TestType>& TestClasses();
    static std::vector<Test::TestType> DiscoverTestsInAssemblies();
    /// The automator classes of the game, in the order they were described. The game has none.
    static std::vector<AutomatorClass>& AutomatorClasses();
    /// The one automator class; of several, the first that is not an example; none when there is none.
    static std::optional<AutomatorClass> DiscoverAutomationInAssemblies();
    /// The statement classes that can be made and carry an expression of their own, bases left out.
    static std::vector<const ScriptStatementClass*> DiscoverStatementsInAssemblies();
    /// The class's expression, or none.
    static std::optional<std::string> GetExpressionFromStatement(const ScriptStatementClass& statementClass);
};

}  // namespace Probex::Utilities
