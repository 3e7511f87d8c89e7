#include "testagent/agent/ReflectionHelper.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace Probex::Utilities {

std::vector<Test::TestType>& ReflectionHelper::TestClasses() {
    static std::vector<Test::TestType> classes;
    return classes;
}

std::vector<Test::TestType> ReflectionHelper::DiscoverTestsInAssemblies() { return TestClasses(); }

std::vector<AutomatorClass>& ReflectionHelper::AutomatorClasses() {
    static std::vector<AutomatorClass> classes;
    return classes;
}

std::optional<AutomatorClass> ReflectionHelper::DiscoverAutomationInAssemblies() {
    const std::vector<AutomatorClass>& classes = AutomatorClasses();
    if (classes.empty()) return std::nullopt;
    if (classes.size() == 1) return classes.front();
    for (const AutomatorClass& automator : classes) {
        if (automator.name.find("ExampleGameAutomator") == std::string::npos) return automator;
    }
    return std::nullopt;
}

std::vector<const ScriptStatementClass*> ReflectionHelper::DiscoverStatementsInAssemblies() {
    std::vector<const ScriptStatementClass*> found;
    try {
        for (const ScriptStatementClass& statementClass : ScriptStatement::Classes()) {
            if (statementClass.isAbstract || !statementClass.attribute) continue;
            if (statementClass.attribute->Expression.starts_with("INTERNAL_BASE_")) continue;
            found.push_back(&statementClass);
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Failed to get types in assembly: ") + error.what());
    }
    return found;
}

std::optional<std::string> ReflectionHelper::GetExpressionFromStatement(const ScriptStatementClass& statementClass) {
    if (!statementClass.attribute) return std::nullopt;
    return statementClass.attribute->Expression;
}

}  // namespace Probex::Utilities
