#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"

/// Posts one currency event at a time to this edition's regional analytics service, signed, with the player's context
/// added. Nothing is kept, batched or sent again: an event that fails to post is logged and dropped.
class TarvoAnalyticsQuick {
public:
    static constexpr const char* kAppId = "com.tarvo.Gulpy";
    static constexpr const char* kEventPath = "v4/user_event";
    static constexpr const char* kOtherChannel = " other";

    static TarvoAnalyticsQuick& Instance();

    /// Builds, signs and posts one event. It reads the player's facts at once, and throws when they make no document;
    /// the document is put together, signed, written and posted off the frame, so this returns at once.
    void setTestString(const std::string& productCode, const std::string& event_code, const ValueMap& optParams);
    /// The name of the operator's channel, with its leading space.
    std::string setChanelTypeFun();
    /// 32 lower-case hexadecimal digits.
    static std::string CreateMD5(const std::string& input);
    /// Starts the post of `eventJson` to `url` and returns at once; its failure writes one error line.
    void testFun(const std::string& url, const std::string& eventJson);

    /// The members as they are signed: sorted by key, "key=value" joined by "&", then "&" and the salt.
    static std::string SignedText(const ValueMap& params, const std::string& salt);
    /// A value as the signature writes it: "True" or "False", decimal digits, the shortest exact form of a real, and
    /// nothing for null.
    static std::string SignedForm(const Value& value);
    /// The event's URL on the service of the settings.
    static std::string EventUrl();
};
