/*
 * Writes a shared picture to a local file and passes log text on.
 */
#include "regional/identity/MorvSHANativeRegister.h"

#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "foundation/logging/Debug.h"

void MorvSHANativeRegister::_share(int64_t /*score*/, const std::optional<Bytes>& data, int /*length*/) {
    // The name is fixed, so each share goes to the same file; without data nothing is written.
    if (data) saveData(Paths::Data() / "abc.jpg", *data);
}

void MorvSHANativeRegister::saveData(const std::filesystem::path& path, BytesView data) {
    try {
        Files::Write(path, data);
    } catch (const IoError& error) {
        Debug::LogError(error.what());
    }
}

void MorvSHANativeRegister::_log(std::string_view logInfo) { Debug::Log(logInfo); }
