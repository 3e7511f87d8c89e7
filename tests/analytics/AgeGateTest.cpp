/*
 * Sets up the shared AgeGateManager through stored preferences or OnAgeSet and reads its consent
 * answers back. The preferences have to be written before InitializeAndStart, which loads the age
 * from them.
 */
#include "analytics/consent/AgeGateManager.h"
#include "engine/platform/Preferences.h"
#include "support/Testing.h"

namespace {

using Engine = AgeGateManager::EngineName;
using Param = AgeGateManager::EngineParam;

TEST(AgeGate, StartsAsAnAdultWhateverIsStored) {
    Preferences::SetInt("AgeGate.age", 12);
    Preferences::SetInt("AgeGate.GDPR_Tick2", 0);
    AgeGateManager& gate = *AgeGateManager::Instance();
    gate.InitializeAndStart();
    // The age of 12 is loaded, yet both adult questions below are answered with yes: starting does
    // not judge the stored age.
    EXPECT_EQ(gate.GetAge(), 12);
    EXPECT_TRUE(gate.IsAdultWithAnalyticsAllowed());
    EXPECT_TRUE(gate.IsAdultWithMarketingOUT());
}

TEST(AgeGate, ForgetsAnUnconfirmedEuropeanAnswer) {
    Preferences::SetInt("AgeGate.age", 30);
    // With this layout stored next to the age, the 30 is dropped on start and GetAge gives -1.
    Preferences::SetInt("AgeGate.Layout", 1);
    AgeGateManager::Instance()->InitializeAndStart();
    EXPECT_EQ(AgeGateManager::Instance()->GetAge(), -1);
}

TEST(AgeGate, FindsTheLegalTextsOfTheLanguage) {
    const AgeGateManager& gate = *AgeGateManager::Instance();
    EXPECT_TRUE(gate.GetLegalText_EULA().starts_with("最终用户许可协议"));
    EXPECT_TRUE(gate.GetLegalText_TermsOfUse().starts_with("使用条款"));
    EXPECT_TRUE(gate.GetLegalText_PrivacyPolicy().starts_with("隐私政策"));
}

TEST(AgeGate, AChildLosesBothTicks) {
    AgeGateManager& gate = *AgeGateManager::Instance();
    // The limit lies between these two calls: 16 still counts as an adult, 15 as a child.
    gate.OnAgeSet(16);
    EXPECT_TRUE(gate.IsAdultWithAnalyticsAndMarketingAllowed());
    gate.OnAgeSet(15);
    // The answer depends on who asks: for the same age of 15 it is true for AppsFlyer and false
    // for Ovrix and the store feature.
    EXPECT_TRUE(gate.IsUserAChild(Engine::Analytics, Param::AppsFlyer));
    EXPECT_FALSE(gate.IsUserAChild(Engine::Analytics, Param::Ovrix));
    EXPECT_FALSE(gate.IsUserAChild(Engine::StoreFeature));
    gate.SaveData();
    // The fallback is 1, so reading 0 proves that SaveData wrote the cleared tick.
    EXPECT_EQ(Preferences::GetInt("AgeGate.GDPR_Tick1", 1), 0);
    gate.DEV_Reset(AgeGateManager::EReset::AGE);
    EXPECT_FALSE(Preferences::HasKey("AgeGate.age"));
    EXPECT_TRUE(Preferences::HasKey("AgeGate.country"));
}

}  // namespace
