#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Type.h"
#include "testagent/binding/pbxcoresharpPINVOKE.h"

namespace Probex {

/// What the core asks of a statement object.
enum class ScriptRouteID : std::int32_t {
    StatementCreate = 0,
    StatementDestroy = 1,
    StatementInitialize = 2,
    StatementRun = 3,
    StatementCleanup = 4,
    StatementTimeout = 5,
    StatementGetDefaultTimeout = 6,
    StatementMonitor = 7,
    StatementEndQuery = 8,
};

enum class ScriptStatementType : std::int32_t {
    StatementTypeNotSet = 0,
    StatementTypeLeaf = 1,
    StatementTypeCompound = 2,
    StatementTypeCompoundParallel = 3,
};

class ScriptStatement;

/// Gives a statement class its expression, the line pattern that calls it; a class without one is never registered.
struct ScriptStatementExpressionAttribute {
    std::string Expression;
};

/// A statement class as the agent finds it: its qualified name, its expression if it carries one, what it derives
/// from and how to make one.
struct ScriptStatementClass {
    std::string qualifiedName;
    std::optional<ScriptStatementExpressionAttribute> attribute;
    bool isAbstract = false;
    bool derivesFromCompound = false;
    bool derivesFromCompoundParallel = false;
    std::function<std::unique_ptr<ScriptStatement>()> make;

    std::string ToString() const { return qualifiedName; }
};

/// The core's statement factory, which learns each statement class by its expression. Not owned.
class ScriptStatementFactory : public SwigProxy {
    PROBEX_PLAIN_PROXY(ScriptStatementFactory)

public:
    void RegisterDescriptor(const std::string& className, const std::string& expression, ScriptStatementType type);
};

/// One statement of a running script. The core creates, runs and destroys statement objects through
/// `OnScriptStatementCallback`; a statement ends each phase with `SetCompleted` or `SetFailed`. Parameters and the
/// result are read and written by name.
class ScriptStatement : public SwigProxy {
public:
    /// Makes a statement of the core's and owns it.
    ScriptStatement();
    ScriptStatement(EntryPoints::Handle cPtr, bool cMemoryOwn);
    ~ScriptStatement() override { ScriptStatement::Dispose(false); }
    void Dispose() { Dispose(true); }
    virtual void Dispose(bool disposing);
    static EntryPoints::Handle getCPtr(const ScriptStatement* proxy) { return proxy ? proxy->swigCPtr : nullptr; }

    virtual void Initialize();
    virtual void Run();
    virtual void Cleanup();
    virtual void OnTimeout();
    virtual std::int64_t GetDefaultTimeoutInSec();
    virtual void SetCompleted();
    virtual void SetFailed(const std::string& reason);

    void SetScriptIndex(std::uint64_t index);
    bool IsOptionalZoneMatched(const std::string& zoneName);
    void SetJson(const std::string& name, const std::string& json);
    std::string GetJson(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetDouble(const std::string& name, double value);
    void SetString(const std::string& name, const std::string& value);
    float GetFloat(const std::string& name);
    double GetDouble(const std::string& name);
    std::int32_t GetLong(const std::string& name);
    std::string GetString(const std::string& name);

    /// Makes the class known to the core by its expression, as a leaf, a compound or a parallel compound.
    static void RegisterStatement(const ScriptStatementClass& statementClass);
    /// None when the core has no factory.
    static std::unique_ptr<ScriptStatementFactory> GetFactory();
    /// The core's one way into the statement objects. Nothing is raised back into the core: an error fails the running
    /// test and gives -1.
    static std::int64_t OnScriptStatementCallback(std::int32_t route, EntryPoints::Text className, std::uint64_t index,
                                                  std::int32_t statementType);

    /// The statement classes of the game, in the order they were described.
    static std::vector<ScriptStatementClass>& Classes();
    /// The class of that qualified name, or none.
    static const ScriptStatementClass* FindClass(const std::string& qualifiedName);

    /// The live statement objects by their script index; a destroyed one leaves its key with no object.
    static inline std::map<std::uint64_t, std::unique_ptr<ScriptStatement>> statements;

private:
    static std::int64_t Route(ScriptRouteID route, const std::string& className, std::uint64_t index,
                              ScriptStatementType statementType);
};

/// A statement with a body of statements: `SetCompleted` runs the body once, `Skip` ends the statement without it.
class ScriptStatementCompound : public ScriptStatement {
public:
    ScriptStatementCompound();
    ScriptStatementCompound(EntryPoints::Handle cPtr, bool cMemoryOwn);
    ~ScriptStatementCompound() override { ScriptStatementCompound::Dispose(false); }
    using ScriptStatement::Dispose;
    void Dispose(bool disposing) override;
    static EntryPoints::Handle getCPtr(const ScriptStatementCompound* proxy) {
        return proxy ? proxy->swigCPtr : nullptr;
    }

    virtual void Skip();
    virtual void Monitor();
    virtual bool EndQuery();

private:
    EntryPoints::Handle swigCPtr;
};

/// A statement whose body runs side by side; nothing in the game makes one.
class ScriptStatementCompoundParallel : public ScriptStatement {
public:
    using ScriptStatement::ScriptStatement;

    virtual void Monitor();
    virtual bool EndQuery();
};

namespace detail {
bool DescribeStatementClass(ScriptStatementClass statementClass);
}  // namespace detail

}  // namespace Probex

/// Describes a statement class for the agent's discovery, once, in its `.cpp` file. `expression` is null for a class
/// that carries none.
#define SCRIPT_STATEMENT(Class, qualified, expression)                                                            \
    [[maybe_unused]] static const bool ENGINE_UNIQUE(kStatementClass) = ::Probex::detail::DescribeStatementClass( \
        {qualified, ::Probex::ExpressionOf(expression), std::is_abstract_v<Class>,                                \
         std::is_base_of_v<::Probex::ScriptStatementCompound, Class>,                                             \
         std::is_base_of_v<::Probex::ScriptStatementCompoundParallel, Class>, [] {                                \
             if constexpr (std::is_abstract_v<Class>) {                                                           \
                 return std::unique_ptr<::Probex::ScriptStatement>();                                             \
             } else {                                                                                             \
                 return std::unique_ptr<::Probex::ScriptStatement>(std::make_unique<Class>());                    \
             }                                                                                                    \
         }})

namespace Probex {
inline std::optional<ScriptStatementExpressionAttribute> ExpressionOf(const char* expression) {
    if (!expression) return std::nullopt;
    return ScriptStatementExpressionAttribute{expression};
}
}  // namespace Probex
