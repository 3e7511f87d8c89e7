#pragma once

#include "regional/identity/QRVConnectionManager.h"

namespace QRV {

/// One message path, and everybody who has asked it for something since its last reply. One reply answers them all.
class QRVProtocolBase : public Object {
public:
    using ResponseCallBack = QRVConnectionManager::ResponseCallBack;

    explicit QRVProtocolBase(std::string protocol) : protocolType(std::move(protocol)) {}

    /// The request stays in flight; its reply no longer reaches this subscriber.
    void cancelRequest(const ResponseCallBack& callBack) { callbacks -= callBack; }
    virtual void onResponse(const Value& request, const Value& response) {
        std::exchange(callbacks, {})(request, response);
    }

    std::string protocolType;
    Event<const Value&, const Value&> callbacks;

protected:
    /// What the `request` of every subclass does.
    void Send(ResponseCallBack callBack, std::string_view method, const QRVConnectionManager::Texts& head,
              const ValueMap& members = {}, bool withAuth = false) {
        callbacks += std::move(callBack);
        QRVConnectionManager::Instance()->SendParamsHttpRequest(protocolType, head, members,
                                                                {this, &QRVProtocolBase::onResponse}, method, withAuth);
    }
};

}  // namespace QRV
