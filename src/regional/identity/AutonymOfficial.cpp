/*
 * Works out whether the player has a checked real name, trying the cheapest source first. Entries
 * kept on the device are submitted again, then the service is asked for a record, and only then
 * may a popup ask the player. The login callback carries no result: it runs from Finish, and the
 * outcome is read from IsAutonym, Age and IsAdult.
 */
#include "regional/identity/AutonymOfficial.h"

#include "engine/core/DateTime.h"
#include "engine/core/Register.h"
#include "engine/platform/ProtectedStorage.h"
#include "regional/identity/AutonymManager.h"
#include "regional/identity/AutonymTool.h"
#include "regional/identity/CNRealNamePopup.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/keys/TemplatePath.h"
#include "regional/shell/keys/TextKey.h"
#include "services/server/TarvoServer.h"

REGISTER_AS(QRV::AutonymOfficial, "AutonymOfficial") {}

namespace QRV {
namespace {

std::string PlayerId() { return TarvoServer::Instance()->GetUserID(); }

// "Ask again later" counts as verified too, so a slow check does not hold the player up.
bool Verified(int code) { return code == AutonymManager::kAutonymKnown || code == AutonymManager::kRetryLater; }

}  // namespace

void AutonymOfficial::login(Action<> callback, bool silent) {
    // One callback is held at a time; a new login replaces one that has not finished.
    m_callback = std::move(callback);
    m_silent = silent;
    // Entries still in the plain preferences are moved first, so that the test below finds them in
    // protected storage. Both are needed for a submission.
    for (const char* key : {kNameKey, kIdCardKey}) ProtectedStorage::MoveFromPreferences(key);
    if (ProtectedStorage::HasKey(kNameKey) && ProtectedStorage::HasKey(kIdCardKey)) return OfferKeptEntries();
    AskForRecord();
}

// If the service is still not ready, submit stores the entries again and the login ends as
// verified. Any other refusal falls through to the record lookup.
void AutonymOfficial::OfferKeptEntries() {
    submit(ProtectedStorage::GetString(kNameKey), ProtectedStorage::GetString(kIdCardKey), {this, [this](int code) {
                                                                                                if (Verified(code))
                                                                                                    return Finish();
                                                                                                AskForRecord();
                                                                                            }});
}

void AutonymOfficial::AskForRecord() {
    AutonymManager::Instance()->getAutonym(PlayerId(), {this, [this](int code, int age) {
                                                            if (code == AutonymManager::kAutonymKnown) {
                                                                BecomeRealNamed(age);
                                                                return Finish();
                                                            }
                                                            // Only a definite "no record" opens the popup. A
                                                            // failed connection gives kNoReply and ends the
                                                            // login without a real name, as does a silent login.
                                                            if (code == AutonymManager::kNoRecord && !m_silent)
                                                                return OpenPopup();
                                                            Finish();
                                                        }});
}

// The login stays open until the popup closes, and then finishes whether or not a name was
// verified.
void AutonymOfficial::OpenPopup() {
    const Handle<GameObject> content = ZQEAPI::showOnPopup(TemplatePath::realName, TextKey::autonym,
                                                           {this, [this](ECloseAction) { OnPopupClosed(); }}, true);
    content->GetComponent<CNRealNamePopup>()->official = this;
}

void AutonymOfficial::OnPopupClosed() { Finish(); }

void AutonymOfficial::submit(const std::string& name, const std::string& idCard, Action<int> answered) {
    AutonymManager::Instance()->checkAutonym(PlayerId(), name, idCard,
                                             {this, [this, name, idCard, answered](int code, int age) {
                                                  // This code comes with age 0, which would make every
                                                  // player a minor, so the age is worked out from the
                                                  // identity number. The entries are kept for
                                                  // OfferKeptEntries at the next login.
                                                  if (code == AutonymManager::kRetryLater) {
                                                      ProtectedStorage::SetString(kNameKey, name);
                                                      ProtectedStorage::SetString(kIdCardKey, idCard);
                                                      age = AutonymTool::AgeOn(idCard, DateTime::Now());
                                                  }
                                                  // The state is set before answered runs, so the
                                                  // receiver can already read it.
                                                  if (Verified(code)) BecomeRealNamed(age);
                                                  answered(code);
                                              }});
}

void AutonymOfficial::BecomeRealNamed(int age) {
    IsAutonym = true;
    Age = age;
    // The limit is inclusive: 18 is an adult, 17 is not.
    IsAdult = age >= kAdultAge;
}

void AutonymOfficial::Finish() {
    // The callback is taken out before it runs, so a second Finish does nothing and a login
    // started from inside the callback keeps its own.
    if (Action<> callback = std::exchange(m_callback, nullptr)) callback();
}

}  // namespace QRV
