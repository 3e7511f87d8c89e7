#pragma once

#include "engine/platform/Bridge.h"
#include "foundation/Prelude.h"

/// Opens the customer-support screen of the support SDK: picks the game's support profile, settles the player's
/// language, gathers the device's facts, starts the SDK and shows its questions and answers with a form of the
/// player's details. The support-tool wrapper makes its object, fills in the caller's fields and calls `showCaredesk`.
class CareDeskManager : public Component {
public:
    static constexpr std::string_view CareDesk_VERSION = "1.1.12";

    void showCaredesk();
    void updateHelpshiftParameters();
    void updatelanguage();
    void updateDeviceData();

    // Set by the caller.
    std::string environment;
    std::string caredeskUID;  // the key of the support profile: a secret
    std::string country;      // lower case
    std::string language;     // lower case; settled here
    bool payer = false;
    std::string inGamePlayerID;
    std::string ovrixID;
    std::string misc;
    std::string version;

    // From the support profile.
    std::string helpshiftId;
    std::string helpshiftIdIos;  // "N/A" for a profile without one
    std::string helpshiftIdAndroid;
    std::string helpshiftApp;  // a number, "-" and the title's slug
    std::string helpshiftAppFullName;

    JavaObject helpshift;  // the SDK's shared instance
    std::string platform;
    std::string osVersion;
    std::string device;
    std::string model;
    std::string fbId;
    std::string bundleId;
    std::string progression;

    /// The key of the game's own support profile, a secret.
    static std::string ProductionAppKey();
    /// The support account's host.
    static std::string helpshiftDomain();

private:
    Value CustomIssueFields() const;

    REGISTERED(CareDeskManager, Component);
};
