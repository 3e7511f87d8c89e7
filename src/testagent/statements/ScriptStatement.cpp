/*
 * Joins C++ statement objects to a native test core that is reached through a SWIG table of C
 * functions. Outward, methods such as Run and SetCompleted forward to that table and turn a
 * pending native error into a C++ exception. Inward, the core calls OnScriptStatementCallback with
 * a route, a class name and an index, and Route makes, drives or destroys the matching object. Two
 * shared stores support this: the list of known classes, which must hold a class before it can be
 * created, and the map of statements by script index, which must hold an object before other
 * routes can use it.
 */
#include "testagent/statements/ScriptStatement.h"

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "testagent/binding/Router.h"

namespace Probex {
namespace {

using Table = pbxcoresharpPINVOKE;

// Native code records an error instead of throwing it across the C boundary. This has to follow a
// call directly, or the error would surface at some later, unrelated call.
void RaiseStatementError() { Table::SWIGPendingException::RaiseIfPending(); }

// Building a std::string from a null pointer is undefined, so null becomes an empty text.
std::string StatementTextOf(const char* text) { return text ? std::string(text) : std::string(); }

ScriptStatement& StatementAt(std::uint64_t index) {
    const auto found = ScriptStatement::statements.find(index);
    // A null entry counts as missing too: destroying a statement empties its slot but keeps the
    // key.
    if (found == ScriptStatement::statements.end() || !found->second) {
        throw engine::NullError("No statement object at script index " + std::to_string(index));
    }
    return *found->second;
}

}  // namespace

void ScriptStatementFactory::Dispose(bool) { Release(&Table::delete_ScriptStatementFactory); }

void ScriptStatementFactory::RegisterDescriptor(const std::string& className, const std::string& expression,
                                                ScriptStatementType type) {
    // The texts cross as C strings, so a zero character inside one would cut it short there.
    Table::ScriptStatementFactory_RegisterDescriptor(swigCPtr, className.c_str(), expression.c_str(),
                                                     static_cast<std::int32_t>(type));
    RaiseStatementError();
}

// The native object is made first and handed over as owned. When the check in the body throws, the
// delegated constructor has already finished, so C++ still runs the destructor.
ScriptStatement::ScriptStatement() : ScriptStatement(Table::new_ScriptStatement(), true) { RaiseStatementError(); }

ScriptStatement::ScriptStatement(EntryPoints::Handle cPtr, bool cMemoryOwn) : SwigProxy(cPtr, cMemoryOwn) {}

void ScriptStatement::Dispose(bool) { Release(&Table::delete_ScriptStatement); }

void ScriptStatement::Initialize() {
    // This is the base step. An override that still wants the native side to initialise has to
    // call it explicitly.
    Table::ScriptStatement_Initialize(swigCPtr);
    RaiseStatementError();
}

void ScriptStatement::Run() {
    Table::ScriptStatement_Run(swigCPtr);
    RaiseStatementError();
}

void ScriptStatement::Cleanup() {
    Table::ScriptStatement_Cleanup(swigCPtr);
    RaiseStatementError();
}

void ScriptStatement::OnTimeout() {
    Table::ScriptStatement_OnTimeout(swigCPtr);
    RaiseStatementError();
}

std::int64_t ScriptStatement::GetDefaultTimeoutInSec() {
    // The value is kept in a local so that the error check comes before the return. The getters
    // below follow the same order, and a caller never receives a value from a call that left an
    // error pending.
    const std::int64_t seconds = Table::ScriptStatement_GetDefaultTimeoutInSec(swigCPtr);
    RaiseStatementError();
    return seconds;
}

void ScriptStatement::SetCompleted() {
    Table::ScriptStatement_SetCompleted(swigCPtr);
    RaiseStatementError();
}

void ScriptStatement::SetFailed(const std::string& reason) {
    Table::ScriptStatement_SetFailed(swigCPtr, reason.c_str());
    RaiseStatementError();
}

void ScriptStatement::SetScriptIndex(std::uint64_t index) {
    Table::ScriptStatement_SetScriptIndex(swigCPtr, index);
    RaiseStatementError();
}

bool ScriptStatement::IsOptionalZoneMatched(const std::string& zoneName) {
    // The C interface returns an integer, and anything but zero counts as true.
    const bool matched = Table::ScriptStatement_IsOptionalZoneMatched(swigCPtr, zoneName.c_str()) != 0;
    RaiseStatementError();
    return matched;
}

void ScriptStatement::SetJson(const std::string& name, const std::string& json) {
    Table::ScriptStatement_SetJson(swigCPtr, name.c_str(), json.c_str());
    RaiseStatementError();
}

std::string ScriptStatement::GetJson(const std::string& name) {
    // TakeString turns the native text into a std::string before the error check gets a chance to
    // throw.
    std::string json = Table::TakeString(Table::ScriptStatement_GetJson(swigCPtr, name.c_str()));
    RaiseStatementError();
    return json;
}

void ScriptStatement::SetBool(const std::string& name, bool value) {
    Table::ScriptStatement_SetBool(swigCPtr, name.c_str(), value ? 1 : 0);
    RaiseStatementError();
}

void ScriptStatement::SetDouble(const std::string& name, double value) {
    Table::ScriptStatement_SetDouble(swigCPtr, name.c_str(), value);
    RaiseStatementError();
}

void ScriptStatement::SetString(const std::string& name, const std::string& value) {
    Table::ScriptStatement_SetString(swigCPtr, name.c_str(), value.c_str());
    RaiseStatementError();
}

float ScriptStatement::GetFloat(const std::string& name) {
    // The __SWIG_1 ending is SWIG's numbering of overloads, so it selects one particular form of
    // the native function.
    const float value = Table::ScriptStatement_GetFloat__SWIG_1(swigCPtr, name.c_str());
    RaiseStatementError();
    return value;
}

double ScriptStatement::GetDouble(const std::string& name) {
    const double value = Table::ScriptStatement_GetDouble__SWIG_1(swigCPtr, name.c_str());
    RaiseStatementError();
    return value;
}

std::int32_t ScriptStatement::GetLong(const std::string& name) {
    const std::int32_t value = Table::ScriptStatement_GetLong__SWIG_1(swigCPtr, name.c_str());
    RaiseStatementError();
    return value;
}

std::string ScriptStatement::GetString(const std::string& name) {
    std::string value = Table::TakeString(Table::ScriptStatement_GetString__SWIG_1(swigCPtr, name.c_str()));
    RaiseStatementError();
    return value;
}

std::vector<ScriptStatementClass>& ScriptStatement::Classes() {
    // A static inside the function is built on first use. Classes can therefore be added during
    // static initialisation, whatever order the source files are initialised in.
    static std::vector<ScriptStatementClass> classes;
    return classes;
}

const ScriptStatementClass* ScriptStatement::FindClass(const std::string& qualifiedName) {
    for (const ScriptStatementClass& statementClass : Classes()) {
        // The result points into the vector, so it holds only until another class is added, which
        // may move the elements. Route uses it at once and does not keep it. If a name was added
        // twice, the first entry wins.
        if (statementClass.qualifiedName == qualifiedName) return &statementClass;
    }
    return nullptr;
}

// The constant result lets a call serve as the initialiser of a variable, which is a way to run it
// before main.
bool detail::DescribeStatementClass(ScriptStatementClass statementClass) {
    ScriptStatement::Classes().push_back(std::move(statementClass));
    return true;
}

void ScriptStatement::RegisterStatement(const ScriptStatementClass& statementClass) {
    // The way back is set up before the class is announced, so the core cannot learn of a
    // statement that it has no means to create.
    Router::Get()->RegisterScriptStatementCallback(&OnScriptStatementCallback);
    // A class without an expression could not be matched by any script line, so it is refused here
    // and not registered silently.
    if (!statementClass.attribute || statementClass.attribute->Expression.empty()) {
        throw engine::ArgumentError(engine::Format(
            "The ScriptStatement class {0} must have a [ScriptStatementExpressionAttribute] assigned to it, and it can't be empty.",
            statementClass.qualifiedName));
    }
    // The compound test comes first and the parallel one second; a class that is neither becomes a
    // leaf.
    const ScriptStatementType type = statementClass.derivesFromCompound ? ScriptStatementType::StatementTypeCompound
                                     : statementClass.derivesFromCompoundParallel
                                         ? ScriptStatementType::StatementTypeCompoundParallel
                                         : ScriptStatementType::StatementTypeLeaf;
    const auto factory = GetFactory();
    if (!factory) throw engine::NullError("The test core has no statement factory");
    factory->RegisterDescriptor(statementClass.qualifiedName, statementClass.attribute->Expression, type);
}

std::unique_ptr<ScriptStatementFactory> ScriptStatement::GetFactory() {
    const EntryPoints::Handle handle = Table::ScriptStatement_GetFactory();
    RaiseStatementError();
    if (!handle) return nullptr;
    // The false leaves ownership with the core: dropping this wrapper must not delete the factory
    // itself. That is why RegisterStatement can fetch one for each class and let it go.
    return std::make_unique<ScriptStatementFactory>(handle, false);
}

std::int64_t ScriptStatement::OnScriptStatementCallback(std::int32_t route, EntryPoints::Text className,
                                                        std::uint64_t index, std::int32_t statementType) {
    const std::string name = StatementTextOf(className);
    try {
        // The core enters here through a plain function pointer, and a C++ exception must not
        // travel back into it. Everything thrown while routing is therefore caught below and
        // reported as a failed test.
        return Route(static_cast<ScriptRouteID>(route), name, index, static_cast<ScriptStatementType>(statementType));
    } catch (const std::exception& error) {
        try {
            // Reporting can throw as well, hence the inner try; such an error is only logged.
            Test::Fail("Statement " + name + " failed.", error.what(), "asserted");
        } catch (...) {
            engine::LogCurrentException("A statement's failure report");
        }
    } catch (...) {
        try {
            // Something other than a std::exception carries no message to pass on, so the detail
            // stays empty.
            Test::Fail("Statement " + name + " failed.", "", "asserted");
        } catch (...) {
            engine::LogCurrentException("A statement's failure report");
        }
    }
    // The value is the same as for a route that has no answer, so the core cannot tell a failure
    // from it alone. The report above carries that news.
    return -1;
}

std::int64_t ScriptStatement::Route(ScriptRouteID route, const std::string& className, std::uint64_t index,
                                    ScriptStatementType statementType) {
    // The result has a meaning for two kinds of route only: the default timeout gives seconds and
    // the end query gives 1 or 0. The others give -1.
    switch (route) {
        case ScriptRouteID::StatementCreate: {
            const ScriptStatementClass* statementClass = FindClass(className);
            if (!statementClass || !statementClass->make) {
                throw engine::KeyError("No statement class is called '" + className + "'");
            }
            auto statement = statementClass->make();
            if (!statement) throw engine::StateError("The statement class " + className + " cannot be made");
            // The index is set before the object is stored, so if this throws, the map stays as it
            // was and the new object is released.
            statement->SetScriptIndex(index);
            // An index may be used again: a new statement replaces an older one or fills the slot
            // that a destroyed one left empty.
            statements.insert_or_assign(index, std::move(statement));
            return -1;
        }
        case ScriptRouteID::StatementDestroy: {
            // The lookup throws for an index that is unknown or already destroyed, so a statement
            // is not disposed twice by this route.
            StatementAt(index).Dispose();
            // The key stays with a null value, and StatementAt refuses it from then on.
            statements[index].reset();
            return -1;
        }
        case ScriptRouteID::StatementInitialize: StatementAt(index).Initialize(); return -1;
        case ScriptRouteID::StatementRun: StatementAt(index).Run(); return -1;
        case ScriptRouteID::StatementCleanup: StatementAt(index).Cleanup(); return -1;
        case ScriptRouteID::StatementTimeout: StatementAt(index).OnTimeout(); return -1;
        case ScriptRouteID::StatementGetDefaultTimeout: return StatementAt(index).GetDefaultTimeoutInSec();
        case ScriptRouteID::StatementMonitor:
        case ScriptRouteID::StatementEndQuery: {
            ScriptStatement& statement = StatementAt(index);
            bool ended = false;
            // The type sent by the core picks the class, and any type but compound is taken as
            // parallel. A cast to a reference throws std::bad_cast on a mismatch, so a leaf sent
            // here ends as a reported failure instead of a call on the wrong class.
            if (statementType == ScriptStatementType::StatementTypeCompound) {
                auto& compound = dynamic_cast<ScriptStatementCompound&>(statement);
                if (route == ScriptRouteID::StatementMonitor) {
                    compound.Monitor();
                } else {
                    ended = compound.EndQuery();
                }
            } else {
                auto& parallel = dynamic_cast<ScriptStatementCompoundParallel&>(statement);
                if (route == ScriptRouteID::StatementMonitor) {
                    parallel.Monitor();
                } else {
                    ended = parallel.EndQuery();
                }
            }
            if (route == ScriptRouteID::StatementEndQuery) return ended ? 1 : 0;
            return -1;
        }
    }
    // A route number outside the enumeration falls through to here and is ignored without a
    // failure.
    return -1;
}

ScriptStatementCompound::ScriptStatementCompound()
    : ScriptStatementCompound(Table::new_ScriptStatementCompound(), true) {
    RaiseStatementError();
}

ScriptStatementCompound::ScriptStatementCompound(EntryPoints::Handle cPtr, bool cMemoryOwn)
    : ScriptStatement(cPtr ? Table::ScriptStatementCompound_SWIGUpcast(cPtr) : nullptr, cMemoryOwn), swigCPtr(cPtr) {}

void ScriptStatementCompound::Dispose(bool disposing) {
    // The compound's own handle is released first, through the delete function that fits its type,
    // and the base is disposed after it.
    ReleaseOwn(swigCPtr, &Table::delete_ScriptStatementCompound);
    ScriptStatement::Dispose(disposing);
}

void ScriptStatementCompound::Skip() {
    // The handle passed is this class's own, which hides the base's: the compound functions expect
    // a pointer of the compound type.
    Table::ScriptStatementCompound_Skip(swigCPtr);
    RaiseStatementError();
}

void ScriptStatementCompound::Monitor() {
    Table::ScriptStatementCompound_Monitor(swigCPtr);
    RaiseStatementError();
}

bool ScriptStatementCompound::EndQuery() {
    const bool ended = Table::ScriptStatementCompound_EndQuery(swigCPtr) != 0;
    RaiseStatementError();
    return ended;
}

void ScriptStatementCompoundParallel::Monitor() {
    Table::ScriptStatementCompoundParallel_Monitor(swigCPtr);
    RaiseStatementError();
}

bool ScriptStatementCompoundParallel::EndQuery() {
    // Route turns this answer into 1 or 0 for the core, just as for an ordinary compound.
    const bool ended = Table::ScriptStatementCompoundParallel_EndQuery(swigCPtr) != 0;
    RaiseStatementError();
    return ended;
}

}  // namespace Probex
