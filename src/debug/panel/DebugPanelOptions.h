#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "foundation/Prelude.h"

namespace MorvaneDebugPanel {

class IDebugActionsSection;

/// One public member of an options object, as the object describes it to the panel.
struct OptionsMember {
    enum class MemberKind { Method, Property, Other };
    enum class ValueKind { Bool, Text, Int32, Float, Other };

    MemberKind Kind = MemberKind::Other;
    std::string Name;
    /// Orders the rows: every operation before every property, each kind by declaration.
    int MetadataToken = 0;

    // An operation.
    int ArgumentCount = 0;
    bool IsSpecialName = false;         // a property's or an event's accessor
    bool DeclaredByRootObject = false;  // text conversion, hash code, equality and the like of every object
    std::function<void()> Invoke;       // with no arguments; what it returns is dropped

    // A property.
    ValueKind PropertyType = ValueKind::Other;
    bool HasPublicGetter = false;
    bool HasPublicSetter = false;
    std::function<Value()> GetValue;
    std::function<void(const Value&)> SetValue;
};

/// An object whose public operations and read-write properties become a section's rows (`MDebugPanel::AddSection`
/// with an options object). It lists its own members and those of its base classes.
class IDebugPanelOptions : public Object {
public:
    virtual std::vector<OptionsMember> PublicInstanceMembers() = 0;
};

namespace UseCases {

struct PopulateDebugActionsSectionFromOptionsObjectUseCase {
    static void Execute(IDebugActionsSection& section, const Ref<IDebugPanelOptions>& options);
};

struct CreateDebugActionForMethodInfoUseCase {
    static void Execute(IDebugActionsSection& section, const Ref<IDebugPanelOptions>& options,
                        const OptionsMember& method);
};

struct CreateDebugActionForPropertyInfoUseCase {
    static void Execute(IDebugActionsSection& section, const Ref<IDebugPanelOptions>& options,
                        const OptionsMember& property);
};

}  // namespace UseCases

}  // namespace MorvaneDebugPanel
