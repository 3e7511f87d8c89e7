#pragma once

#include <map>

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "foundation/Prelude.h"

/// The pages of the shark home screen.
ENUM(SharkHomeType, sharkRadio = 0, sharkPub = 1, sharkCamera = 2);

/// One radio level: the whole-percent weights of the six reward tiers, the day's collections and what raises it.
class SharkRadioConfig : public Object {
public:
    int m_onePro = 0;
    int m_twoPro = 0;
    int m_threePro = 0;
    int m_fourPro = 0;
    int m_fivePro = 0;
    int m_sixPro = 0;
    int m_dailyRadioNum = 0;
    int m_updateNeedLevel = 0;  // lowest tier, counted from 1, that counts toward the next level; 0: none does
    int m_updateNeedNum = 0;
};

/// One reward that a radio slot can offer.
class SharkRadioRewardConfig : public Object {
public:
    std::string mName;
    int mProbability = 0;  // whole percent within its tier
    std::string mSku;      // "Coins", "Gems" or a camera head's identifier
    int mAmount = 0;
    int mSelfLevel = 0;  // tier, 0 to 5
};

/// One pub level: the weights of the seven task tiers and what raises it.
class SharkPubUpgradeConfig : public Object {
public:
    int m_onePro = 0;
    int m_twoPro = 0;
    int m_threePro = 0;
    int m_fourPro = 0;
    int m_fivePro = 0;
    int m_sixPro = 0;
    int m_sevenPro = 0;
    int m_dailyPubNum = 0;
    int m_updateNeedLevel = 0;
    int m_updateNeedNum = 0;
};

/// One task that a pub slot can offer.
class SharkPubTaskConf : public Object {
public:
    std::string mName;
    std::string mSku;
    int mAmount = 0;  // paid per multiplier step
    int maxMul = 0;   // the task asks for maxMul - 1 pets
    int mProbability = 0;
    std::string mUseShark;  // empty: a random shark of the tier
    int mSelfLevel = 0;     // tier, 0 to 6
};

/// The equipment that a task of a tier may ask for in one attach slot.
class SharkPubEquipmentConfig : public Object {
public:
    std::string m_partName;
    std::vector<std::string> m_equipmentNames;
};

/// The pets, or pet pools, that a task of a tier may ask one shark to take.
class SharkPubPetConfig : public Object {
public:
    std::string m_sharkName;
    std::vector<std::string> m_petNames;
};

/// One radio slot.
class SharkRadioReward : public Object {
public:
    std::string mName;       // empty: waits for a roll
    bool mComplete = false;  // its video was watched: it can be collected
    bool mLock = false;      // kept out of refreshes
    int mSelfLevel = 0;
};

/// One pub slot.
class SharkPubTaskReward : public Object {
public:
    std::string mName;  // empty: waits for a roll
    int mUseSeconds = 0;
    int mMulNum = 0;
    std::string mPets;        // comma-separated
    std::string mEquipments;  // comma-separated, one per attach slot
    std::string mUseShark;    // the shark type's name
    DateTime mStartTime;
    bool mInProgress = false;
    bool mComplete = false;
    bool mLock = false;
    int mSelfLevel = 0;
};
