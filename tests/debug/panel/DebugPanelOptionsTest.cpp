/*
 * Checks how an options object becomes rows of a panel section. The object describes its members,
 * the section picks the eligible ones and makes a fitting action for each, and the actions read
 * and write the object through the accessors in those descriptions. The tests go through the rows
 * to change the object and through the object to change what the rows show.
 */
#include "debug/panel/DebugPanelOptions.h"

#include <gtest/gtest.h>

#include "debug/panel/DebugActions.h"
#include "debug/panel/MDebugPanel.h"
#include "support/Testing.h"

namespace MorvaneDebugPanel {

namespace {

using OptionKind = OptionsMember::MemberKind;
using OptionType = OptionsMember::ValueKind;

/// Options as a developer would hand them to the panel: members listed out of order, with their tokens.
class SampleOptions : public IDebugPanelOptions {
public:
    // Of these eleven members five get a row. Left out are ReadOnly (no public setter), Speed (a
    // float), Add (takes an argument), get_Enabled (special name), GetHashCode (declared by the
    // root object) and Changed (neither property nor method), although Changed has the lowest
    // token of all.
    std::vector<OptionsMember> PublicInstanceMembers() override {
        // Both accessors hold a pointer to the field, so a row sees later changes to the object.
        // They may be used only while the object lives.
        const auto property = [](std::string name, int token, OptionType type, bool setter, Value* field) {
            OptionsMember member{.Kind = OptionKind::Property, .Name = std::move(name), .MetadataToken = token};
            member.PropertyType = type;
            member.HasPublicGetter = true;
            member.HasPublicSetter = setter;
            member.GetValue = [field] { return *field; };
            member.SetValue = [field](const Value& value) { *field = value; };
            return member;
        };
        const auto method = [this](std::string name, int token, int arguments, bool root, bool special = false) {
            OptionsMember member{.Kind = OptionKind::Method, .Name = std::move(name), .MetadataToken = token};
            member.ArgumentCount = arguments;
            member.DeclaredByRootObject = root;
            member.IsSpecialName = special;
            // The name is copied into the closure because member itself leaves this function. Each
            // call appends "name;" to calls, which shows what ran and in what order.
            member.Invoke = [this, name = member.Name] { calls += name + ";"; };
            return member;
        };
        return {property("Enabled", 200, OptionType::Bool, true, &enabled),
                property("ReadOnly", 201, OptionType::Bool, false, &readOnly),
                method("Reset", 100, 0, false),
                property("Title", 202, OptionType::Text, true, &title),
                method("Add", 101, 1, false),
                method("get_Enabled", 102, 0, false, true),
                property("Speed", 203, OptionType::Float, true, &speed),
                property("Count", 204, OptionType::Int32, true, &count),
                method("GetHashCode", 103, 0, true),
                method("ToString", 104, 0, false),
                OptionsMember{.Kind = OptionKind::Other, .Name = "Changed", .MetadataToken = 1}};
    }

    Value enabled = false, readOnly = true, title = "Sample", speed = 1.5f, count = 3;
    std::string calls;
};

}  // namespace

TEST(DebugPanelOptions, TheEligibleMembersBecomeRowsBoundToTheObjectOperationsFirst) {
    const Ref<SampleOptions> options = New<SampleOptions>();
    const Ref<IDebugActionsSection> section = MDebugPanel::AddSection("Options", options);
    const std::vector<Ref<IDebugAction>>& rows = section->DebugActions();
    // Stops the test here if the count is off, as the lines below index up to rows[4].
    ASSERT_EQ(rows.size(), 5u);

    // The override of the text conversion is the options class's own, so it is a button too.
    const auto* reset = dynamic_cast<ButtonDebugAction*>(rows[0].Get());
    const auto* toString = dynamic_cast<ButtonDebugAction*>(rows[1].Get());
    const auto* toggle = dynamic_cast<ToggleDebugAction*>(rows[2].Get());
    const auto* text = dynamic_cast<DynamicInfoDebugAction*>(rows[3].Get());
    const auto* number = dynamic_cast<IntSelectorDebugAction*>(rows[4].Get());
    // Each cast gives null for another kind of action, so this one check confirms the kind and the
    // order of all five rows.
    ASSERT_TRUE(reset && toString && toggle && text && number);
    EXPECT_EQ(reset->Name(), "Reset");
    EXPECT_EQ(toString->Name(), "ToString");
    EXPECT_EQ(toggle->Name(), "Enabled");
    EXPECT_EQ(number->Name(), "Count");
    EXPECT_FALSE(reset->ClosePanelOnInput());

    reset->GetAction()();
    EXPECT_EQ(options->calls, "Reset;");
    toggle->SetAction()(true);
    EXPECT_TRUE(options->enabled.AsBool());
    EXPECT_TRUE(toggle->GetAction()());
    // A text property shows as its bare value, "Sample", and not as "Title: Sample". It is read
    // anew each time, so the change below shows without a new row.
    EXPECT_EQ(text->Name(), "Sample") << "the value alone";
    options->title = "Changed";
    EXPECT_EQ(text->Name(), "Changed");
    // 3 plus the default step of 1 makes 4.
    number->SetAction()(number->GetAction()() + number->Step());
    EXPECT_EQ(options->count.AsInt64(), 4);
}

TEST(DebugPanelOptions, AnObjectWithNothingEligibleLeavesItsSectionEmpty) {
    class Empty : public IDebugPanelOptions {
        std::vector<OptionsMember> PublicInstanceMembers() override {
            // This method is ruled out twice over: it takes an argument and the root object
            // declares it.
            return {OptionsMember{
                .Kind = OptionKind::Method, .Name = "Equals", .ArgumentCount = 1, .DeclaredByRootObject = true}};
        }
    };
    EXPECT_TRUE(MDebugPanel::AddNonCollapsableSection("Empty", New<Empty>())->DebugActions().empty());
}

}  // namespace MorvaneDebugPanel
