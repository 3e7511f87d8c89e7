/*
 * Turns two server replies into duel data, each task leaving Start for Success or Fail when its
 * reply comes. The profile task hands the player's record to QRVPVPManager, or asks for a
 * registration when the reply shows no such user. The configuration task keeps its own list, which
 * QRVPVPManager copies after waiting on it.
 */
#include "regional/duel/QRVPVPGetUserDataTask.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "regional/duel/DuelProtocols.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPvpSharkConfig.h"
#include "regional/identity/QRVProtocol.h"
#include "regional/sharkhome/QRVSharkCameraManager.h"

namespace QRV {
namespace {

constexpr const char* kNoSuchUserText = "no such user";
constexpr int kFirstHead = 1;

// Takes the code as a number or as text, so 11 and "11" both give 11; anything else gives 0, which
// is not kNoSuchUserCode.
int ReplyCode(const Value& code) {
    if (code.IsNumber()) return code.ToInt();
    return code.IsString() ? TryParseInt(code.AsString()).value_or(0) : 0;
}

}  // namespace

void QRVPVPGetUserDataTask::SendRequest() {
    QRVConnectionManager::Instance()->SendParamsHttpRequest(
        QRVProtocol::REGISTER, {QRVPVPManager::Instance()->UserID()}, ValueMap{},
        {this, &QRVPVPGetUserDataTask::OnResponse}, QRVHttpMethod::GET, false);
}

void QRVPVPGetUserDataTask::OnResponse(const Value& request, const Value& reply) {
    if (request.IsNull() || reply.IsNull()) {
        State = EState::Fail;
        return;
    }
    errcode = ReplyCode(reply["errcode"]);
    if (IsDuelReplySuccess(reply)) {
        QRVPVPManager::Instance()->SetPlayerInfo(reply["data"]);
        State = EState::Success;
        QRVSharkCameraManager::Instance()->NotNeedResigerUser();
        return;
    }
    // Only a server that knows no such user gets a new profile: any other error would register over the player's own.
    const Value& error = reply["err"];
    const bool namesNoUser = !error.IsNull() && error.ToString() == kNoSuchUserText;
    // An empty record counts as no profile when the reply names no error or its code is 11. With
    // an empty record, the error text "busy" and code 5, nothing is registered.
    const bool noProfile = reply["data"].Count() == 0 && (error.IsNull() || noSuchUser());
    if (namesNoUser || noProfile) QRVSharkCameraManager::Instance()->ResigerUser(std::nullopt, kFirstHead);
    // Fail even when a registration was started: this task brought no profile, and a failed task
    // is what lets QRVPVPManager start a new one.
    State = EState::Fail;
}

void QRVPVPGetConfigureTask::SendRequest() {
    QRVConnectionManager::Instance()->SendHttpRequest(QRVProtocol::PVP_CONFIG,
                                                      {this, &QRVPVPGetConfigureTask::OnResponse}, QRVHttpMethod::GET);
}

void QRVPVPGetConfigureTask::OnResponse(const Value& /*request*/, const Value& reply) {
    if (reply.IsNull()) {
        State = EState::Fail;
        return;
    }
    try {
        ReadConfiguration(reply);
        State = EState::Success;
    } catch (const Error& error) {
        Log::Warning(std::string("The duel configuration cannot be read: ") + error.what());
        State = EState::Fail;
    }
}

// The sharks of a class share its fee, reward and points, so classes of 2 and 3 sharks give at
// most 5 entries. The list is built aside and moved in last, so an error thrown midway leaves the
// stored one untouched.
void QRVPVPGetConfigureTask::ReadConfiguration(const Value& reply) {
    std::vector<Ref<QRVPvpSharkConfig>> configures;
    for (const auto& [className, sharkClass] : reply.AsMap()) {
        const Value& sharks = sharkClass["shark"];
        for (int i = 0; sharks.IsList() && i < sharks.Count(); ++i) {
            Ref<QRVPvpSharkConfig> configure = New<QRVPvpSharkConfig>();
            if (configure->SetSharkConfig(sharks[i].ToString(), sharkClass["fee"], sharkClass["reward"],
                                          sharkClass["pvppoint"], className))
                configures.push_back(std::move(configure));
        }
    }
    m_pvpConfigures = std::move(configures);
}

}  // namespace QRV
