#pragma once

#include <map>

#include "foundation/Prelude.h"
#include "services/device/PlatformUtils.h"

namespace engine {
class RawImage;
}  // namespace engine
class RemoteConfigManager;

/// The menu button that advertises another game of the publisher and opens its store page. Which game it shows is
/// chosen once for every button, by remote switches, the player's country, the device tier and showing limits. The
/// button takes itself away whenever it is enabled, so that it never shows in this edition.
class NewGamePromo : public Component {
public:
    /// One store's page of the promoted game.
    struct Platform {
        bool enabled = false;
        std::string bundle;
        std::string shopURL;

        REGISTERED_STRUCT(Platform);
    };

    /// A game to promote.
    struct Promo {
        std::string id;
        std::string texturePath;
        PlatformUtils::DeviceType minDeviceType = PlatformUtils::DeviceType::low;
        std::string countriesAllowed;  // empty: everywhere
        int maxSessions = 0;           // below 1: no limit
        int maxInstallations = 0;      // below 1: no limit
        Platform Google, iOS, Amazon;

        REGISTERED_STRUCT(Promo);
    };

    static void LoadRemoteConfiguration(RemoteConfigManager& provider);

    void SetPromo();
    void ShowButton();
    void HideButton();
    void RemovePromo();
    void OnButtonPress();
    static std::string GetStoreURL();
    static bool IsStoreAvailable(const Promo& promo) { return promo.Google.enabled; }
    static bool IsPromotedGameInstalled(const Promo& /*promo*/) { return false; }
    static int GetPersistentInt(std::string_view promoId, std::string_view key);
    static void SetPersistentInt(std::string_view promoId, std::string_view key, int value);
    void OverwriteDatasFromRemoteConfiguration();

    static inline bool mEnabled = false;
    static inline bool mShowAdLabel = false;
    static inline std::string mActivePromosIds = "SiblingGame";
    static inline std::map<std::string, PlatformUtils::DeviceType> mMinDeviceType;
    static inline std::map<std::string, std::string> mCountriesAllowed;
    static inline std::map<std::string, int> mMaxSessions;
    static inline std::map<std::string, int> mMaxInstallations;
    static inline std::optional<Promo> mPromo;

    Handle<GameObject> m_buttonRoot;
    Handle<GameObject> m_adLabel;
    Handle<RawImage> m_rawImage;
    std::vector<Promo> m_allPromos;
    bool IsButtonActive = false;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    bool Qualifies(const Promo& promo) const;
    void ShowChosen();

    bool mMaxSessionCountAlreadyIncremented = false;
    float mTimer = 0;  // seconds
    int cnt = 0;

    REGISTERED(NewGamePromo, Component);
};
