/*
 * Defines the two celebrations as one shared behaviour with two sets of traits. Each constructor
 * passes its set to the common base, which uses it to pick activity records, the progress switch,
 * the popup and the log texts.
 */
#include "regional/shell/celebrations/SummerCelebrationUIManager.h"
#include "regional/shell/celebrations/ZhongqiuCelebrationUIManager.h"
#include "regional/store/AppConfig.h"
#include "ui/framework/EPopupType.h"

namespace {

// The class numbers must differ from those of the other set: both managers pick their week and
// month records by them, and a shared number would let one celebration take the other's record.
const CelebrationTraits kSummerCelebration{
    .weekClass = 1,
    .monthClass = 2,
    .progressSwitch = &AppConfig::summerCelebrationActivitySwitch,
    .popup = EPopupType::SummerCelebration,
    .unreadable = "请求盛夏庆典活动数据:request Error:",
    .refused = " 盛夏庆典活动数据出错 ",
    .missing = "盛夏庆典活动数据出错 ",
    .notSent = "盛夏庆典活动数据发送post请求失败",
    .bought = "SummerCelebrationUIManager 购买成功",
    .notBought = "SummerCelebrationUIManager 购买失败",
};

const CelebrationTraits kNationalDayCelebration{
    .weekClass = 11,
    .monthClass = 12,
    .progressSwitch = &AppConfig::nationalDayCelebrationActivitySwitch,
    .popup = EPopupType::NationalDayCelebration,
    .unreadable = "请求国庆活动数据:request Error:",
    .refused = " 国庆活动数据出错 ",
    .missing = "国庆活动数据出错 ",
    .notSent = "国庆活动数据发送post请求失败",
    .bought = "ZhongqiuCelebrationUIManager 购买成功",
    .notBought = "ZhongqiuCelebrationUIManager 购买失败",
};

}  // namespace

SummerCelebrationUIManager::SummerCelebrationUIManager() : CelebrationUIManager(kSummerCelebration) {}

SummerCelebrationUIManager* SummerCelebrationUIManager::Instance() {
    static SummerCelebrationUIManager* instance = new SummerCelebrationUIManager();  // lives as long as the process
    return instance;
}

ZhongqiuCelebrationUIManager::ZhongqiuCelebrationUIManager() : CelebrationUIManager(kNationalDayCelebration) {}

// A function-local static is built on the first call, and only once even if several threads arrive
// together.
ZhongqiuCelebrationUIManager* ZhongqiuCelebrationUIManager::Instance() {
    static ZhongqiuCelebrationUIManager* instance = new ZhongqiuCelebrationUIManager();
    return instance;
}
