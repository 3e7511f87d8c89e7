#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Value.h"
#include "foundation/Prelude.h"
#include "regional/shell/celebrations/CelebrationDataReportManager.h"

class AppConfig;
struct SummerCelebrationRequest;
enum class EPopupType : int;
namespace ClientExcelData {
class ActivityBase;
}
namespace QRV {
class PackLocalStoreProduct;
}

ENUM(SummerCelebrationTaskType, None, Week, Month);
ENUM(SummerCelebrationStageReward, None, First, Second, Third);

/// What tells one celebration from the other: the classes of its tasks, its switch, its popup and its log texts.
struct CelebrationTraits {
    int weekClass;
    int monthClass;
    bool (AppConfig::*progressSwitch)() const;
    EPopupType popup;
    const char* unreadable;  // of a reply that does not parse
    const char* refused;     // between the code and the server's text
    const char* missing;     // before the server's text, when the reply lacks its member
    const char* notSent;
    const char* bought;
    const char* notBought;
};

/// A celebration of two tasks that run at once, a week task and a month task of three stages each, defined by the
/// activity server. It turns reports into the increments that `CelebrationDataReportManager` uploads, keeps the
/// claimed stages in the save and sells the month task's target. The summer and the national-day celebrations are two
/// of these with other data.
class CelebrationUIManager : public Object {
public:
    using ActivityBase = ClientExcelData::ActivityBase;

    /// Closes the celebration and asks for its definitions.
    void init();
    void reportedData(ReportedSummerCelebrationType value, int num, std::string_view id);
    /// Whether its popup opened: only once the player's progress has come.
    bool tryOpenView();
    void activityDataCallBack() { tryOpenView(); }
    /// The month target's shark while that is locked, else -1.
    int showBuyBtn() const;
    void BuyItemFun();
    /// Tells the view whether to show its buy button; some cases never call back.
    void checkHaveItem(Action<bool> callBack);
    bool rewardsIsGet(SummerCelebrationTaskType taskType, SummerCelebrationStageReward key) const;
    void upDateRewardsState(SummerCelebrationTaskType taskType, SummerCelebrationStageReward key,
                            const std::string& giftName);
    int64_t getActivityPro(const std::string& key) const;

    // The current records' lists by stage, 0 to 2: empty, or 0, past their ends.
    std::string weekFinishIconArr(int index) const;
    std::string monthFinishIconArr(int index) const;
    std::string weekFinishItemArr(int index) const;
    std::string monthFinishItemArr(int index) const;
    std::string weekRewardItemArr(int index) const;
    std::string monthRewardItemArr(int index) const;
    std::string weekNeedNumDesArr(int index) const;
    std::string monthNeedNumDesArr(int index) const;
    uint64_t getWeekCatalogueArr(int index) const;
    uint64_t getMonthCatalogueArr(int index) const;

    std::string weekEndTimeDes() const { return outTime(weekEndTimeData); }
    std::string monthEndTimeDes() const { return outTime(monthEndTimeData); }
    /// "(8月31日23时59分结束)": minutes and seconds only when not zero.
    static std::string outTime(DateTime time);

    /// The open flag under its celebration's own name.
    virtual bool& OpenFlag() = 0;
    /// The claims map of the save.
    virtual Value Claims() const = 0;

    DateTime utcTime;  // the origin of every stamp; never set
    Ref<ActivityBase> nowWeekData, nowMonthData;
    DateTime weekEndTimeData, monthEndTimeData;
    int64_t weekTaskStartTime = 0, weekTaskEndTime = 0, monthTaskStartTime = 0, monthTaskEndTime = 0;
    std::vector<std::string> weekRewardArr, monthRewardArr;
    std::vector<std::string> weekFinItemArr, monthFinItemArr;
    std::vector<std::string> weekFinIconArr, monthFinIconArr;
    std::vector<uint64_t> weekCatalogueArr, monthCatalogueArr;
    std::vector<std::string> weekNeedDesArr, monthNeedDesArr;
    OrderedMap<std::string, int64_t> progressDic;
    bool _canTip = false;

protected:
    explicit CelebrationUIManager(const CelebrationTraits& traits) : m_traits(traits) {}

private:
    void OnDefinitions(const std::string& text);
    void OnProgress(const std::string& text);
    void OnRequestFailed(const std::string& error);
    /// The reply's member, or nothing with one error line when the reply is refused or lacks it.
    template <class Records>
    const Records* ReadReply(const SummerCelebrationRequest& reply, const std::optional<Records>& member) const;
    void SendOrder(uint8_t orderType, void (CelebrationUIManager::*onReply)(const std::string&));
    void TakeCurrentRecords(const Ref<ActivityBase>& week, const Ref<ActivityBase>& month);
    void PruneClaims(const Ref<ActivityBase>& current, const char* taskMark);
    void CountMarkerOnce(const std::string& marker);
    int64_t Stamp(DateTime time) const;
    /// The month target's pack, when it is a pack product.
    Ref<QRV::PackLocalStoreProduct> TargetPack() const;
    std::optional<std::string> ClaimKey(SummerCelebrationTaskType taskType, SummerCelebrationStageReward key) const;

    const CelebrationTraits& m_traits;
};
