#pragma once

#include <optional>
#include <string>
#include <vector>

#include "testagent/binding/Router.h"
#include "testagent/statements/ScriptStatement.h"

namespace Probex::Utilities {

/// Finds the classes that the agent registers with the core.
class ReflectionHelper {
public:
    /// The classes of the tests that run inside the game, in the order they were described. The game has none.
    static std::vector<Test::TestType>& TestClasses();
    static std::vector<Test::TestType> DiscoverTestsInAssemblies();
    /// The statement classes that can be made and carry an expression of their own, bases left out.
    static std::vector<const ScriptStatementClass*> DiscoverStatementsInAssemblies();
    /// The class's expression, or none.
    static std::optional<std::string> GetExpressionFromStatement(const ScriptStatementClass& statementClass);
};

}  // namespace Probex::Utilities
