/*
 * Tests the limits for minors on spending and playing time. The operator's answer sets real name,
 * adulthood and age on a protection object, and the purchase policy weighs these against the
 * month's spending. That spending is stored in Preferences and outlives the object, so the tests
 * clear it or move the clock to get a known start.
 */
#include "engine/platform/Preferences.h"
#include "regional/identity/QRVKidsValidate.h"
#include "regional/identity/minors/KidsPolicyHolidayUtil.h"
#include "regional/identity/minors/QRVKidsIAPPolicy.h"
#include "regional/identity/minors/QRVKidsRecordManager.h"
#include "support/Testing.h"

namespace {

using namespace QRV;
using enum IAPPolicyResult;

/// A fresh protection object that has had this answer from the operator.
Handle<GameObject> PlayerOf(const std::string& answer) {
    const Handle<GameObject> object = QRVKidsValidate::initPolicyObjects();
    object->GetComponent<BrisakLogin>()->onFetchInfoCallback(answer);
    return object;
}

}  // namespace

TEST(Minors, TheOperatorsAnswerIsReadPartByPart) {
    struct Case {
        const char* answer;
        bool isRealNamed, isAdult;
        int age;
    };
    // The parts are real name, adulthood and age. A first part of 0 voids the rest, while an empty
    // one does not; an unreadable adult part counts as no, a missing age as 0, and a fourth part
    // is ignored.
    for (const Case& row : {Case{"1;1;30", true, true, 30},
                            {"0;1;30", false, false, 0},
                            {"1;x;15", true, false, 15},
                            {"1", true, false, 0},
                            {";1;20;9", false, true, 20}}) {
        const Handle<QRVKidsValidate> player = PlayerOf(row.answer)->GetComponent<QRVKidsValidate>();
        EXPECT_EQ(std::tuple(player->isRealNamed(), player->isAdult(), player->age()),
                  std::tuple(row.isRealNamed, row.isAdult, row.age))
            << row.answer;
    }
}

TEST(Minors, SpendingIsCappedByAge) {
    struct Case {
        const char* answer;
        uint32_t spent, price;
        IAPPolicyResult verdict;
    };
    // From 8 to 15 a purchase may cost 50 and a month 200: 150 + 50 passes, 151 + 50 does not. At
    // 16 and 17 the caps are 100 and 400. Under 8 even a price of 0 is refused.
    const Case cases[] = {
        {"0", 900, 648, OK},
        {"1;1;5", 900, 648, OK},
        {"1;0;7", 0, 0, UNDER_8_NO_IAP},
        {"1;0;8", 150, 50, OK},
        {"1;0;8", 0, 51, UNDER_16_ONCE_OVER},
        {"1;0;15", 151, 50, UNDER_16_MONTH_OVER},
        {"1;0;16", 300, 100, OK},
        {"1;0;16", 0, 101, UNDER_18_ONCE_OVER},
        {"1;0;17", 301, 100, UNDER_18_MONTH_OVER},
    };
    for (const Case& row : cases) {
        // Spending adds up across calls, so the previous row's amount has to go first.
        Preferences::DeleteAll();
        QRVKidsRecordManager::updateIAPRecord(row.spent);
        EXPECT_EQ(PlayerOf(row.answer)->GetComponent<QRVKidsIAPPolicy>()->doCheck(row.price), row.verdict)
            << row.answer << " " << row.price;
    }
}

TEST(Minors, TheRecordsStartAgainWithTheMonthAndTheDay) {
    const auto spendAndPlay = [](DateTime when) {
        Clock::SetUtcTicks(when.ToUniversalTime().Ticks());
        QRVKidsRecordManager::updateIAPRecord(30);
        QRVKidsRecordManager::updateDayTimeRecord(1);
        return std::pair(Preferences::GetInt("KIDS_IAP_MONTH"), Preferences::GetInt("KIDS_ONE_DAY_RECORD"));
    };
    // The second booking falls on the same day, so both totals grow. On the 31st the day count
    // restarts while the month goes on to 90; on 1 April both restart.
    EXPECT_EQ(spendAndPlay({2025, 3, 30, 1}), std::pair(30, 1));
    EXPECT_EQ(spendAndPlay({2025, 3, 30, 23}), std::pair(60, 2));
    EXPECT_EQ(spendAndPlay({2025, 3, 31, 23}), std::pair(90, 1));
    EXPECT_EQ(spendAndPlay({2025, 4, 1, 1}), std::pair(30, 1));
}

TEST(Minors, MayPlayFromEightOnWeekendsAndHolidays) {
    KidsPolicyHolidayUtil::loadHolidyConfig();
    // The hour from 20:00 up to, but not including, 21:00 is open. 1 October 2025 is open as a
    // holiday, and the same date in 1997 is not, so the year matters too.
    const std::pair<DateTime, bool> cases[] = {
        {{2025, 3, 9, 19, 59, 59}, false}, {{2025, 3, 9, 20}, true},   {{2025, 3, 9, 21}, false},   // a Sunday
        {{2025, 3, 7, 20}, true},          {{2025, 3, 6, 20}, false},                               // Friday, Thursday
        {{2025, 10, 1, 20}, true},         {{2025, 10, 1, 12}, false}, {{1997, 10, 1, 20}, false},  // Wednesdays
    };
    for (const auto& [moment, mayPlay] : cases)
        EXPECT_EQ(KidsPolicyHolidayUtil::isHoliday(moment), mayPlay) << moment.ToString();
}
