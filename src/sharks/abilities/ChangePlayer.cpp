/*
 * Swaps the run's player for a second shark and back, as a state machine that LateUpdate drives.
 * Start reads the promotion and switches the component off if it is disabled, out of its dates or
 * wrongly named. Idle waits for the transform conditions, Transformed for its time or the cancel
 * conditions, and CoolDown for its time alone. The last two share m_timer, so entering either sets
 * it to 0. Both sharks are kept and merely activated or deactivated, so later transformations
 * reuse the same pair.
 */
#include "sharks/abilities/ChangePlayer.h"

#include <algorithm>

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/config/RemoteConfigManager.h"
#include "creatures/ai/MovementControl.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/RigidBody.h"
#include "engine/resources/Resources.h"
#include "foundation/logging/ZQ.h"
#include "foundation/utilities/TarvoUtilitiesClasses.h"
#include "liveops/gameevents/GameCondition.h"
#include "run/effects/ParticleManager.h"
#include "run/player/Player.h"
#include "run/player/PlayerMovementControl.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "ui/hud/UIHudManager.h"

namespace {

constexpr const char* kNoPrefab = "There isn't shark prefab for shark transformations";
constexpr const char* kPrefabFolder = "Prefabs/Sharks/";
constexpr float kSmokeDepth = -8;
constexpr float kStartLock = 0.2f;  // seconds for which the new shark stands still
constexpr float kDefaultCoolDown = 20;
constexpr float kDefaultTransformTime = 10;

// Both ends are included, and both dates must be readable: a missing or malformed one closes the
// promotion rather than leaving it open.
bool InDates(const std::optional<DateTime>& start, const std::optional<DateTime>& end) {
    const DateTime now = DateTime::Now();
    return start && end && *start <= now && now <= *end;
}

Ref<GameCondition> MakeCondition(const std::string& name, const std::string& parameters) {
    const Ref<GameCondition> condition = Tarvo::TarvoUtilities::GetInstance(name).As<GameCondition>();
    // The exception reaches Start, which switches the whole promotion off rather than running it
    // with a condition left out.
    if (!condition) throw ArgumentError("No shark transformation condition is called " + name);
    if (parameters.empty()) return condition;
    std::vector<Value> list;
    // Parameters are passed on as strings: "3,5" gives the two values "3" and "5".
    for (const std::string& parameter : Text::Split(parameters, ",")) list.emplace_back(parameter);
    condition->SetParameters(list);
    return condition;
}

std::string Member(const Value& object, std::string_view key) {
    // Anything but a string counts as empty, so in the document even Enabled and the times must be
    // in quotes: a bare true does not switch the promotion on.
    const Value* member = object.IsMap() ? object.Find(key) : nullptr;
    return member && member->IsString() ? member->ToString() : std::string();
}

}  // namespace

REGISTER(ChangePlayer) { OPTIONAL_FIELD(m_defaultConfig); }

ChangePlayer::Conditions ChangePlayer::ReadCondition(std::string_view path) {
    RemoteConfigManager& config = RemoteConfigManager::Instance();
    std::vector<Ref<GameCondition>> conditions;
    // The numbers must run from 1 without a gap: with only condition1 and condition3, the search
    // stops at 2 and the third is never read.
    for (int n = 1;; ++n) {
        const std::string key = std::string(path) + "condition" + std::to_string(n);
        const std::string name = config.GetVariableString(key + ".name", "");
        if (name.empty()) break;
        conditions.push_back(MakeCondition(name, config.GetVariableString(key + ".parameters", "")));
    }
    // An empty list must not be returned, because Hold would find all of its zero conditions
    // completed and the shark would change at once.
    if (conditions.empty()) return std::nullopt;
    return conditions;
}

ChangePlayer::Conditions ChangePlayer::ReadCondition(const Value& document) {
    std::vector<Ref<GameCondition>> conditions;
    for (int n = 1;; ++n) {
        const Value* entry = document.IsMap() ? document.Find("condition" + std::to_string(n)) : nullptr;
        const std::string name = entry ? Member(*entry, "name") : std::string();
        if (name.empty()) break;
        conditions.push_back(MakeCondition(name, Member(*entry, "parameters")));
    }
    if (conditions.empty()) return std::nullopt;
    return conditions;
}

void ChangePlayer::Start() {
    try {
        // Remote configuration wins as soon as it has the variable, even if its promotion is off
        // or over; the document is not a fallback for that.
        if (RemoteConfigManager::Instance().HasVariable("SharkTransform")) return ReadRemoteConfiguration();
        const std::optional<Value> document = m_defaultConfig ? Json::TryParse(m_defaultConfig->text) : std::nullopt;
        // Without a readable document the component stays on, but having no conditions it never
        // leaves Idle.
        if (document && document->IsMap()) ReadDocument(*document);
    } catch (const ArgumentError& error) {
        SwitchOff(error.what());
    }
}

void ChangePlayer::ReadRemoteConfiguration() {
    RemoteConfigManager& config = RemoteConfigManager::Instance();
    const bool enabled = config.GetVariableBoolean("SharkTransform.Enabled", false);
    const auto start = DateTime::TryParse(config.GetVariableString("SharkTransform.StartDate", ""));
    const auto end = DateTime::TryParse(config.GetVariableString("SharkTransform.EndDate", ""));
    // A promotion that is off or out of its dates is an ordinary case, so no error is logged,
    // unlike for a bad shark name.
    if (!enabled || !InDates(start, end)) return SetEnabled(false);
    if (!LoadPrefab(config.GetVariableString("SharkTransform.Prefab", ""))) return;
    m_transformConditions = ReadCondition(std::string_view("SharkTransform.TransformConditions."));
    m_cancelCondition = ReadCondition(std::string_view("SharkTransform.CancelConditions."));
    m_coolDownTimer = config.GetVariableFloat("SharkTransform.CoolDown", kDefaultCoolDown);
    m_transformTimer = config.GetVariableFloat("SharkTransform.TransformTime", kDefaultTransformTime);
}

void ChangePlayer::ReadDocument(const Value& document) {
    const Value* found = document.Find("SharkTransform");
    const Value promotion = found ? *found : Value();
    const auto start = DateTime::TryParse(Member(promotion, "StartDate"));
    const auto end = DateTime::TryParse(Member(promotion, "EndDate"));
    if (Member(promotion, "Enabled") != "true" || !InDates(start, end)) return SetEnabled(false);
    if (!LoadPrefab(Member(promotion, "Prefab"))) return;
    // Find needs a map, and the "true" read for Enabled above has already shown that promotion is
    // one. A missing member becomes an empty value, which ReadCondition turns into no conditions.
    const auto member = [&](std::string_view key) { return promotion.Find(key) ? *promotion.Find(key) : Value(); };
    m_transformConditions = ReadCondition(member("TransformConditions"));
    m_cancelCondition = ReadCondition(member("CancelConditions"));
    // A missing, unquoted or unreadable number falls back to the default.
    m_coolDownTimer = TryParseFloat(Member(promotion, "CoolDown")).value_or(kDefaultCoolDown);
    m_transformTimer = TryParseFloat(Member(promotion, "TransformTime")).value_or(kDefaultTransformTime);
}

// The name comes from configuration, so it may only name a template in the sharks' own folder.
bool ChangePlayer::LoadPrefab(const std::string& name) {
    // The comma operator runs SwitchOff first and then returns false, here and in the two tests
    // below.
    if (name.empty()) return SwitchOff(kNoPrefab), false;
    if (name.find_first_of("/\\") != std::string::npos) {
        return SwitchOff("A shark transformation names a path instead of a shark: " + name), false;
    }
    m_newPlayerPrefab = Resources::Load<GameObject>(kPrefabFolder + name);
    if (!m_newPlayerPrefab) return SwitchOff("No shark template for shark transformations is called " + name), false;
    return true;
}

void ChangePlayer::SwitchOff(std::string_view error) {
    SetEnabled(false);
    ZQ::Player.Error(error);
}

bool ChangePlayer::Hold(const Conditions& conditions) {
    // Absent conditions count as not holding: without transform conditions the shark never
    // changes, and without cancel conditions only the timer changes it back.
    return conditions && std::ranges::all_of(*conditions, [](const auto& c) { return c->IsConditionCompleted(); });
}

void ChangePlayer::GameEnded() {
    // m_originalPlayer is empty until the first transformation, and then there is nothing to
    // restore.
    if (m_originalPlayer) GameLogic::SetPlayer(m_originalPlayer);
}

void ChangePlayer::LateUpdate() {
    // While this returns early, no state advances and the timers stand still.
    if (App::paused() || !GameLogic::player() || GameLogic::player()->isDead()) return;
    switch (m_state) {
        case State::Idle:
            if (Hold(m_transformConditions)) Transform();
            break;
        case State::Transformed:
            m_timer += Time::Delta();
            if (m_timer >= m_transformTimer || Hold(m_cancelCondition)) TransformBack();
            break;
        case State::CoolDown:
            m_timer += Time::Delta();
            // With the defaults, 10 s as the other shark and 20 s of rest put the next test of the
            // conditions about 30 s after a change, or sooner if a cancel condition cut the first
            // part short.
            if (m_timer < m_coolDownTimer) break;
            m_timer = 0;
            m_state = State::Idle;
            break;
    }
}

void ChangePlayer::Transform() {
    if (!m_originalPlayer) m_originalPlayer = GameLogic::player();
    Tarvo::Player& own = *m_originalPlayer;
    own.GetGameObject()->SetActive(false);
    // The second shark is made on the first transformation only; later ones reuse the one that
    // TransformBack deactivated.
    if (!m_currentPlayer) {
        m_currentPlayer = Instantiate(m_newPlayerPrefab)->GetComponent<Tarvo::Player>();
        m_currentPlayer->IsGodMode = true;
    }
    Tarvo::Player& other = *m_currentPlayer;
    ParticleManager::EmitBatchedParticle(ParticleID::smokeChange, {own.position().x, own.position().y, kSmokeDepth},
                                         App::sharkStats()->sharkScale);
    // A reused shark could still carry motion from its last turn, so it starts from rest. The
    // constant force of the player's own shark is cleared too, so that no old push is waiting when
    // it returns.
    other.cachedRigidbody()->SetVelocity(kZero3);
    other.cachedRigidbody()->SetAngularVelocity(kZero3);
    own.ConstantForce->SetForce(kZero3);
    other.ConstantForce->SetForce(kZero3);
    other.GetTransform()->SetPositionAndRotation(own.position(), own.GetTransform()->Rotation());
    other.GetGameObject()->SetActive(true);
    if (other.m_movementControl) other.m_movementControl->m_aboveWaterMovement = AboveWaterMovement::free;
    // Health is copied in this direction only; TransformBack copies none back.
    other.SetHealthPower(own.healthPower());
    GameLogic::SetPlayer(m_currentPlayer);
    GameLogic::gameCamera()->ResetTarget();
    other.SetSharkCanMove(false);
    Rozu::Wait(kStartLock, {this, [this] {
                                // The wait ends in a later frame, when the second shark may be
                                // gone, hence the test.
                                if (m_currentPlayer) m_currentPlayer->SetSharkCanMove(true);
                            }});
    m_timer = 0;
    m_state = State::Transformed;
    if (const auto hud = UIHudManager::Instance()) hud->HideAbilityButton(true);
}

void ChangePlayer::TransformBack() {
    Tarvo::Player& own = *m_originalPlayer;
    Tarvo::Player& other = *m_currentPlayer;
    // Unlike the start from rest in Transform, the way back hands over speed and place, so the
    // player's own shark carries on the movement.
    own.cachedRigidbody()->SetVelocity(other.cachedRigidbody()->Velocity());
    own.cachedRigidbody()->SetAngularVelocity(other.cachedRigidbody()->AngularVelocity());
    own.GetTransform()->SetPositionAndRotation(other.position(), other.GetTransform()->Rotation());
    ParticleManager::EmitBatchedParticle(ParticleID::smokeChange, {other.position().x, other.position().y, kSmokeDepth},
                                         App::sharkStats()->sharkScale);
    other.GetGameObject()->SetActive(false);
    own.GetGameObject()->SetActive(true);
    GameLogic::SetPlayer(m_originalPlayer);
    GameLogic::gameCamera()->ResetTarget();
    m_timer = 0;
    m_state = State::CoolDown;
    if (const auto hud = UIHudManager::Instance()) hud->HideAbilityButton(false);
}
