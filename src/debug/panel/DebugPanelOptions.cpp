/*
 * Turns the members that an options object lists about itself into rows of a section. The first
 * use case sorts the members and sends each property or method to its own use case, which either
 * adds one row or skips the member. The rows work through the member's stored functions and read
 * values back through callbacks.
 */
#include "debug/panel/DebugPanelOptions.h"

#include <algorithm>

#include "debug/panel/DebugActionsSection.h"

namespace MorvaneDebugPanel::UseCases {

namespace Build = DebugActionsSectionExtensions;
using MemberKind = OptionsMember::MemberKind;
using ValueKind = OptionsMember::ValueKind;

void PopulateDebugActionsSectionFromOptionsObjectUseCase::Execute(IDebugActionsSection& section,
                                                                  const Ref<IDebugPanelOptions>& options) {
    std::vector<OptionsMember> members = options->PublicInstanceMembers();
    // Equal tokens keep the order in which the object listed them, because the sort is stable.
    std::ranges::stable_sort(members, {}, &OptionsMember::MetadataToken);
    for (const OptionsMember& member : members) {
        if (member.Kind == MemberKind::Property) {
            CreateDebugActionForPropertyInfoUseCase::Execute(section, options, member);
        } else if (member.Kind == MemberKind::Method) {
            CreateDebugActionForMethodInfoUseCase::Execute(section, options, member);
        }
    }
}

void CreateDebugActionForMethodInfoUseCase::Execute(IDebugActionsSection& section,
                                                    const Ref<IDebugPanelOptions>& options,
                                                    const OptionsMember& method) {
    // A button can supply no arguments, so only parameterless operations qualify; accessors and
    // the operations common to every object would merely clutter the section.
    if (method.ArgumentCount > 0 || method.IsSpecialName || method.DeclaredByRootObject || !method.Invoke) return;
    // The row keeps the options object alive for as long as it exists.
    Build::AddButton(section, method.Name, {kNoOwner, [options, invoke = method.Invoke] { invoke(); }});
}

void CreateDebugActionForPropertyInfoUseCase::Execute(IDebugActionsSection& section,
                                                      const Ref<IDebugPanelOptions>& options,
                                                      const OptionsMember& property) {
    // Both directions are required, so a read-only property gets no row, not even a text one that
    // would only be read.
    if (!property.HasPublicGetter || !property.HasPublicSetter || !property.GetValue || !property.SetValue) return;
    const auto get = property.GetValue;
    const auto set = property.SetValue;
    switch (property.PropertyType) {
        case ValueKind::Bool:
            // The callbacks capture the options object as well as the function, since the function
            // may refer to that object without owning it.
            Build::AddToggle(section, property.Name, {kNoOwner, [options, set](bool on) { set(Value(on)); }},
                             {kNoOwner, [options, get] { return get().AsBool(); }});
            break;
        case ValueKind::Text:
            // Only the getter is passed on, so the row shows the text without the property's name
            // and cannot edit it.
            Build::AddInfoDynamic(section, {kNoOwner, [options, get] { return get().AsString(); }});
            break;
        // The selector moves in steps of 1. Value hands integers back as 64 bits, and narrowing
        // loses nothing as long as the property holds an Int32.
        case ValueKind::Int32:
            Build::AddIntSelector(section, property.Name, 1,
                                  {kNoOwner, [options, set](int32_t value) { set(Value(value)); }},
                                  {kNoOwner, [options, get] { return static_cast<int32_t>(get().AsInt64()); }});
            break;
        case ValueKind::Float:  // told apart from the rest, but given no row
        case ValueKind::Other: break;
    }
}

}  // namespace MorvaneDebugPanel::UseCases
