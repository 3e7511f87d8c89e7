/*
 * Sends saves to the cloud one at a time and repeats a send that has not been completed.
 * addUpLoadByet queues a save, upDateFun drives the timing, and upLoadCom ends the current upload.
 */
#include "regional/identity/QRVUpLoadPersistence.h"

#include "regional/identity/Interval.h"
#include "regional/identity/QRVPostTool.h"

namespace {
constexpr int kAttempts = 3;
}

void QRVUpLoadPersistence::addUpLoadByet(const Bytes& addbyte) {
    _list.push_back(addbyte);
    if (!uploadingBytes) BeginUpload();
}

void QRVUpLoadPersistence::BeginUpload() {
    if (_list.empty()) return upLoadCom();
    startCheck = true;
    tryUpLoadNum = kAttempts;
    nowCheckTime = DateTime::UtcNow();
    // Only the newest save is sent; older ones in the queue are outdated by it and dropped.
    uploadingBytes = std::move(_list.back());
    _list.clear();
    PostTool::QRVPostTool::saveOnline(uploadingBytes);
}

void QRVUpLoadPersistence::upDateFun() {
    const DateTime now = DateTime::UtcNow();
    if (HasIntervalPassed(nowTime, now, intervalTime) && !uploadingBytes) BeginUpload();
    if (!startCheck || !HasIntervalPassed(nowCheckTime, now, intervalCheckTime)) return;
    // With three attempts, BeginUpload sends once, the counts 2 and 1 send again, and 0 gives up.
    if (--tryUpLoadNum > 0 && uploadingBytes) {
        PostTool::QRVPostTool::saveOnline(uploadingBytes);
    } else {
        upLoadCom();
    }
}

void QRVUpLoadPersistence::upLoadCom() {
    uploadingBytes.reset();
    tryUpLoadNum = 0;
    startCheck = false;
    nowTime = DateTime::UtcNow();
}
