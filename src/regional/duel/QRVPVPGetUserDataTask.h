#pragma once

#include "engine/core/Value.h"
#include "regional/duel/QRVPVPAPITaskBase.h"

namespace QRV {

class QRVPvpSharkConfig;

/// Fetches the player's duel profile with "register" by "Get", and registers one when the server knows none.
class QRVPVPGetUserDataTask : public QRVPVPAPITaskBase {
public:
    static constexpr int kNoSuchUserCode = 11;

    void SendRequest() override;
    bool noSuchUser() const { return errcode == kNoSuchUserCode; }

    int errcode = 0;

private:
    void OnResponse(const Value& request, const Value& reply);
};

/// Fetches the duel configuration: the shark classes with their wagers, rewards and points.
class QRVPVPGetConfigureTask : public QRVPVPAPITaskBase {
public:
    void SendRequest() override;
    const std::vector<Ref<QRVPvpSharkConfig>>& PvpConfigures() const { return m_pvpConfigures; }

private:
    void OnResponse(const Value& request, const Value& reply);
    void ReadConfiguration(const Value& reply);

    std::vector<Ref<QRVPvpSharkConfig>> m_pvpConfigures;
};

}  // namespace QRV
