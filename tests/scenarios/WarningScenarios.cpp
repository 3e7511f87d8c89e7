/*
 * Checks the messages that a run puts on screen, and above all that a warning has its icon and
 * comes early enough to act on. One test walks the message texts of the localization files and
 * looks each up in the icon table; the others play a lone shark into trouble and read the message
 * back from the HUD. They find a message by its localized text, never by its key, so the helpers
 * first turn a key into its possible texts and then compare these with the labels of the active
 * presets.
 */
#include "app/localization/Localization.h"
#include "engine/core/Text.h"
#include "engine/input/InjectInput.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "run/spawning/SpawnerManager.h"
#include "support/LoneShark.h"
#include "ui/hud/MessageIcons.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/TextPreset.h"
#include "ui/hud/UIHudManager.h"

namespace {

using Style = ScreenMessage::EPresetStyle;
using DeathState = Tarvo::Player::DeathState;

/// The text of a screen message with the name of its icon, or none.
struct Shown {
    std::string text;
    std::string icon;
};

// Reads the HUD as it stands, without running a frame. Presets that are inactive or have no label
// are left out.
std::vector<Shown> ShownMessages() {
    std::vector<Shown> shown;
    for (const Handle<TextPreset>& preset : FindComponents<TextPreset>()) {
        if (!preset->IsActive() || !preset->m_label) continue;
        // A blink may have switched off icon and label together, which still counts as having an
        // icon. An icon that is off while its label is on does not count.
        const bool hasIcon = preset->m_icon && preset->m_icon->GetSprite() &&
                             (preset->m_icon->Enabled() || !preset->m_label->Enabled());  // between two blinks
        shown.push_back({preset->m_label->GetText(), hasIcon ? preset->m_icon->GetSprite()->Name() : ""});
    }
    return shown;
}

/// Waits for the message of one of those keys, or of a key that begins so, and gives the name of its icon.
std::optional<std::string> IconOfMessage(std::string_view key, double seconds = 2) {
    // Gathers the texts that the message may have: the key as given and with 1 to 4 added, so
    // "IG_QUIP_HIT_" also covers "IG_QUIP_HIT_1". A lookup that gives back the key itself is taken
    // as no such entry and dropped.
    std::vector<std::string> texts;
    for (const char* ending : {"", "1", "2", "3", "4"}) {
        const std::string text = Localization::instance()->Get(std::string(key) + ending);
        if (text != std::string(key) + ending) texts.push_back(text);
    }
    std::optional<std::string> icon;
    const auto found = [&] {
        for (const Shown& message : ShownMessages()) {
            for (const std::string& text : texts) {
                // The label only has to begin with the text, so a message that goes on after it
                // still matches. If several match, the last one gives the icon.
                if (message.text.starts_with(text)) icon = message.icon;
            }
        }
        return icon.has_value();
    };
    // A message already on screen is found before any frame runs. The result of the wait can be
    // ignored, since the icon tells whether a message was found.
    if (!found()) (void)RunUntil(found, seconds);
    // No value means that no message came; an empty string means that one came without an icon.
    return icon;
}

// Compares only the end of the sprite's name, so a prefix does no harm. A missing message and a
// message without an icon both fail.
bool IconIs(const std::optional<std::string>& icon, std::string_view name) {
    return icon && icon->ends_with(std::string(name));
}

class Warning : public LoneShark {
protected:
    static Handle<GameObject> Put(const std::string& name, Vector3 position) {
        return SpawnerManager::Spawn(Resources::Load<GameObject>("Prefabs/" + name), nullptr, position, kIdentity);
    }
};

}  // namespace

TEST(MessageIconsTable, EveryTextThatARunShowsHasAnIcon) {
    const std::string families[] = {"IG_TEXTPULSE_",
                                    "IG_QUIP_",
                                    "IG_STREAK_",
                                    "SHARK_HEALTH_",
                                    "INGAME_",
                                    "IG_PORTAL_",
                                    "TID_SHARK_MAX_LVL_REACHED"};
    const Ref<MessageIcons> icons = Resources::Load<MessageIcons>("Settings/MessageIcons");
    ASSERT_TRUE(icons);
    int checked = 0;
    for (const std::string& file : Content::List("resources/Simplified Chinese", ".txt")) {
        for (const std::string_view line : Text::Split(Content::ReadFile(file), '\n')) {
            // The key is what stands before the first "=", trimmed; a line without one is taken
            // whole and then has to pass the family filter like the rest.
            const std::string key(Text::Trim(line.substr(0, line.find('='))));
            if (std::ranges::none_of(families, [&](const std::string& family) { return key.starts_with(family); }))
                continue;
            SCOPED_TRACE(key);
            // The table is searched by the localized text, not by the key.
            const MessageIcons::Entry* entry = icons->Find(Localization::instance()->Get(key));
            EXPECT_TRUE(entry && entry->icon) << "give it a line in resources/Settings/MessageIcons.yaml";
            ++checked;
        }
    }
    // Without this floor the test would pass if no file were listed or no key matched a family.
    EXPECT_GT(checked, 100);
}

TEST_F(Warning, EachDangerSaysWhatItIsWithAnIconSecondsBeforeItCanKill) {
    // A minute into a run, with some health spent: the drain has grown with the clock, as in a real first run. A
    // player who has not yet understood the warning goes on as before, and the danger goes on with them.
    constexpr float kMinuteIntoTheRun = 60;
    constexpr float kHealthLeft = 0.6f;     // of the most
    constexpr double kLeadSeconds = 2;      // that the shark lives on after the warning
    constexpr double kLastCallSeconds = 1;  // after the second warning of hunger, which follows the first
    constexpr float kDiveSpeed = 10;        // units a second, the first shark's speed
    constexpr float kDeepest = 80;          // deeper than the pressure can grow
    constexpr float kVolcanoDamage = 14;    // a second, while the shark stays in an eruption
    constexpr float kRamInterval = 0.5f;    // seconds between the hull's hits on a shark that stays in the way
    constexpr float kHullHit = 12;          // the jet ski's, as its template sets it
    // One danger: bringOn sets it up once, keepOn holds it up while the lead runs, and key and
    // icon name the warning expected in between.
    struct Case {
        const char* name;
        std::function<void()> bringOn;
        std::function<void()> keepOn;  // each frame after the warning
        const char* key;
        const char* icon;
        double lead = kLeadSeconds;
    };
    // Shared by the cases that spawn a creature; the loop destroys it after each case, so that it
    // can't reach into the next.
    Handle<GameObject> attacker;
    float sinceHit = 0;
    const Case cases[] = {
        {"deep", [] { PutAt({520, -46, 0}); },  // over the trench, where the water goes on down
         [] {
             const Vector3 at = Shark().position();
             // Sinks at a rate independent of the frame length: in the two seconds of lead about
             // 20 units, from -46 to some -66 if nothing else moves the shark.
             if (-at.y < kDeepest) PutSharkAt(at - Vector3(0, kDiveSpeed * Time::Delta(), 0));
         },
         "IG_TEXTPULSE_TOO_DEEP", "depth"},
        {"hungry", [] { Shark().SetHealthPower(0.26f * Shark().healthPowerMax()); }, [] {}, "SHARK_HEALTH_STARVING",
         "hungry"},
        {"starving", [] { Shark().SetHealthPower(0.099f * Shark().healthPowerMax()); }, [] {}, "SHARK_HEALTH_CRITICAL",
         "hungry", kLastCallSeconds},
        {"beached",
         [] {
             // Steps left from the middle one unit at a time until the ground stands at least 1.5
             // high, giving up at -900.
             float shore = 0;
             while (shore > -900 && GameLogic::GetGroundHeight({shore, 50, 0}, 200) < 1.5f) --shore;
             PutAt({shore, 4, 0});
         },
         [] {}, "IG_TEXTPULSE_BEACHED", "beached"},
        {"stung",
         [&] {
             attacker = Put("Creatures/PF_Jellyfish1", kOpenWater + Vector3(2, 1, 0));
             RunFrames(2);
             PutSharkAt(attacker->GetTransform()->Position());
         },
         [&] {
             if (attacker) PutSharkAt(attacker->GetTransform()->Position());
         },
         "IG_QUIP_STUNG_", "sting"},
        {"rammed",
         [&] {
             PutAt({0, -2, 0});
             attacker = Put("Creatures/PF_JetSki", {3, 0, 0});
             RunFrames(2);
             sinceHit = 0;
             Shark().OnAttackDamage(kHullHit, attacker, Tarvo::Player::DamageBlood::medium, false);
         },
         [&] {
             // Counts only once the warning has come, as keepOn doesn't run before. With a hit
             // every half second, the lead holds about four more after the first.
             sinceHit += Time::Delta();
             if (sinceHit < kRamInterval || !attacker) return;
             sinceHit = 0;
             Shark().OnAttackDamage(kHullHit, attacker, Tarvo::Player::DamageBlood::medium, false);
         },
         "IG_QUIP_HIT_", "hit"},
        {"burnt", [] { Shark().TryIgniteForSeconds("Volcano", kVolcanoDamage, 2); },
         [] { Shark().TryIgniteForSeconds("Volcano", kVolcanoDamage, 2); }, "IG_TEXTPULSE_ATK_PYRO_", "fire"},
    };
    for (const Case& danger : cases) {
        SCOPED_TRACE(danger.name);
        // Each case starts from the same place, health and clock. Old messages are stopped, since
        // one left over could be taken for the new warning or keep it from showing.
        PutAt(kOpenWater);
        Shark().SetHealthPower(kHealthLeft * Shark().healthPowerMax());
        GameLogic::GameTime = kMinuteIntoTheRun;
        for (const Handle<TextPreset>& preset : FindComponents<TextPreset>()) preset->StopPreset();
        RunFrames(2);
        danger.bringOn();
        const std::optional<std::string> icon = IconOfMessage(danger.key);
        EXPECT_TRUE(IconIs(icon, danger.icon)) << icon.value_or("no message");
        game.Screenshot(std::string("warning-") + danger.name);
        const float warnedAt = GameLogic::GameTime;
        // True only if the shark dies within the lead; running out of time is the good outcome.
        const bool died = RunUntil(
            [&] {
                danger.keepOn();
                return Shark().isDead();
            },
            danger.lead);
        EXPECT_FALSE(died) << "dead " << GameLogic::GameTime - warnedAt << " s after the warning";
        RecordProperty(std::string("health_after_warning_") + danger.name, std::to_string(Shark().healthPower()));
        if (attacker) Destroy(attacker);
        if (Shark().isDead()) break;  // the rest would start from a dead shark
    }
}

TEST_F(Warning, AWarningTakesTheSlotOfAMessageButNotOfAnotherWarning) {
    const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage();
    const auto show = [&](const char* key) {
        // Style, colour and material are the same for each call, so only the text can set a
        // warning apart from another message.
        messages->ShowMessage(Style::InfoBlink, Localization::instance()->Get(key), messages->m_defaultColor,
                              messages->m_defaultMaterial);
        RunFrames(1);
    };
    show("IG_TEXTPULSE_MISSION");
    show("IG_TEXTPULSE_TOO_DEEP");
    EXPECT_TRUE(IconIs(IconOfMessage("IG_TEXTPULSE_TOO_DEEP", 0), "depth"));
    show("IG_TEXTPULSE_SUPERMISSION");
    show("SHARK_HEALTH_STARVING");
    // The first warning has outlasted both a plain message and a second warning. Zero seconds asks
    // what is showing now, not what may still come.
    EXPECT_TRUE(IconOfMessage("IG_TEXTPULSE_TOO_DEEP", 0));
    EXPECT_FALSE(IconOfMessage("IG_TEXTPULSE_SUPERMISSION", 0));
    EXPECT_FALSE(IconOfMessage("SHARK_HEALTH_STARVING", 0));
}

TEST_F(Warning, TheLastWordsOfADeathShowASkull) {
    // Leaves one point of health and lets the run itself bring the death.
    Shark().SetHealthPower(1);
    ASSERT_TRUE(RunUntil([] { return Shark().isDead(); }));
    const std::optional<std::string> icon = IconOfMessage("SHARK_HEALTH_DEAD_", 0);
    EXPECT_TRUE(IconIs(icon, "skull")) << icon.value_or("no message");
    game.Screenshot("warning-dead");
}

TEST_F(Warning, TheMapKeyBeforeTheMapIsBoughtSaysWhereToBuyIt) {
    UiInput::Press(Key::M);
    EXPECT_TRUE(IconIs(IconOfMessage("IG_TEXTPULSE_MAP_LOCKED"), "map"));
    // The refused key must not halt the run.
    EXPECT_FALSE(App::paused());
    game.Screenshot("warning-map");
}
