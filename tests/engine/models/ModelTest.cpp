/*
 * Checks that models written as YAML become the right meshes, materials, bones, points and clips,
 * and that faults in them are reported by file and line. Most tests provide a file through
 * Content, make a model from it by name or from inline Data, and then measure the geometry or a
 * spawned copy posed by its clips. Others follow a model's life: made ahead on background threads,
 * shared by name, let go of, and kept on disk between runs. Provided files and loaded models
 * outlast the step that made them, so tests that replace a file first bring the background work to
 * an end.
 */
#include "engine/models/Model.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/animation/Animation.h"
#include "engine/core/Errors.h"
#include "engine/core/Register.h"
#include "engine/core/Workers.h"
#include "engine/platform/WorkCache.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "support/Testing.h"

namespace engine {
namespace {

class StepCounter : public Component {
public:
    void OnStep(int foot) { steps.push_back(foot); }

    std::vector<int> steps;

    REGISTERED(StepCounter, Component);
};

// Registering OnStep as a message is what lets a clip's event, which knows it only by the name in
// its `call`, reach this component.
REGISTER(StepCounter) { MESSAGE(OnStep); }

// Each call provides its text under a new name, made1, made2 and so on, because Load shares a
// model by name and would otherwise hand back an earlier one.
Ref<Model> Make(const std::string& yaml) {
    static int count = 0;
    const std::string name = "made" + std::to_string(++count);
    Content::Provide("models/" + name + ".yaml", yaml);
    return Model::Load(name);
}

/// A copy of a template, as the game would spawn it.
Handle<GameObject> Spawn(const std::string& model) {
    // The template holds nothing but the model's name, so everything that the copy has comes from
    // the model. Resources adds the folder and the ending to the path that it is given.
    Content::Provide("resources/Spawned/" + model + ".yaml", "model: " + model);
    return Instantiate(Resources::Load<GameObject>("Spawned/" + model));
}

// Sampling at once puts the bones in place without running a frame, so the phase stays exactly as
// set. A clip that cannot be played ends only this helper: the test that called it goes on.
void Pose(const Handle<GameObject>& object, std::string_view clip, float phase) {
    const auto player = object->GetComponent<Animation>();
    ASSERT_TRUE(player->Play(clip)) << clip;
    player->State(clip)->SetNormalizedTime(phase);
    player->Sample();
}

// Gives the place in the world, with the scale and the parents' moves taken in; the joint must
// exist, as the search result is used unchecked.
Vector3 Where(const Handle<GameObject>& object, std::string_view joint) {
    return object->GetTransform()->FindDescendant(joint)->Position();
}

#define EXPECT_AT(actual, x, y, z) EXPECT_LT(glm::distance(actual, Vector3(x, y, z)), 0.01f)

// With the scale of 2, ArmL stands at (0, 2, 2) and HandL at (2, 2, 2); mirroring turns z over,
// which gives ArmR and HandR at z = -2. A point's `at` is in the model's space, not its parent's.
// Hat is cast onto the body's top at (0.25, 0.5, 0), so it ends at (0.5, 1, 0). The hand is a tiny
// box, so that its vertices can stand for the point HandR.
constexpr const char* kWalker = R"(
scale: 2
bones:
  Root: {}
  ArmL: {parent: Root, at: [0, 1, 1], mirror: true}
parts:
  body: {shape: box, size: 1, radius: 0}
  hand: {shape: box, at: [1, 1, 1], size: 0.002, radius: 0, bone: ArmL, mirror: true}
points:
  HandL: {parent: ArmL, at: [1, 1, 1], mirror: true}
  Hat: {on: body, at: [0.25, 0, 0], toward: [0, 1, 0]}
clips:
  flap:
    length: 2
    moves: {arms: {bone: ArmL, turn: [0, 90, 0], cycles: 1, mirror: true}}
    events: [{time: 0.25, call: OnStep, value: 7}]
  row: {like: flap, moves: {arms: {turn: [0, 0, 90], alternate: true}}}
  hop:
    wrap: once
    poses: [{time: 0}, {time: 0.5, Root: {move: [0, 3, 0]}, ArmLR: [0, 0, 90]}, {time: 1}]
)";

TEST(Model, AMemberChangesItsFamilyThroughParameters) {
    Content::Provide("models/family.yaml", R"(
params: {width: 1, tall: $width * 2, color: "#ff0000", flag: 0}
parts:
  body: {shape: box, size: [$width, $tall, 1 + 2 * 3], radius: 0, color: $color * 0.5}
  flag: {if: $flag, shape: box, size: 50}
  lump: {shape: box, size: 90}
)");
    // The new width of 3 also changes what is worked out from it: tall is 3 * 2 = 6, and the depth
    // is 1 + 2 * 3 = 7. The flag's zero leaves out its box of 50 and the null removes the lump of
    // 90; either would show in the bounds. Green at half strength is (0, 0.5, 0).
    const Ref<Model> model = Make("extends: family\nwith: {width: 3, color: '#00ff00'}\nparts: {lump: null}");
    EXPECT_AT(model->mesh->LocalBounds().Size(), 3, 6, 7);
    EXPECT_EQ(model->mesh->Geometry().colors.front(), Color32(Color(0, 0.5f, 0)));
    EXPECT_EQ(Model::Load("Family"), Model::Load("family"));
}

TEST(Model, PartsRepeatNestAndBorrowOtherModels) {
    Content::Provide("models/brick.yaml",
                     "params: {tall: 1}\nparts: {brick: {shape: box, size: [1, $tall, 1], radius: 0}}");
    // Three of the four repeats pass the condition, but $t still runs over all four, as 0, 1/3 and
    // 2/3, so the rows stand at x = 0, 5 and 10. The outer scale doubles the brick, which gives x
    // from -1 to 11, y up to the tallest pick of 3, and z from 1 to 3. Each box has 12 triangles.
    const Ref<Model> model = Make(R"(
parts:
  row:
    repeat: 4
    if: $i < 3
    let: {tall: {pick: $i, of: [1, 3, 2]}}
    at: [15 * $t, 0, 0]
    scale: 2
    parts: {brick: {model: brick, with: {tall: $tall}, at: [0, 0, 1]}}
)");
    EXPECT_EQ(model->mesh->Geometry().indices.size(), 3u * 12 * 3);
    EXPECT_AT(model->mesh->LocalBounds().Min(), -1, -3, 1);
    EXPECT_AT(model->mesh->LocalBounds().Max(), 11, 3, 3);
}

TEST(Model, TranslucentPartsGetABlendedMaterialOfTheirOwn) {
    const Ref<Model> model =
        Make("parts: {glass: {shape: ball, size: 2, color: '#ffffff80'}, core: {shape: box, size: 1, radius: 0}}");
    // The core is drawn first although the glass is written first, since blending needs what lies
    // behind it to be there already. Only the start of the second part is stored: it follows the
    // 36 indices of the box.
    EXPECT_EQ(model->mesh->Geometry().subMeshStarts, std::vector<uint32_t>{36});
    EXPECT_EQ(model->materials.at(0)->state.blend, BlendMode::Opaque);
    EXPECT_EQ(model->materials.at(1)->state.blend, BlendMode::Alpha);
}

TEST(Model, APlantIsDrawnFromBothSidesOnlyWhereItIsOpen) {
    struct Case {
        const char* parts;
        CullMode opaque;
    };
    // The fin and the tube are closed, so their back faces can be skipped. The pipe's profile
    // keeps 0.1 from its axis, which leaves the ends open and the inside in view.
    for (
        const auto& [parts, opaque] : {
            Case{
                "{leaf: {shape: fin, outline: [[0, 0], [1, 1], [0, 2]]}, stem: {shape: tube, path: [[0, 0, 0, 0.1], [0, 2, 0, 0.1]]}}",
                CullMode::Back},
            {"{pipe: {shape: lathe, profile: [[0.1, 0], [0.1, 2]], round: 0}}", CullMode::Off},
        }) {
        SCOPED_TRACE(parts);
        const Ref<Model> plant = Make(fmt::format("sway: 0.5\nparts: {}", parts));
        EXPECT_EQ(plant->materials.at(0)->GetShader()->Name(), "Plant");
        EXPECT_EQ(plant->materials.at(0)->state.cull, opaque);
    }
    const Ref<Model> bulb =
        Make("sway: 0.5\nparts: {glass: {shape: ball, size: 2, color: '#ffffff80'}, core: {shape: ball, size: 1}}");
    EXPECT_EQ(bulb->materials.at(0)->state.cull, CullMode::Back);
    EXPECT_EQ(bulb->materials.at(1)->state.cull, CullMode::Off);  // the core shows through both sides of the glass
    // The default stays two-sided after the models above chose their own culling, so a model must
    // set it on a material of its own and not on the shared one.
    EXPECT_EQ(Material::Default("Plant")->state.cull, CullMode::Off);
}

TEST(Model, ClipsMoveTheBonesAndSkinOfACopy) {
    Content::Provide("models/walker.yaml", kWalker);
    const Handle<GameObject> walker = Spawn("walker");
    EXPECT_AT(Where(walker, "Hat"), 0.5f, 1, 0);
    EXPECT_AT(Where(walker, "HandR"), 2, 2, -2);

    struct Case {
        const char* clip;
        float phase;
        Vector3 left, right;
    };
    // Moves swing as a sine: flap at 0.75 is at -90 degrees about y, which carries the hand's
    // offset (2, 0, 0) to (0, 0, 2) and HandL to (0, 2, 4). Row at 0.25 is at +90 about z, with
    // the right arm opposed by `alternate`, so one hand rises to 4 and the other sinks to 0. Hop
    // adds its move of 3, scaled to 6: 2 + 2 + 6 = 10. At phase 1 it is back at rest.
    for (const auto& [clip, phase, left, right] : {Case{"flap", 0.75f, {0, 2, 4}, {0, 2, -4}},
                                                   {"row", 0.25f, {0, 4, 2}, {0, 0, -2}},
                                                   {"hop", 0.5f, {0, 10, 2}, {0, 10, -2}},
                                                   {"hop", 1, {2, 2, 2}, {2, 2, -2}}}) {
        SCOPED_TRACE(clip);
        Pose(walker, clip, phase);
        EXPECT_LT(glm::distance(Where(walker, "HandL"), left), 0.01f);
        EXPECT_LT(glm::distance(Where(walker, "HandR"), right), 0.01f);
        // The last vertex belongs to the mirrored hand, whose corners lie about 0.0035 from its
        // middle, so the skin is checked against the same place as the point.
        EXPECT_LT(glm::distance(walker->GetComponent<SkinnedMeshRenderer>()->Pose().back().position, right), 0.01f);
    }
}

TEST(Model, ATemplateCanDressItsBonesAndBorrowItsMesh) {
    Content::Provide("models/walker.yaml", kWalker);
    Content::Provide("resources/Dressed.yaml", R"(
model: walker
Animation: {clip: hop}
children: {.../ArmR: {children: {Glove: {position: [1, 0, 0]}}}}
)");
    const Handle<GameObject> dressed = Instantiate(Resources::Load<GameObject>("Dressed"));
    // The glove hangs 1 from ArmR's (0, 2, -2) and not 2: the model's scale is worked into its
    // bones' places, and is not passed on to children added by a template.
    EXPECT_AT(Where(dressed, "Glove"), 1, 2, -2);
    EXPECT_TRUE(dressed->GetComponent<Animation>()->IsPlaying("hop"));
    // The mesh found under the model's path must be the very one that the copy uses, not a second
    // made from the same file.
    EXPECT_EQ(Resources::Load<Mesh>("models/walker"), dressed->GetComponent<MeshRenderer>()->SharedMesh());
}

TEST(Model, TheFirstClipPlaysAndSendsItsEvents) {
    Content::Provide("models/walker.yaml", kWalker);
    // No clip is asked for, so flap plays as the first one. Its event at 0.25 of a length of 2
    // falls at 0.5 seconds, between the checks at 0.4 and 0.6.
    const auto counter = Spawn("walker")->AddComponent<StepCounter>();
    RunSeconds(0.4);
    EXPECT_TRUE(counter->steps.empty());
    RunSeconds(0.2);
    EXPECT_EQ(counter->steps, std::vector{7});
}

TEST(Model, FaultsGiveFileAndLine) {
    struct Case {
        const char *secondLine, *message;
    };
    // Each entry is the second line of a file whose first line declares the parameters. That
    // line's `loop` refers to itself, but is a fault only for the entry that uses it, so
    // parameters must be worked out on demand.
    for (const auto& [secondLine, message] : std::vector<Case>{
             {"parts: {a: {shape: bal}}", "the nearest is 'ball'"},
             {"parts: {a: {shape: ball, size: 1, colour: '#fff'}}", "the nearest is 'color'"},
             {"parts: {a: {shape: ball}}", "'size' is missing"},
             {"parts: {a: {shape: ball, size: 1 + }}", "not a number or a formula"},
             {"parts: {a: {shape: ball, size: 1 / 0}}", "finite"},
             {"parts: {a: {shape: ball, size: $wdth}}", "the nearest is 'width'"},
             {"parts: {a: {shape: ball, size: $loop}}", "depends on itself"},
             {"parts: {a: {shape: ball, size: 1, sides: 1000000}}", "must be from 3 to"},
             {"parts: {a: {shape: ball, size: 1, color: 12}}", "not a colour"},
             {"parts: {a: {shape: ball, size: 1, bone: Nose}}", "unknown bone"},
             {"parts: {a: {shape: fin, outline: [[0, 0], [3, 1], [3, 0], [0, 2]], round: 0}}", "crosses itself"},
             {"parts: {a: {shape: loft, profile: [[0, 1, 0, 1], [1, 1, 0, 1]]}}", "falling x"},
             {"parts: {a: {shape: ball, size: 1}, b: {shape: eye, radius: 1, on: a, at: [5, 0, 0]}}", "misses"},
             {"clips: {a: {like: a}}", "like another clip"},
             {"clips: {a: {poses: [{time: 0.5}, {time: 0.2}]}}", "times must rise"},
             {"with: {widht: 2}", "the nearest is 'width'"},
             {"extends: nothing", "no file models/nothing.yaml"}}) {
        SCOPED_TRACE(secondLine);
        auto make = [&] { Make(std::string("params: {width: 1, loop: $loop + 1}\n") + secondLine); };
        const char* line = std::string_view(secondLine).find("$loop") == std::string_view::npos ? ".yaml:2" : ".yaml:1";
        EXPECT_THAT(make, testing::ThrowsMessage<ContentError>(
                              testing::AllOf(testing::HasSubstr(line), testing::HasSubstr(message))));
    }
    // Files that extend or contain themselves must end in an error and not in recursion without
    // end.
    Content::Provide("models/ouroboros.yaml", "extends: ouroboros");
    Content::Provide("models/nest.yaml", "parts: {inner: {model: nest}}");
    EXPECT_THROW(Model::Load("ouroboros"), ContentError);
    EXPECT_THROW(Model::Load("nest"), ContentError);
}

TEST(Model, ModelsMadeAheadOrSideBySideAreThoseMadeOnTheSpot) {
    Content::Provide("models/aheadWalker.yaml", kWalker);
    Content::Provide("models/aheadBroken.yaml", "parts: {a: {shape: ball}}");
    Content::Provide("models/aheadBadClip.yaml", "parts: {a: {shape: ball, size: 1}}\nclips: {a: {like: a}}");
    // Three of these four are faulty, each at a different stage, yet preparing them throws
    // nothing: the fault waits for the Load of that model, where the caller can be told.
    Model::PrepareAhead({"aheadWalker", "aheadBroken", "aheadMissing", "aheadBadClip"});

    const Ref<Model> ahead = Model::Load("aheadWalker");
    EXPECT_EQ(Model::Load("AheadWalker"), ahead);
    // Extending the walker without changes makes a new model from inline data, so the one made
    // ahead can be compared with one that was not.
    const Ref<Model> onTheSpot = Model::From(Data::Parse("extends: aheadWalker", "inline.yaml"));
    EXPECT_EQ(ahead->mesh->Geometry().positions, onTheSpot->mesh->Geometry().positions);
    EXPECT_EQ(ahead->mesh->Geometry().indices, onTheSpot->mesh->Geometry().indices);
    ASSERT_EQ(ahead->clips.size(), onTheSpot->clips.size());
    for (size_t i = 0; i < ahead->clips.size(); ++i) {
        EXPECT_EQ(ahead->clips[i]->Name(), onTheSpot->clips[i]->Name());
        EXPECT_EQ(ahead->clips[i]->length, onTheSpot->clips[i]->length);
    }
    EXPECT_EQ(ahead->points.size(), onTheSpot->points.size());
    EXPECT_THAT([] { Model::Load("aheadBroken"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("aheadBroken.yaml:1")));
    EXPECT_THROW(Model::Load("aheadMissing"), ContentError);
    EXPECT_THAT([] { Model::Load("aheadBadClip"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("like another clip")));

    std::vector<Data> sources;
    for (int seed = 0; seed < 12; ++seed) {
        sources.push_back(Data::Parse(fmt::format("{{extends: aheadWalker, seed: {}}}", seed), "inline.yaml"));
    }
    // A bare name among the sources stands for the shared model of that name, so the last result
    // must be the same object as `ahead`, while the maps before it are each made anew.
    sources.push_back(Data::MakeScalar("aheadWalker"));
    const std::vector<Ref<Model>> together = Model::FromAll(sources);
    ASSERT_EQ(together.size(), sources.size());
    for (size_t i = 0; i < sources.size(); ++i) {
        EXPECT_EQ(together[i]->mesh->Geometry().positions, Model::From(sources[i])->mesh->Geometry().positions);
    }
    EXPECT_EQ(together.back(), ahead);
    // One broken source makes the whole call throw, even though the others in the list are sound.
    sources.push_back(Data::Parse("{extends: aheadBroken}", "inline.yaml"));
    EXPECT_THROW(Model::FromAll(sources), ContentError);
}

Vector3 SizeOf(const Ref<Model>& model) { return model->mesh->LocalBounds().Size(); }

constexpr const char* kSmallBox = "parts: {body: {shape: box, size: 1, radius: 0}}";
constexpr const char* kLargeBox = "parts: {body: {shape: box, size: 3, radius: 0}}";

TEST(Model, AModelThatNothingHoldsIsLetGoOfAndMadeAgainFromItsFile) {
    Content::Provide("models/letGoFree.yaml", kSmallBox);
    Content::Provide("models/letGoHeld.yaml", kSmallBox);
    const Ref<Model> held = Model::Load("letGoHeld");
    // The result is dropped at once, so nothing but the engine's own record holds this model when
    // unused ones are let go of.
    Model::Load("letGoFree");
    const Handle<GameObject> copy = Spawn("letGoHeld");
    Model::PrepareAhead({"letGoFree"});  // made already: not made again from the file as it is now
    // Background work must be over before the files change; a late read could pick up the large
    // box and hide whether the model was made again.
    Workers::FinishBackground();
    Content::Provide("models/letGoFree.yaml", kLargeBox);
    Content::Provide("models/letGoHeld.yaml", kLargeBox);

    // Only letGoFree counts: letGoHeld is in use by `held` and by the spawned copy, and letGoNever
    // was never loaded. Names match whatever their case.
    EXPECT_EQ(Model::UnloadUnused({"LetGoFree", "letGoHeld", "letGoNever"}), 1);
    EXPECT_AT(SizeOf(Model::Load("letGoFree")), 3, 3, 3);
    EXPECT_EQ(Model::Load("letGoHeld"), held);
    EXPECT_AT(SizeOf(held), 1, 1, 1);
}

TEST(Model, WhatWasMadeAheadAndForgottenIsMadeFromTheFileAsItIsWhenLoaded) {
    // The file grows from 1 to 3 after the model was made ahead. Kept, the prepared model is used
    // and measures 1; forgotten, the file is read anew and gives 3. Forgetting a name that was
    // never prepared does no harm.
    for (const bool forgotten : {false, true}) {
        SCOPED_TRACE(forgotten);
        const std::string path = forgotten ? "forgottenAhead" : "keptAhead";
        Content::Provide("models/" + path + ".yaml", kSmallBox);
        Model::PrepareAhead({path});
        Workers::FinishBackground();
        Content::Provide("models/" + path + ".yaml", kLargeBox);
        if (forgotten) Model::ForgetAhead({path, "neverAhead"});
        const float side = forgotten ? 3 : 1;
        EXPECT_AT(SizeOf(Model::Load(path)), side, side, side);
    }
}

TEST(Model, AModelShapedByAnEarlierProcessIsReadBackTheSameAndShapedAgainWhenAFileItReadChanges) {
    namespace fs = std::filesystem;
    Content::Provide("models/keptWalker.yaml", kWalker);
    Content::Provide("models/keptBox.yaml", kSmallBox);
    // The source draws on two files, one that it extends and one whose model it borrows as a part,
    // so that a change in the borrowed file alone can be tried.
    const Data source = Data::Parse("{extends: keptWalker, parts: {box: {model: keptBox, at: [0, 3, 0]}}}", "a.yaml");
    // Compares what was made piece by piece, since a model read back is a new object. A failed
    // size check leaves this lambda before the loop that would run past the shorter list, but does
    // not end the test.
    const auto same = [](const Ref<Model>& made, const Ref<Model>& anew) {
        const MeshData &geometry = made->mesh->Geometry(), &expected = anew->mesh->Geometry();
        EXPECT_EQ(geometry.positions, expected.positions);
        EXPECT_EQ(geometry.normals, expected.normals);
        EXPECT_EQ(geometry.colors, expected.colors);
        EXPECT_EQ(geometry.indices, expected.indices);
        EXPECT_EQ(geometry.subMeshStarts, expected.subMeshStarts);
        EXPECT_EQ(geometry.bindPoses, expected.bindPoses);
        ASSERT_EQ(geometry.boneWeights.size(), expected.boneWeights.size());
        for (size_t i = 0; i < geometry.boneWeights.size(); ++i) {
            EXPECT_EQ(geometry.boneWeights[i].bones, expected.boneWeights[i].bones);
            EXPECT_EQ(geometry.boneWeights[i].weights, expected.boneWeights[i].weights);
        }
        EXPECT_EQ(made->materials.size(), anew->materials.size());
        ASSERT_EQ(made->bones.size(), anew->bones.size());
        for (size_t i = 0; i < made->bones.size(); ++i) {
            EXPECT_EQ(made->bones[i].name, anew->bones[i].name);
            EXPECT_EQ(made->bones[i].parent, anew->bones[i].parent);
            EXPECT_EQ(made->bones[i].position, anew->bones[i].position);
        }
        ASSERT_EQ(made->points.size(), anew->points.size());
        for (size_t i = 0; i < made->points.size(); ++i) {
            EXPECT_EQ(made->points[i].name, anew->points[i].name);
            EXPECT_EQ(made->points[i].rotation, anew->points[i].rotation);
        }
        ASSERT_EQ(made->clips.size(), anew->clips.size());
        for (size_t i = 0; i < made->clips.size(); ++i) {
            EXPECT_EQ(made->clips[i]->Name(), anew->clips[i]->Name());
            EXPECT_EQ(made->clips[i]->length, anew->clips[i]->length);
            EXPECT_EQ(made->clips[i]->tracks.size(), anew->clips[i]->tracks.size());
        }
    };
    const fs::path folder = TestFolder() / "work-cache";
    WorkCache::SetFolder({});
    // The reference is shaped before the test's folder comes into use, so nothing kept there can
    // have supplied it.
    const Ref<Model> anew = Model::From(source);

    WorkCache::SetFolder(folder);
    same(Model::From(source), anew);
    ASSERT_EQ(std::distance(fs::directory_iterator(WorkCache::Folder()), fs::directory_iterator()), 1);
    // Taking the first entry is enough, as the line above made sure that there is exactly one.
    const fs::path kept = fs::directory_iterator(WorkCache::Folder())->path();
    struct stat before{};
    ASSERT_EQ(stat(kept.c_str(), &before), 0);
    same(Model::From(source), anew);
    struct stat after{};
    ASSERT_EQ(stat(kept.c_str(), &after), 0);
    // The inode number tells a file apart from another put in its place under the same name, so an
    // unchanged number means that the entry was not replaced.
    EXPECT_EQ(after.st_ino, before.st_ino) << "read back, not shaped again";

    // The part that the walker borrows grows, and so does the walker; a copy written wrong is shaped again.
    Content::Provide("models/keptBox.yaml", kLargeBox);
    const Ref<Model> grown = Model::From(source);
    // The box is centred at y = 3, so its top goes from 3.5 to 4.5, and under the walker's scale
    // of 2 from 7 to 9, while the body's lower side stays at -1. The height thus grows from 8 to
    // 10.
    EXPECT_GT(SizeOf(grown).y, SizeOf(anew).y + 1);
    std::ofstream(kept, std::ios::trunc) << "damaged";
    same(Model::From(source), grown);
    Content::Provide("models/keptBox.yaml", kSmallBox);
    same(Model::From(source), anew);
    // The folder is a setting of the whole process, so it is taken back here, or later tests would
    // go on using a folder that is gone.
    fs::remove_all(folder);
    WorkCache::SetFolder({});
}

TEST(Model, TheModelsThatDataNamesByPathAreFoundAtAnyDepthOnce) {
    const Data data = Data::Parse(R"(
model: sharks/reef
children:
  Pose:
    children:
      Fin: {model: fins/left, position: [0, 1, 0]}
      Other: {model: {extends: sharks/reef, clips: {}}}
  Row: [{model: fins/left}, {model: rocks/spire}]
)",
                                  "inline.yaml");
    // Lists as well as maps are searched, and a path is given where it first appears: fins/left is
    // named twice but listed once. A model written inline as a map is not itself a path.
    EXPECT_THAT(Model::PathsIn(data), testing::ElementsAre("sharks/reef", "fins/left", "rocks/spire"));
}

TEST(Content, FilesReadAheadAreTheFilesAndTheirFaultsShowWhenLoaded) {
    Content::Provide("resources/Ahead/Good.yaml", "a: 1\nb: [2, 3]");
    Content::Provide("resources/Ahead/Bad.yaml", "a: [1, 2");
    Content::LoadAhead({"resources/Ahead/Good.yaml", "resources/Ahead/Bad.yaml", "resources/Ahead/Missing.yaml"});
    // Stopping leaves reads that have not begun, so the checks below must hold whether or not a
    // file was reached in time. A missing file gives empty data here, where a missing model
    // throws.
    Workers::StopBackground();
    EXPECT_EQ(Content::Load("resources/Ahead/Good.yaml")["b"].Items().size(), 2u);
    EXPECT_THROW(Content::Load("resources/Ahead/Bad.yaml"), ContentError);
    EXPECT_FALSE(Content::Load("resources/Ahead/Missing.yaml"));
}

// Each file is replaced while background threads may still be reading its older text. A read that
// ends late must not put that text back over the new one. Rounds count from 1, so a stale 0 cannot
// pass for a right answer; many files and rounds give the overlap many chances to occur.
TEST(Content, AFileProvidedWhileItIsReadAheadReadsAsLastProvided) {
    constexpr int kFiles = 64, kRounds = 30;
    std::vector<std::string> paths;
    for (int i = 0; i < kFiles; ++i) paths.push_back(fmt::format("resources/Again/File{}.yaml", i));
    std::string filler = "\nfiller: [0";  // so that a read ahead takes a while
    for (int item = 1; item < 500; ++item) filler += fmt::format(", {}", item);
    filler += "]";
    for (int round = 1; round <= kRounds; ++round) {
        for (const std::string& path : paths) Content::Provide(path, "round: 0" + filler);
        Content::LoadAhead(paths);
        for (const std::string& path : paths) Content::Provide(path, fmt::format("round: {}", round) + filler);
        // Waits for the threads at work, so that no read from this round runs on into the loads or
        // into the next round's files.
        Workers::StopBackground();
        for (const std::string& path : paths) ASSERT_EQ(Content::Load(path)["round"].Int(), round) << path;
    }
}

TEST(Model, EveryShippedModelIsSound) {
    for (const std::string& file : Content::List("models", ".yaml")) {
        SCOPED_TRACE(file);
        const Ref<Model> model = Model::From(Content::Load(file));
        const MeshData& geometry = model->mesh->Geometry();
        model->mesh->Validate();
        // The length is finite only if all three parts are, so one check finds a NaN or an
        // infinity in any of them.
        for (const Vector3& position : geometry.positions) ASSERT_TRUE(std::isfinite(glm::length(position)));
        for (const Vector3& normal : geometry.normals) ASSERT_NEAR(glm::length(normal), 1, 1e-3f);
        for (const auto& [bones, weights] : geometry.boneWeights) {
            // Weights that do not add up to 1 would shrink or stretch the skin as its bones move
            // away from the origin.
            ASSERT_NEAR(weights[0] + weights[1] + weights[2] + weights[3], 1, 1e-3f);
        }
    }
}

TEST(SharkFamily, ATurnEndsWithOnlyTheRootTurnedByHalf) {
    const Handle<GameObject> shark = Spawn("families/shark");
    const Vector3 mouth = Where(shark, "MouthPoint"), tail = Where(shark, "CATRigHub002");
    EXPECT_GT(mouth.x, 1);
    EXPECT_EQ(shark->GetTransform()->FindDescendant("MouthPoint")->ChildCount(), 0);

    Pose(shark, "horizontalTurn", 1);
    // Half a turn about the upright axis turns x over and keeps y; the vertical turn below is
    // about z, so it turns both over. The tail, on the body's axis, lands at -x with nothing left
    // of the bend.
    EXPECT_AT(Where(shark, "MouthPoint"), -mouth.x, mouth.y, 0);
    EXPECT_AT(Where(shark, "CATRigHub002"), -tail.x, 0, 0);
    Pose(shark, "verticalTurn", 1);
    EXPECT_AT(Where(shark, "MouthPoint"), -mouth.x, -mouth.y, 0);
    // The swim must bring the root back to face +x: a rotation left from the turn before would
    // keep the mouth at negative x.
    Pose(shark, "swim", 0);
    EXPECT_GT(Where(shark, "MouthPoint").x, 1);
}

TEST(SharkFamily, TheJawsPartWithoutTearingTheBodyBehindThem) {
    const Handle<GameObject> shark = Spawn("families/shark");
    const auto skin = shark->GetComponent<SkinnedMeshRenderer>();
    const std::vector<Vector3>& rest = skin->SharedMesh()->Geometry().positions;
    Pose(shark, "attack", 0.4f);
    const std::vector<PosedVertex>& posed = skin->Pose();
    const float hinge = Where(shark, "Jaw").x;

    // Vertices at one place at rest are a seam, and how far posing parts them shows what became of
    // it. Ahead of the hinge they are the lips, which must open by more than 0.5; behind it they
    // are the body, where a gap of 0.005 would already be a tear.
    float gape = 0, tear = 0;
    for (size_t a = 0; a < rest.size(); ++a) {
        for (size_t b = 0; b < a; ++b) {
            if (rest[a] != rest[b]) continue;
            // A reference picks which of the two maxima this pair can raise; the 0.01 counts
            // vertices right at the hinge as part of the mouth.
            float& widest = rest[a].x > hinge - 0.01f ? gape : tear;
            widest = std::max(widest, glm::distance(posed[a].position, posed[b].position));
        }
    }
    EXPECT_GT(gape, 0.5f);
    EXPECT_LT(tear, 0.005f);
}

}  // namespace
}  // namespace engine
