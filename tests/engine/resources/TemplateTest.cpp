/*
 * Exercises templates from their YAML text to loaded objects, and the mapping of registered
 * structs to and from JSON. The tests hand text to Content under a resources path, then load it
 * through Resources by that path without its folder and extension. The small types registered
 * first give the loader an enum, a nested struct, an asset and a component to fill.
 */
#include "engine/core/Json.h"
#include "engine/core/Records.h"
#include "engine/core/Register.h"
#include "engine/core/Workers.h"
#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"
#include "support/Probe.h"
#include "support/Testing.h"

namespace {

ENUM(Rarity, Common, Rare);

struct Prize {
    std::string name;
    int count = 1;
    Rarity rarity = Rarity::Common;
    std::vector<float> odds;
    REGISTERED_STRUCT(Prize);
};
// These names are the keys in both YAML and JSON. A key left out keeps the member's initial value,
// such as a count of 1.
REGISTER_AS(Prize, "SamplePrize") {
    FIELD(name);
    FIELD(count);
    FIELD(rarity);
    FIELD(odds);
}

class SampleTable : public Asset {
public:
    std::vector<Prize> prizes;
    REGISTERED(SampleTable, Asset);
};
REGISTER(SampleTable) { FIELD(prizes); }

class SampleChest : public Component {
public:
    // A template that names the component without giving this reference fails to load, as one of
    // the mistakes below shows.
    Ref<SampleTable> m_table;
    REGISTERED(SampleChest, Component);
};
REGISTER(SampleChest) { FIELD(m_table); }

Handle<GameObject> Template(const std::string& name, const std::string& yaml) {
    Content::Provide("resources/Sample/" + name + ".yaml", yaml);
    return Resources::Load<GameObject>("Sample/" + name);
}

TEST(Templates, ExtendNestOverrideAndTakeParameters) {
    Template("Leaf", "params: {n: 1}\nProbe: {m_number: $n}\nchildren: {Tip: {tag: 'tip${n}'}}");
    Template("Base", R"(
Probe: {m_number: 5, m_friend: Left}
children:
  Left: {extends: Sample/Leaf, with: {n: 2}}
  Spare:
  Right: {extends: Sample/Leaf}
)");
    // The changes apply over Base: Spare goes, Left and Right stay, and Right#2 adds a second
    // child named Right, which makes three. Probe#2 likewise adds a second Probe, whose friend
    // .:Probe is the first one on the same object.
    const auto tree = Template("Tree", R"(
extends: Sample/Base
Probe: {m_targets: [Right/Tip, .]}
Probe#2: {m_friend: ".:Probe"}
children:
  Spare: remove
  Left/Tip: {position: [1, 2]}
  Right#2:
)");
    // Loading a template runs no hooks, so its probes have noted nothing.
    EXPECT_EQ(Probe::Take(), "");
    const auto probes = tree->GetComponents<Probe>();
    const auto root = tree->GetTransform();
    ASSERT_EQ(root->ChildCount(), 3);
    EXPECT_EQ(root->GetChild(2)->Path(), "Tree/Right");
    EXPECT_EQ(probes[0]->m_number, 5);
    // Left passes n as 2, so its number is 2 and its Tip is tagged tip2; Right keeps the default
    // of 1.
    EXPECT_EQ(probes[0]->m_friend->m_number, 2);
    EXPECT_EQ(probes[0]->m_targets, (std::vector{root->Find("Right/Tip"), root}));
    EXPECT_EQ(probes[1]->m_friend, probes[0]);
    EXPECT_TRUE(root->Find("Left/Tip")->CompareTag("tip2"));
    EXPECT_EQ(root->Find("Left/Tip")->LocalPosition(), Vector3(1, 2, 0));
}

TEST(Templates, AreSharedAndLaterCopiesCarryTheirChanges) {
    Content::Provide("resources/Sample/Table.yaml", "type: SampleTable\nprizes: [{name: gem, rarity: Rare}]");
    const auto chest = Template("Chest", "SampleChest: {m_table: sample/table}\nProbe: {m_friend: 'res:Sample/Chest'}");
    // Paths ignore case, and asking for a component gives the one on the shared template, so this
    // write reaches the copy made below.
    Resources::Load<Probe>("SAMPLE/chest")->m_number = 3;
    const auto copy = Instantiate(chest);
    EXPECT_EQ(copy->GetComponent<Probe>()->m_number, 3);
    EXPECT_EQ(copy->GetComponent<SampleChest>()->m_table, Resources::Load<SampleTable>("Sample/Table"));
    EXPECT_EQ(copy->GetComponent<SampleChest>()->m_table->prizes.at(0).rarity, Rarity::Rare);
    // A resource of another type, a missing one and a path leading out of the folder each give an
    // empty result, not an exception.
    EXPECT_FALSE(Resources::Load<SampleTable>("Sample/Chest"));
    EXPECT_FALSE(Resources::Load<GameObject>("Sample/Nothing"));
    EXPECT_FALSE(Resources::Load<TextAsset>("../../CMakeLists"));
}

TEST(Templates, ReadAheadAreLoadedAsReadThenAndLeaveTheirFaultsToTheLoad) {
    Content::Provide("resources/Sample/Fin.yaml", "Probe: {m_number: 4}\nchildren: {Tip: {tag: tip}}");
    Content::Provide("resources/Sample/Fish.yaml", "extends: Sample/Fin\nchildren: {Tail: {extends: Sample/Fin}}");
    Content::Provide("resources/Sample/Eel.yaml", "extends: Sample/Nothing");
    Resources::ReadAhead({"Sample/Fish", "Sample/Eel"});
    // The reading must be over before Fish is replaced below, or the load could see the new text.
    Workers::WaitForBackground();
    // What the load makes is what the files said when they were read ahead.
    Content::Provide("resources/Sample/Fish.yaml", "tag: changed");
    const Handle<GameObject> fish = Resources::Load<GameObject>("Sample/Fish");
    ASSERT_TRUE(fish);
    EXPECT_EQ(fish->GetComponent<Probe>()->m_number, 4);
    EXPECT_TRUE(fish->GetTransform()->Find("Tail/Tip")->CompareTag("tip"));
    EXPECT_TRUE(fish->GetTransform()->Find("Tip"));
    try {
        Resources::Load<GameObject>("Sample/Eel");
        ADD_FAILURE() << "a template extending a missing file was loaded";
    } catch (const ContentError& caught) {
        EXPECT_TRUE(std::string(caught.what()).starts_with("resources/Sample/Eel.yaml:1: ")) << caught.what();
    }
}

TEST(Templates, MistakesNameTheirLineAndTheNearestName) {
    struct Case {
        std::string yaml, error;
    };
    const Case cases[] = {
        {"tag: x\nProbee:", ":2: unknown type 'Probee'; the nearest is 'Probe'"},
        {"Probe:\n  m_numbre: 1", ":2: unknown field 'm_numbre'; the nearest is 'm_number'"},
        {"Probe:\n  m_number: many", ":2: expected a whole number"},
        {"Probe: {m_friend: Chld}\nchildren: {Child: }", ":1: unknown object 'Chld'; the nearest is 'Child'"},
        {"tag: x\nSampleChest:", ":2: SampleChest needs its reference 'm_table'"},
        {"layer: 40", ":1: A layer is a number from 0 to 31"},
        {"tag: a\ntag: b", ":2: 'tag' is given twice"},
        {"tag: [a", ":1: "},
        {"tag: " + std::string(5000, '['), ":1: "},
        {"extends: Sample/Bad9", ":1: 'Sample/Bad9' extends or contains itself"},
    };
    // The index makes the names Bad0 to Bad9, and the last case extends Bad9, which is itself, so
    // it must stay the tenth. Only the start of each message is compared, so a case ending in a
    // bare line number leaves the wording open.
    for (int index = 0; const auto& [yaml, error] : cases) {
        const std::string name = "Bad" + std::to_string(index++);
        try {
            Template(name, yaml);
            ADD_FAILURE() << "accepted: " << yaml;
        } catch (const ContentError& caught) {
            EXPECT_TRUE(std::string(caught.what()).starts_with("resources/Sample/" + name + ".yaml" + error))
                << caught.what();
        }
    }
}

TEST(Records, MapToAndFromJson) {
    const auto prizes = RecordFromValue<std::vector<Prize>>(
        Json::Parse(R"([{"name":"7","rarity":1,"odds":[0.1,2],"extra":true},{"count":null}])"));
    // Unknown keys are skipped and a null count leaves 1. Enums are written as numbers, so Rare
    // stays 1.
    EXPECT_EQ(RecordToValue(prizes), Json::Parse(R"([{"name":"7","count":1,"rarity":1,"odds":[0.1,2.0]},
                                                     {"name":"","count":1,"rarity":0,"odds":[]}])"));
    EXPECT_THROW(RecordFromValue<Prize>(Json::Parse(R"({"count":[1]})")), Error);
}

}  // namespace
