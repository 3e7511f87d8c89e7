#include <gtest/gtest.h>

#include <algorithm>

#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/input/InjectInput.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScatterRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/CanvasContents.h"
#include "engine/ui/text/TextLayout.h"
#include "foundation/extensions/RectExtensions.h"
#include "liveops/bosses/AITrashBoss.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/jam/DAZGoodActionSpawner.h"
#include "liveops/jam/DAZManager.h"
#include "liveops/jam/HUD_DAZGoal.h"
#include "liveops/jam/HUD_DAZ_FillBar.h"
#include "liveops/jam/Popup_DAZInfo.h"
#include "liveops/jam/Popup_GGJamRewards.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/ProgressLines.h"
#include "support/ScreenFit.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/framework/PopupManager.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/TextPreset.h"
#include "ui/hud/UIHudManager.h"

// The jam of every player's default: after the first run the main menu's button opens its road, whose Play starts a
// grey run on the mangrove coast with the jam's bar. Rubbish eaten there fills the bar and pays seeds, a seed plants a
// tree at a spot, and all of it is there after a restart.

namespace {

Ref<DAZManager> Jam() { return GameEventsManagersController::Instance()->GameEventManager.As<DAZManager>(); }

Tarvo::Player& Shark() { return *GameLogic::player(); }

/// Eats a piece of the sea's rubbish, as if the shark had caught it; false when there is none.
bool EatRubbish() {
    for (const Handle<Edible>& prey : FindComponents<Edible>()) {
        if (prey->m_dazGarbageAmount <= 0 || !prey->GetGameObject()->ActiveInHierarchy()) continue;
        prey->GetTransform()->SetPosition(Shark().mouthPoint()->Position());
        RunFrames(1);
        Shark().BiteKill();
        return true;
    }
    return false;
}

bool ReadSaturation(const std::vector<Ref<Material>>& materials) {
    return std::ranges::any_of(materials, [](const Ref<Material>& material) {
        return std::ranges::count(material->GetShader()->defines, "SATURATION") > 0;
    });
}

bool ReadsSaturation(const Renderer& renderer) { return ReadSaturation(renderer.SharedMaterials()); }

/// Of the world's ground and what grows on it, how many renderers draw with a shader that reads the global
/// saturation, and how many there are; each copy of a scattered model counts as a renderer.
std::pair<int, int> SceneryReadingSaturation() {
    std::pair<int, int> counts;
    for (const Handle<Renderer>& renderer : FindComponents<Renderer>()) {
        if (!renderer->isScenery) continue;
        if (const auto* scatter = Cast<ScatterRenderer>(renderer.Get())) {
            for (size_t place = 0; place < scatter->PlaceCount(); ++place) {
                ++counts.second;
                if (ReadSaturation(scatter->VariantAt(place).materials)) ++counts.first;
            }
            continue;
        }
        ++counts.second;
        if (ReadsSaturation(*renderer)) ++counts.first;
    }
    return counts;
}

void OpenTheRoadAndPlay(Game& game) {
    game.WaitUntil("the jam's button", [] { return UiInput::Find("BtnGameEvent") != nullptr; });
    game.Tap("BtnGameEvent");
    game.WaitUntil("the jam's road",
                   [] { return static_cast<bool>(PopupManager::Instance()->GetCurrentPopup<Popup_GGJamRewards>()); });
    RunSeconds(1);
    game.Screenshot("jam-road");
    game.Tap("BtnPlay");
    game.WaitFor(Game::State::InGame);
}

/// A first run, which opens the jam, and then the jam's run, past its explanation.
void PlayTheJamAfterAFirstRun(Game& game) {
    game.StartRun();
    game.EndRun();
    game.LeaveResults();
    game.GoToMainMenu();
    game.AnswerPopups();
    OpenTheRoadAndPlay(game);
    game.AnswerPopups();  // the jam's explanation, the first time
}

}  // namespace

TEST(JamScenario, AfterTheFirstRunTheRoadPlaysAMangroveRunWhoseRubbishSeedsAndTreesOutlastARestart) {
    AllowTheFirstChargeQueue();
    Game::Session([] {
        Game game;
        game.StartRun();
        const auto [normalGrey, normalScenery] = SceneryReadingSaturation();
        EXPECT_GT(normalScenery, 100);
        EXPECT_EQ(normalGrey, 0);  // a normal run keeps its colours whatever the saturation
        game.EndRun();
        game.LeaveResults();
        game.GoToMainMenu();
        game.AnswerPopups();
        OpenTheRoadAndPlay(game);
        EXPECT_TRUE(GameEventsManagersController::Instance()->IsPlayingGameEvent);
        EXPECT_TRUE(Scenes::Find("World_Mangrove"));
        const auto explanation = PopupManager::Instance()->GetCurrentPopup<Popup_DAZInfo>();
        ASSERT_TRUE(explanation);
        EXPECT_GE(explanation->m_worlWideFill->FillAmount(), 0.25f) << "the world's trees well under way";
        game.AnswerPopups();  // the jam's explanation, the first time
        game.WaitUntil("the jam's bar", [] { return static_cast<bool>(HUD_DAZ_FillBar::Instance); });
        const Handle<HUD_DAZ_FillBar> bar = HUD_DAZ_FillBar::Instance;
        ASSERT_EQ(bar->m_goalTransfroms.size(), 4u);
        // The coast's ground and plants are grey; its creatures and the sea keep their colours.
        EXPECT_EQ(Shader::Globals().GetFloat("_Saturation"), 0);
        const auto [jamGrey, jamScenery] = SceneryReadingSaturation();
        EXPECT_GT(jamScenery, 100);
        EXPECT_EQ(jamGrey, jamScenery);
        EXPECT_FALSE(ReadsSaturation(*Shark().GetComponentInChildren<Renderer>()));

        const Ref<DAZManager> jam = Jam();
        // The rubbish within reach; when none is left, the shark swims on along the coast, kept fed meanwhile.
        const Vector3 coast[] = {{-60, -3, 0}, {-110, -2, 0}, {20, -7, 0}, {90, -12, 0}, {160, -25, 0}, {-20, -6, 0}};
        for (int bite = 0, stop = 0; bite < 600 && jam->TotalGarbageCollected < 150; ++bite) {
            if (!EatRubbish()) {
                Shark().GetTransform()->SetPosition(coast[stop++ % std::size(coast)]);
                RunSeconds(2);
            }
            Shark().SetHealthPower(100);
            RunFrames(2);
        }
        ASSERT_GE(jam->TotalGarbageCollected, 150);
        EXPECT_EQ(jam->CurrentTokensAmount, 2);  // the first segment's seeds
        RunSeconds(1.2);
        EXPECT_TRUE(bar->m_goalTransfroms[0]->GetGameObject()->GetComponent<HUD_DAZGoal>()->m_tick->ActiveSelf());
        EXPECT_EQ(bar->m_tokensAmountLabel->GetText(), "2");
        EXPECT_GT(bar->m_fill->Width(), 0);
        game.Screenshot("jam-run");

        const Handle<DAZGoodActionSpawner> spot = FindComponents<DAZGoodActionSpawner>().front();
        const std::string spotName = spot->GetGameObject()->Name();
        spot->GetTransform()->SetPosition(Shark().position());
        RunSeconds(6);
        EXPECT_EQ(jam->GoodActionsDone, 1);
        EXPECT_EQ(jam->CurrentTokensAmount, 1);
        EXPECT_TRUE(jam->GetDAZGoodActionData(spotName));
        game.Screenshot("jam-tree");
        game.EndRun();

        // The results count the run's tree onto the bar, in sight and clear of the rest in every window shape.
        game.WaitUntil("the jam's tree count", [] {
            const Handle<GameObject> panel = UiInput::Find("JamPanel");
            return panel && RectTransform::Require(*panel)->AnchoredPosition().y == -194;
        });
        RunSeconds(0.5);
        EXPECT_EQ(UiInput::Find("JamPanel")->GetTransform()->Find("Amount")->GetComponent<Label>()->GetText(), "1/12");
        EXPECT_FALSE(bar->GetGameObject()->ActiveInHierarchy()) << "The jam's bar shows through the results";
        const Handle<GameObject> seeds = UiInput::Find("PopupContent/Tokens/Icon");
        ASSERT_TRUE(seeds);
        EXPECT_EQ(seeds->GetComponent<Image>()->GetSprite(), Resources::Load<Sprite>("UI/Icons/seed"));
        for (const auto [width, height] :
             {std::pair{1280, 720}, {640, 480}, {900, 700}, {500, 700}, {720, 1280}, {2560, 1080}}) {
            SCOPED_TRACE(testing::Message() << width << " x " << height);
            Screen::Resize(width, height);
            RunSeconds(0.5);
            for (const std::string& fault : ScreenFit::Faults()) {
                if (fault.find("Popup_ResultsScreen") != std::string::npos) ADD_FAILURE() << fault;
            }
            game.Screenshot(Concat("jam-results-", width, "x", height));
        }
        Screen::Resize(1280, 720);
        game.LeaveResults();
    });
    Game game;
    game.GoToMainMenu();
    const Ref<DAZManager> jam = Jam();
    ASSERT_TRUE(jam);
    EXPECT_GE(jam->TotalGarbageCollected, 150);
    EXPECT_EQ(jam->CurrentTokensAmount, 1);
    EXPECT_EQ(jam->GoodActionsDone, 1);
    EXPECT_EQ(jam->GoodActions.size(), 1u);
}

namespace {

/// The nearest trash boss that is out in the sea; none while its spawners wait.
Handle<AITrashBoss> NearestTrashBoss() {
    Handle<AITrashBoss> nearest;
    for (const Handle<AITrashBoss>& boss : FindComponents<AITrashBoss>()) {
        if (!boss->GetGameObject()->ActiveInHierarchy()) continue;
        if (!nearest || Distance(boss->GetTransform()->Position(), Shark().position()) <
                            Distance(nearest->GetTransform()->Position(), Shark().position()))
            nearest = boss;
    }
    return nearest;
}

Vector2 HeadingTo(Vector3 at) {
    const Vector3 way = at - Shark().position();
    return glm::length(Vector2(way.x, way.y)) > 0.01f ? glm::normalize(Vector2(way.x, way.y)) : Vector2(1, 0);
}

}  // namespace

TEST(JamScenario, TheMangroveRunsTrashBossIsBrokenUpByBoostedRamsSteeredByTheKeys) {
    AllowTheFirstChargeQueue();
    constexpr float kBoostWithin = 7;     // metres: a player keeps the boost for the last stretch
    constexpr double kReaction = 0.1;     // seconds between looks at the boss
    constexpr double kLongestFight = 90;  // seconds
    Game game;
    PlayTheJamAfterAFirstRun(game);

    const Hands keys(Hands::Device::Keyboard);
    const Handle<GameObject> channel = GameObject::Find("SP_TrashBossChannel");
    ASSERT_TRUE(channel);
    Handle<AITrashBoss> boss;
    int rams = 0;
    const int64_t scoreBefore = GameLogic::playerScore();
    bool shownTheBoss = false;
    for (double fought = 0; fought < kLongestFight && !Shark().isDead(); fought += kReaction) {
        if (!boss) boss = NearestTrashBoss();
        if (boss && boss->m_hitsToKillIt <= 0) break;
        const Vector3 target = boss ? boss->GetTransform()->Position() : channel->GetTransform()->Position();
        const bool close = boss && Distance(target, Shark().position()) < kBoostWithin;
        if (close && !shownTheBoss) {
            game.Screenshot("boss");
            shownTheBoss = true;
        }
        if (close) InjectInput::KeyDown(Key::LeftShift);
        const int before = boss ? boss->m_hitsToKillIt : 0;
        keys.Swim(HeadingTo(target), kReaction);
        if (close) InjectInput::KeyUp(Key::LeftShift);
        if (!boss && before > 0) {  // the last ram breaks it up at once
            rams += before;
            break;
        }
        if (boss) rams += before - boss->m_hitsToKillIt;
    }
    ASSERT_TRUE(shownTheBoss) << "the shark never came near a trash boss";
    EXPECT_EQ(rams, 5) << "each boosted ram counts once, until the boss breaks up";
    EXPECT_FALSE(boss) << "broken up";
    EXPECT_GT(GameLogic::playerScore(), scoreBefore);
}

namespace {

/// The box round what a part of the screen draws, its children included, on the screen's plane.
Rect DrawnBox(const Transform& part) {
    std::optional<Rect> box;
    const auto add = [&](const Rect& each) { box = box ? Tarvo::RectExtensions::CombineRect(*box, each) : each; };
    for (const Handle<RectTransform>& each : part.GetComponentsInChildren<RectTransform>()) {
        if (const Handle<Label> label = each->GetComponent<Label>()) {
            if (label->GetText().empty()) continue;
            for (const TextLine& line : label->Shaped().lines)
                add(CanvasContents::BoxAround(line.box, each->LocalToWorld()));
        } else {
            add(CanvasContents::BoxAround(each->LocalRect(), each->LocalToWorld()));
        }
    }
    return box.value_or(Rect{});
}

}  // namespace

// A gold rush in a jam run: its banner and the multiplier, which stand where the jam's bar is, go under the bar.
TEST(JamScenario, AGoldRushsBannerAndItsMultiplierStandUnderTheJamsBar) {
    AllowTheFirstChargeQueue();
    Game game;
    PlayTheJamAfterAFirstRun(game);
    game.WaitUntil("the jam's bar", [] { return static_cast<bool>(HUD_DAZ_FillBar::Instance); });
    const Handle<HUD_DAZ_FillBar> bar = HUD_DAZ_FillBar::Instance;
    const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage();
    for (const auto [width, height] : {std::pair{1280, 720}, {640, 480}, {500, 700}, {2560, 1080}}) {
        SCOPED_TRACE(Concat(width, " x ", height));
        Screen::Resize(width, height);
        RunFrames(2);
        messages->DesactivateAllTexts();
        messages->ShowBigGoldRush(Localization::instance()->Get("IG_TEXTPULSE_GOLDRUSH"),
                                  messages->m_multiplierMaterial);
        messages->ShowMessage(ScreenMessage::EPresetStyle::Multiplier, "X2", messages->m_multiplierColor,
                              messages->m_multiplierMaterial);
        RunSeconds(0.6);
        const Handle<Transform> banner = messages->GetTransform()->FindDescendant("BigGoldRush");
        const Handle<TextPreset> multiplier = messages->GetPreset(ScreenMessage::EPresetStyle::Multiplier);
        for (const Handle<GameObject>& part : {bar->m_fill->GetTransform()->Parent()->GetGameObject(),
                                               bar->m_tokensAmountPanel, bar->m_goodActionsPanel}) {
            const Rect taken = DrawnBox(*part->GetTransform());
            for (const auto& [name, text] : {std::pair{"the banner", DrawnBox(*banner)},
                                             {"the multiplier", DrawnBox(*multiplier->GetTransform())}}) {
                const Rect shared = taken.Intersection(text);
                EXPECT_TRUE(shared.width <= 0 || shared.height <= 0) << name << " lies over " << part->Name();
            }
        }
        game.Screenshot(Concat("jam-gold-rush-", width, "x", height));
    }
}
