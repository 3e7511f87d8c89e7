#pragma once

#include "foundation/Prelude.h"

class RemoteConfigManager;

/// Knows whether the player counts as a child, what an adult has consented to, and in which country they are. In this
/// edition the age question counts as answered from the start, so the player is an adult unless they say otherwise.
class AgeGateManager : public Object {
public:
    CLASS_ENUM(ELayout, NonEurope, EuropeV1, EuropeV2);
    /// Who asks, and for which service.
    CLASS_ENUM(EngineName, Default, Facebook, StoreFeature, CloudSave, Analytics, Ads, Twitter, MorvaneCP2,
               PromoOffers);
    CLASS_ENUM(EngineParam, None, Google, Apple, Amazon, MoPub, IronSource, Ovrix, GoogleAnalytics, FacebookAnalytics,
               Flurry, AppsFlyer);
    CLASS_ENUM(EReset, ALL, AGE, COUNTRY);

    static constexpr int MAX_CHILD_AGE = 15;
    static constexpr int LEGAL_TERMS_REVISION = 0;
    static std::string URL_LEGAL_DOCS();
    static std::string URL_EULA() { return URL_LEGAL_DOCS() + "/eula"; }
    static std::string URL_TERMS() { return URL_LEGAL_DOCS() + "/termsofuse"; }
    static std::string URL_PRIVACY_POLICY() { return URL_LEGAL_DOCS() + "/privacypolicy"; }
    static std::string URL_MARKETING_PURPOSES() { return URL_LEGAL_DOCS() + "/cookies"; }
    static std::string URL_PARNERS() { return URL_MARKETING_PURPOSES(); }

    static AgeGateManager* Instance();

    /// Loads the stored answers and looks the country up. Only the first call has an effect.
    void InitializeAndStart();
    void LoadRemoteConfiguration(RemoteConfigManager&) {}
    void SaveData() const;

    bool IsUserAgeQueryCompleted() const { return true; }
    /// The rule of the editions that do ask.
    bool IsUserAgeQueryCompletedTarvo() const;
    /// Completes when the player has answered the age question.
    Task<> AskUserAgeAsync();
    /// A child loses both ticks.
    void OnAgeSet(int age);

    bool IsUserAChild(EngineName engineName = EngineName::Default, EngineParam engineParam = EngineParam::None) const;
    bool IsUserAnAdult(EngineName engineName = EngineName::Default, EngineParam engineParam = EngineParam::None) const {
        return !IsUserAChild(engineName, engineParam);
    }
    bool IsThisAgeAChild(int age) const { return age <= mMaxChildAgeByDefault; }
    bool IsAdultWithAnalyticsAllowed() const { return !mUserIsAChild && AnalyticsTickState; }
    bool IsAdultWithMarketingAllowed() const { return !mUserIsAChild && MarketingTickState; }
    bool IsAdultWithAnalyticsAndMarketingAllowed() const { return IsAdultWithAnalyticsAllowed() && MarketingTickState; }
    bool IsAdultWithAnalyticsOUT() const { return !mUserIsAChild && !AnalyticsTickState; }
    bool IsAdultWithMarketingOUT() const { return !mUserIsAChild && !MarketingTickState; }
    bool IsAdultWithAnalyticsAndMarketingOUT() const { return IsAdultWithAnalyticsOUT() && !MarketingTickState; }
    bool AreCurrencyDiscountLabelsAllowed() const;

    /// -1 when none was given.
    ELayout Layout() const { return mLayout; }
    int GetAge() const { return mAge; }
    /// Days since 1970.
    int GetAgeSetAt() const { return mAgeSetAt; }
    const std::string& GetCountry() const { return mCountry; }
    bool IsCountryLocated() const { return !mCountry.empty(); }
    static bool IsEuropeanCountry(std::string_view country);

    std::string GetLegalText_EULA() const { return GetLegalText("EULA"); }
    std::string GetLegalText_TermsOfUse() const { return GetLegalText("TermsOfUse"); }
    std::string GetLegalText_PrivacyPolicy() const { return GetLegalText("PrivacyPolicy"); }

    /// Deletes stored answers; those in memory stay.
    void DEV_Reset(EReset reset);
    int DEV_GetMaxAgeByDefault() const { return mMaxChildAgeByDefault; }
    std::string DEV_ToString() const { return {}; }

    bool AnalyticsTickState = true;
    bool MarketingTickState = true;
    Event<> OnAgeReported;

private:
    static std::string GetLegalText(const std::string& folderName);
    void LoadData();
    void LoadDataTarvo();
    void OnCountryFound(bool success, const std::string& country);
    void ChooseLayout();
    void OnAgeAnswered(int ageOnSlider);
    void RequestConsent() const;

    int mMaxChildAgeByDefault = MAX_CHILD_AGE;
    ELayout mLayout = ELayout::NonEurope;
    int mAge = -1;
    int mAgeSetAt = 0;
    std::string mCountry;
    int mlegalTermsRevision = 0;
    bool mConfirmPopupDone = false;
    bool mInABTest = false;
    bool mUserIsAChild = false;
    bool mInitialized = false;

    static inline AgeGateManager* mIntance = nullptr;
};
