// The shark discount page: a button a shark that starts, ends or resets its discount, and the table of discounts.

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "debug/panel/PlatformDebug.h"
#include "engine/core/Format.h"
#include "foundation/utilities/UtilValues.h"
#include "offers/discounts/SharkDiscount.h"
#include "offers/discounts/SharkDiscountsManager.h"

namespace Gui = engine::ImmediateGui;

// Gathers the settings for a new discount from a row of buttons, then draws one button for each
// shark and hands it the chosen duration; the audience and the priority reach that button through
// members of the panel. Below the sharks come the manager's two tables, common discounts first,
// one row for each discount. What a press on a shark does depends on its state: an existing
// discount is taken back step by step, and otherwise a new one starts or the shark's purchase lock
// is switched. The manager owns the discounts, and everything shown is read from it again in each
// pass.
void PlatformDebug::DrawSharkDiscount() {
    SharkDiscountsManager* discounts = SharkDiscountsManager::Instance();
    const bool newUserMode = discounts->DEV_IsRunningInNewUserMode();
    // Green when the chosen audience fits the mode the manager is running in, red when it doesn't.
    const std::string_view modeColor = mSharkDiscountNewUserOnly == newUserMode ? colorGreen : colorRed;
    if (Gui::Button(Concat(modeColor, mSharkDiscountNewUserOnly ? "New Users ONLY" : "ALL USERS", colorEnd),
                    mButtonStyle)) {
        mSharkDiscountNewUserOnly = !mSharkDiscountNewUserOnly;
    }
    Gui::SameLine();
    if (Gui::Button(Concat("Prio: ", mSharkDiscountPrio), mButtonStyle))
        mSharkDiscountPrio = StepPriorityDown(mSharkDiscountPrio);
    Gui::SameLine();
    Gui::Label("Duration:", mLabelStyle);
    const int timers = static_cast<int>(mSharkDiscountTimers.size());
    // Brings a stray index back to 0 before it is used for the lookup. The list itself must not be
    // empty, as its size is the divisor in both steps.
    if (mSharkDiscountTimersIntex < 0 || mSharkDiscountTimersIntex >= timers) mSharkDiscountTimersIntex = 0;
    Gui::SameLine();
    // Adding the size before subtracting keeps the sum from going negative, where % would give a
    // negative index. With five entries, 0 steps back to (0 + 5 - 1) % 5 = 4.
    if (Gui::Button(" <<< ", mButtonStyle))
        mSharkDiscountTimersIntex = (mSharkDiscountTimersIntex + timers - 1) % timers;
    // Read between the two arrows: a step back already counts in this pass, a step forward from
    // the next one.
    const int duration = mSharkDiscountTimers[static_cast<size_t>(mSharkDiscountTimersIntex)];
    Gui::SameLine();
    // A button used as a display, so its result is dropped. Entry 0 carries the name of the lock
    // action instead of a time.
    Gui::Button(mSharkDiscountTimersIntex == 0 ? std::string("(UN)LOCK") : Util::TimeLeftToString(duration),
                mButtonStyle);
    Gui::SameLine();
    if (Gui::Button(" >>> ", mButtonStyle)) mSharkDiscountTimersIntex = (mSharkDiscountTimersIntex + 1) % timers;
    Gui::Label("-------------------------------");

    // There is no ready list of evolved sharks here, so it is picked out of the whole enum in each
    // pass.
    std::vector<SharkType> evolved;
    for (const engine::EnumInfo::Entry& entry : DescribeEnum(SharkType{}).Entries()) {
        const auto type = static_cast<SharkType>(entry.value);
        if (SharkStats::IsPlayable(type) && SharkStats::IsEvolvedShark(type)) evolved.push_back(type);
    }
    // The cast makes all three pointers the same type, which the braced list needs; the local list
    // alone would give a pointer to non-const.
    for (const std::vector<SharkType>* group : {&SharkStats::basicTypes(), &SharkStats::noveltyTypes(),
                                                static_cast<const std::vector<SharkType>*>(&evolved)}) {
        int shown = 0;
        for (const SharkType type : *group) {
            if (!ShowsSharkInDebug(type)) continue;
            if (shown > 0) Gui::SameLine();
            DrawSharkDiscountButton(type, duration);
            // After the eighth basic shark a rule is drawn and the count starts over, so the next
            // button opens a new line: ten visible sharks make a row of eight and one of two.
            // Hidden sharks were skipped above and do not count.
            if (++shown == 8 && group == &SharkStats::basicTypes()) {
                Gui::Label("--------------------------------------------");
                shown = 0;
            }
        }
        Gui::Label("-------------------------------");
    }

    for (const std::vector<Ref<SharkDiscount>>* table :
         {&discounts->DEV_GetAllCommonSharkDiscounts(), &discounts->DEV_GetAllNewUserSharkDiscounts()}) {
        for (const Ref<SharkDiscount>& discount : *table) {
            Gui::Label(discount->eventID.value_or(""), mButtonStyle);
            Gui::SameLine();
            // Yellow marks the shark of the discount that the manager found last.
            const std::string_view nameColor =
                discount->sharkType == discounts->DEV_GetLastDiscoundFound() ? colorYellow : colorWhite;
            Gui::Label(Concat(nameColor, EnumName(discount->sharkType), colorEnd), mButtonStyle);
            Gui::SameLine();
            Gui::Label(Concat("PRI: ", discount->priority), mButtonStyle);
            Gui::SameLine();
            // Green when this discount's audience matches the manager's current mode, which is the
            // same test as for the button at the top.
            Gui::Label(Concat(discount->newUserOnly == newUserMode ? colorGreen : colorRed,
                              discount->newUserOnly ? "NewUsersONLY" : "ALL USERS", colorEnd),
                       mButtonStyle);
            Gui::SameLine();
            // Less than one second left reads "over"; the row stays as long as the manager keeps
            // the discount in its table.
            const int left = discount->GetSecondsLeft();
            Gui::Label(left < 1 ? std::string("over") : Util::TimeLeftToString(left), mButtonStyle);
        }
    }
}

// Builds the caption from the shark's locks and its discount, then acts on a press. A duration of
// -1 is no time but the request to switch the purchase lock.
void PlatformDebug::DrawSharkDiscountButton(SharkType type, int duration) {
    SharkDiscountsManager* discounts = SharkDiscountsManager::Instance();
    const Ref<SharkStats::Stats> stats = Rozu::_Instance->_SharkStats->GetStats(type);
    SharkProgress& progress = stats->m_progress;
    const Ref<SharkDiscount> discount = discounts->DEV_GetSharkDiscount(type);
    // Red stays for a shark with neither lock, that is, one already owned. With the purchase lock
    // on it is green if a discount exists and white if not; with only the play lock on it is
    // green.
    std::string_view color = colorRed;
    if (progress.buyLocked) {
        color = discount ? colorGreen : colorWhite;
    } else if (progress.playLocked) {
        color = colorGreen;
    }
    std::string text = Concat(color, EnumName(type), colorEnd);
    if (discount) {
        // A discount counts as live while either of its two amounts is above zero; with neither it
        // is marked EXPIRED, whatever time is left.
        if (discount->coinsDiscount > 0 || discount->gemsDiscount > 0) {
            const int left = discount->GetSecondsLeft();
            // The time has run out but the discount still has an amount, so it is shown as a last
            // try and not as expired.
            text += Concat("\n", left < 1 ? std::string("last-TRY") : Util::TimeLeftToString(left));
            if (discount->notificationPopupAccepted) {
                text += "\nPopup ACCEPTED";
            } else if (discount->notificationPopupShown) {
                text += "\nPopup SHOWN";
            }
        } else {
            text += Concat("\n", colorRed, "EXPIRED", colorEnd);
        }
    }
    if (!Gui::Button(text, mButtonStyle)) return;
    if (discount) {
        // Each press takes back one stage, the latest first. A discount whose popup was shown and
        // accepted needs three presses: the first clears the acceptance, the second the showing,
        // the third removes the discount.
        if (discount->notificationPopupAccepted) {
            discount->notificationPopupAccepted = false;
        } else if (discount->notificationPopupShown) {
            discount->notificationPopupShown = false;
        } else {
            discounts->DEV_RemoveSharkDiscount(type);
        }
    } else if (duration == -1) {
        // Only a shark that isn't owned yet can be switched; for an owned one the press does
        // nothing.
        if (progress.playLocked) progress.buyLocked = !progress.buyLocked;
    } else {
        // The id is made from audience and shark, so starting the same discount again gives the
        // same id.
        const std::string eventId = Concat(mSharkDiscountNewUserOnly ? "newUser-" : "allUsers-", EnumName(type));
        discounts->AddSharkDiscount(type, DateTime::Now().AddSeconds(duration), eventId, -1, -1, mSharkDiscountPrio,
                                    mSharkDiscountNewUserOnly, 0.1f, 0.2f, false, true);
        // Uses the id just registered, so marks left by an earlier discount with this id don't
        // carry over to the new one.
        discounts->DEV_ResetNotifications(eventId);
    }
}
