#pragma once

#include "regional/identity/QRVProtocolBase.h"

/// The seven requests of the duel mode. Each gets its `request` with the screen that sends it.
namespace QRV {

class QRVProtocolQueue : public QRVProtocolBase {
public:
    using QRVProtocolBase::QRVProtocolBase;
};

class QRVProtocolQueueInfo : public QRVProtocolBase {
public:
    using QRVProtocolBase::QRVProtocolBase;
};

class QRVProtocolMatchInfo : public QRVProtocolBase {
public:
    using QRVProtocolBase::QRVProtocolBase;
};

class QRVProtocolResult : public QRVProtocolBase {
public:
    using QRVProtocolBase::QRVProtocolBase;
};

class QRVProtocolClaim : public QRVProtocolBase {
public:
    using QRVProtocolBase::QRVProtocolBase;
};

class QRVProtocolPoint : public QRVProtocolBase {
public:
    using QRVProtocolBase::QRVProtocolBase;
};

class QRVProtocolPointShopInfo : public QRVProtocolBase {
public:
    using QRVProtocolBase::QRVProtocolBase;
};

}  // namespace QRV
