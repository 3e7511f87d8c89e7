/*
 * Turns the operator's channel id into a channel type, and that type into the list of things the
 * channel rules out. Both results are kept after first use, the type in knownType and the list
 * inside isActive. A type set through SetType therefore has to come before the first isActive call
 * to affect the features.
 */
#include "regional/identity/ChannelFeatureManager.h"

#include <algorithm>

#include "regional/identity/IAPCNManager.h"

namespace QRV {
namespace {

constexpr std::pair<std::string_view, ChannelType> kChannelIds[] = {
    {"3113750031137500", ChannelType::m4399},    {"3111460031114600", ChannelType::uc},
    {"3113540031135400", ChannelType::vivo},     {"3111430031114300", ChannelType::yingyongbao},
    {"3111700031117000", ChannelType::official}, {"3111420031114200", ChannelType::taptap},
    {"3111400031114000", ChannelType::meizu},    {"3113860031138600", ChannelType::huawei},
    {"3113790131137901", ChannelType::huaweiTV}, {"3111740031117400", ChannelType::kupai},
    {"3111560031115600", ChannelType::huluxia},  {"3111450031114500", ChannelType::wandoujia},
    {"3111750031117500", ChannelType::m360},     {"3111640031116400", ChannelType::xiaomi},
    {"3111630031116300", ChannelType::oppo},     {"3114260031142600", ChannelType::m233},
    {"3114240031142400", ChannelType::rongyao},
};

// Empty until the type is asked for or set; once SetType has filled it, the operator is not asked.
std::optional<ChannelType> knownType;

}  // namespace

ChannelType Channel::TypeOf(std::string_view channelId) {
    for (const auto& [id, type] : kChannelIds) {
        // The whole id must match; an unlisted or empty one becomes `other`.
        if (id == channelId) return type;
    }
    return ChannelType::other;
}

ChannelType Channel::type() {
    if (!knownType) knownType = TypeOf(IAPCNManager::Instance().getChannelID());
    // No id maps to iOS, so that type has to come from SetType.
    return *knownType;
}

void Channel::SetType(ChannelType type) { knownType = type; }

std::vector<ChannelFeature> ChannelFeatureManager::FeaturesOf(ChannelType type) {
    using enum ChannelType;
    using enum ChannelFeature;
    switch (type) {
        case uc:
        case wandoujia: return {noTelCS, noCS, noParentsCare, noGuest};
        case vivo:
        case yingyongbao:
        case m360: return {noPayCallback, noGuest};
        case huawei:
        case iOS: return {noForceAutonym, noGuest};
        case xiaomi: return {noAd, noTelCS, noGuest};
        case oppo: return {noForceAutonym, noGuest, noParentsCare};
        case m4399:
        case official:
        case taptap:
        case meizu:
        case huaweiTV:
        case kupai:
        case huluxia:
        case rongyao: return {noAd, noGuest};
        // Left for m233, other and invalid: nothing is ruled out. They are the only types without
        // noGuest, so guest play is open on them alone.
        default: return {};
    }
}

bool ChannelFeatureManager::isActive(ChannelFeature feature) {
    static const std::vector<ChannelFeature> features = FeaturesOf(Channel::type());
    return std::ranges::find(features, feature) != features.end();
}

}  // namespace QRV
