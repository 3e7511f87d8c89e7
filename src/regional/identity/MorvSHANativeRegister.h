#pragma once

#include <filesystem>

#include "engine/platform/Bytes.h"
#include "foundation/Prelude.h"

/// The publisher's native entry points, which in this edition give fixed answers.
namespace MorvSHANativeRegister {

/// How the native side writes a bool.
inline constexpr std::string_view sTrue = "1";
inline constexpr std::string_view sFalse = "";

void _share(int64_t score, const std::optional<Bytes>& data, int length);
/// A failure is logged.
void saveData(const std::filesystem::path& path, BytesView data);
void _log(std::string_view logInfo);

inline void _authWeibo() {}
inline void _shareSharkPhoto(std::string_view path, BytesView data, int length) {}
inline void _resetAppIconBadgeNumber() {}
inline std::string _GetWBUID() { return "test"; }
inline std::string _GetWBProvince() { return "11"; }
inline std::string _GetWBAccessToken() { return "ABCDEFGHIJ"; }  // a placeholder that opens nothing
inline std::string _GetWBUserName() { return "测试用户"; }
inline std::string _GetWBCity() { return "8"; }
inline std::string _GetWBLocation() { return "北京 海淀区"; }
inline std::string _GetWBGender() { return "m"; }
inline std::string _GetDeviceModel() { return "VantorEditor"; }
inline std::string _GetDeviceCPU() { return "hppa"; }
inline float _getSysVersionFloat() { return 9.0f; }

}  // namespace MorvSHANativeRegister
