#pragma once

#include <memory>
#include <string>

#include "engine/platform/Bridge.h"

namespace QRV {

/// Finds and opens other apps on the device. Nothing here throws: a failure reads as false.
class INative {
public:
    virtual ~INative() = default;
    virtual bool applicationExists(const std::string& applicationID) = 0;
    virtual bool openApplication(const std::string& applicationUri, const std::string& packageName) = 0;
    virtual void openApplication(const std::string& applicationID) = 0;
};

class NativeAndroid : public INative {
public:
    explicit NativeAndroid(std::string_view className = "com.morvane.qrv.Native");

    bool applicationExists(const std::string& applicationID) override;
    bool openApplication(const std::string& applicationUri, const std::string& packageName) override;
    void openApplication(const std::string& applicationID) override;

private:
    engine::JavaObject instance;
    engine::JavaObject context;
};

/// A device with no other apps.
class NativeEditor : public INative {
public:
    bool applicationExists(const std::string&) override { return false; }
    bool openApplication(const std::string&, const std::string&) override { return false; }
    void openApplication(const std::string&) override {}
};

namespace Native {

void init(std::unique_ptr<INative> implementation = std::make_unique<NativeAndroid>());
/// Null before `init`.
INative* ins();

}  // namespace Native

}  // namespace QRV
