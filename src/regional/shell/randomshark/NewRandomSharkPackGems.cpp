/*
 * Runs the gem reward of a random shark pack in two stages, a roll and a claim. The manager's
 * isClaimGemsShow picks the stage on waking, and its currentPackStr names the pack. A tap sets the
 * reel's target, Update moves the reel, and shortly after it stops the amount is recorded and the
 * popup turns to the claim. Claiming pays the recorded amount, sets it to 0 and closes. In the
 * saved record a missing key means not rolled yet, a nonzero amount waits to be claimed, and 0 has
 * been claimed.
 */
#include "regional/shell/randomshark/NewRandomSharkPackGems.h"

#include <algorithm>

#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/tracking/QRVTracking.h"
#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "foundation/logging/Debug.h"
#include "regional/shell/currency/Currency.h"
#include "regional/shell/keys/TextKey.h"
#include "regional/shell/randomshark/NewRandomSharkManager.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/store/QRVRandomPack.h"

namespace {

constexpr float kEndDelay = 0.2f;  // after the reel has stopped

Value Record() { return QRV::QRVTool::getUserDataDictionaryByKey(NewRandomSharkPackGems::NEW_RANDOMSHARK_PACK_KEY); }

}  // namespace

REGISTER(NewRandomSharkPackGems) {
    FIELD(content);
    FIELD(gachaGems);
    FIELD(claimGems);
    OPTIONAL_FIELD(gemsAmount);
    FIELD(gachaGemsRoot);
    MESSAGE(checkGachaGems);
    MESSAGE(checkClaimGems);
}

void NewRandomSharkPackGems::Awake() { reshData(); }

void NewRandomSharkPackGems::reshData() {
    NewRandomSharkManager::Instance()->isClaimGemsShow ? showClaimGems() : showPackContent();
}

// With a record of {"new_a": 50, "new_b": 0}, new_a gives 50, while new_b, an unknown pack and an
// empty key all give 0. Callers therefore can't tell a claimed pack from one never rolled.
int NewRandomSharkPackGems::gemsNumFun() const {
    const std::string& key = NewRandomSharkManager::Instance()->currentPackStr;
    const Value record = Record();
    if (key.empty() || !record.IsMap() || !record.Contains(key)) return 0;
    return record[key].ToInt();
}

void NewRandomSharkPackGems::showPackContent() {
    claimGems->SetActive(false);
    updateGachaGemsUI();
    SelectTheButtonOf(gachaGems);
}

void NewRandomSharkPackGems::SelectTheButtonOf(const Handle<GameObject>& part) {
    if (const Handle<Button> button = part->GetComponentInChildren<Button>()) {
        SetButtonSelectedByDefault(button->GetGameObject());
    }
}

void NewRandomSharkPackGems::updateGachaGemsUI() {
    // An amount still waiting to be claimed hides the roll, so the same pack can't be rolled again
    // before the claim. A claimed pack, at 0, shows it again.
    const bool toRoll = gemsNumFun() == 0;
    gachaGems->SetActive(toRoll);
    if (toRoll) loadGems();
}

void NewRandomSharkPackGems::loadGems() {
    // The rows are copied from the root's first child, so without one there is nothing to build.
    if (!gachaGemsRoot || gachaGemsRoot->ChildCount() == 0) return;
    allGemsItems = QRV::GemReel::Sorted(QRV::QRVRandomPack::getAllGemsItems());
    QRV::GemReel::Build(gachaGemsRoot, allGemsItems, moveDirection);
}

void NewRandomSharkPackGems::setGemItemContext(const Handle<Transform>& row, int index, int32_t amount) {
    QRV::GemReel::Place(gachaGemsRoot, row, index, amount, moveDirection);
}

void NewRandomSharkPackGems::checkGachaGems(const Handle<GameObject>& tapped) {
    if (!tapped) return;
    gachaGemsBegin(tapped);
    QRV::QRVTracking::Instance()->findTreasure();
}

void NewRandomSharkPackGems::gachaGemsBegin(const Handle<GameObject>& tapped) {
    // Stops a second tap from choosing a new target while the reel is moving.
    if (const Handle<Button> button = tapped->GetComponent<Button>()) button->SetInteractable(false);
    // Opened by a way that drew nothing yet, such as the offer's page or a roll owed since the last launch: the roll
    // draws its own amount, so that it never lands on none.
    if (std::ranges::find(allGemsItems, QRV::QRVRandomPack::getRandomGems()) == allGemsItems.end())
        QRV::QRVRandomPack::drawRandomGems();
    // The target is worked out with the direction that the rows were built with, so this comes
    // before the next line changes it.
    gachaGemsRootY = QRV::GemReel::Target(allGemsItems, QRV::QRVRandomPack::getRandomGems(), moveDirection);
    // The direction points from the reel's present height to the target: from 0 to 300 gives 1,
    // from 0 to -300 gives -1. Equal heights give -1 too.
    moveDirection = gachaGemsRoot->LocalPosition().y < static_cast<float>(gachaGemsRootY) ? 1 : -1;
}

void NewRandomSharkPackGems::Update() {
    StelwinUIPopup::Update();
    // Each true from Step starts an EndSoon of its own, and each EndSoon records and saves, so the
    // reel has to report its stop just once a roll.
    if (QRV::GemReel::Step(gachaGemsRoot, gachaGemsRootY, moveDirection)) StartRoutine(EndSoon());
}

Routine NewRandomSharkPackGems::EndSoon() {
    co_await Seconds(kEndDelay);
    gachaGemsEnd();
}

void NewRandomSharkPackGems::gachaGemsEnd() {
    // Recorded before the refresh, because updateGachaGemsUI reads the amount back: once it is
    // nonzero, the roll is hidden.
    saveTheGachaGems();
    updateGachaGemsUI();
    const Value record = Record();
    if (!record.IsMap()) return;
    for (const auto& [key, amount] : record.AsMap()) {
        // Zero entries are already claimed and don't lead to the claim stage. {"new_a": 0,
        // "new_b": 40} switches to it at new_b, while {"new_a": 0} alone leaves the popup as it
        // is.
        if (amount.ToInt() == 0) continue;
        NewRandomSharkManager::Instance()->isClaimGemsShow = true;
        return reshData();
    }
}

void NewRandomSharkPackGems::saveTheGachaGems() {
    const int32_t drawn = QRV::QRVRandomPack::getRandomGems();
    Debug::LogError("停  抽到了多少 " + std::to_string(drawn));
    NewRandomSharkManager& packs = *NewRandomSharkManager::Instance();
    const std::string key = packs.currentPackStr;
    // Without a current pack there is no key to record under, so the drawn amount is dropped and
    // nothing is saved.
    if (key.empty()) return;
    Value record = Record();
    // Before the first roll there is no map in the user data yet.
    if (!record.IsMap()) record = Value::NewMap();
    // A second roll for the same pack keeps the first amount while it waits to be claimed; once claimed (0), the
    // pack bought again has its own roll.
    if (record.Contains(key) && record[key].ToInt() != 0) {
        Debug::LogError("存在了 ?? " + key);
    } else {
        record.Set(key, drawn);
    }
    QRV::QRVTool::setUserDataDictionaryByKey(NEW_RANDOMSHARK_PACK_KEY, record);
    // A draw of 0 keeps the debt, so the pack can still be rolled later.
    if (drawn > 0) packs.clearOwedRoll(key);  // recorded with the amount, in the same save
    Rozu::SaveGame();
}

void NewRandomSharkPackGems::showClaimGems() {
    content->SetActive(true);
    claimGems->SetActive(true);
    gachaGems->SetActive(false);
    if (gemsAmount) gemsAmount->SetText(Localization::instance()->Get(QRV::TextKey::xGems, gemsNumFun()));
    SelectTheButtonOf(claimGems);
}

void NewRandomSharkPackGems::getGems() {
    // Paid before the entry is set to 0 below; in the other order gemsNumFun would return 0 and
    // the player would get nothing.
    QRV::Currency::addGems(gemsNumFun(), TarvoAnalytics::CURRENCY_SOURCES::Reward,
                           SharkStats::EAddCurrencyMode::Animated);
    const std::string& key = NewRandomSharkManager::Instance()->currentPackStr;
    if (!key.empty()) {
        Value record = Record();
        if (!record.IsMap()) {
            Debug::LogError("NewRandomSharkPackGems ?? " + key);
        } else if (!record.Contains(key)) {
            Debug::LogError("未找到礼包记录 ?? " + key);
        } else if (record[key].ToInt() != 0) {
            // The key stays with 0 instead of being removed. That marks the pack as claimed and
            // lets saveTheGachaGems store a new amount when the pack is bought again.
            record.Set(key, 0);
            QRV::QRVTool::setUserDataDictionaryByKey(NEW_RANDOMSHARK_PACK_KEY, record);
        }
        // Comes after both the payment and the zeroed entry, so a later launch does not offer an
        // amount that was already added.
        Rozu::SaveGame();
    }
    ClosePopup();
}
