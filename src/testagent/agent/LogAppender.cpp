/*
 * Writes the agent's log lines to one file in a given folder. Initialise must come before the
 * first line, WriteLine flushes each line as it is written, and Uninitialise closes the file,
 * after which writing throws until the next Initialise.
 */
#include "testagent/agent/LogAppender.h"

#include <filesystem>

#include "engine/core/Errors.h"
#include "engine/platform/Files.h"

namespace Probex {

bool DefaultLogAppender::Initialise(const std::string& logLocation) {
    const std::filesystem::path path = std::filesystem::path(logLocation) / defaultFileName;
    std::error_code ignored;
    // The folder must already be there; with the error code overload, one that cannot be examined
    // counts as missing too.
    if (!std::filesystem::is_directory(logLocation, ignored)) {
        throw engine::IoError("Could not open the log file '" + path.string() + "': there is no such folder");
    }
    // Made anew for its owner only, as every file of the game is; the stream then writes into it.
    engine::Files::Write(path, {});
    auto file = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!file->is_open()) throw engine::IoError("Could not open the log file '" + path.string() + "'");
    writer = std::move(file);
    return true;
}

void DefaultLogAppender::Write(LogStatement& statement) { WriteLine(statement.GetLogMessage()); }

void DefaultLogAppender::WriteLine(const std::string& text) {
    if (!writer) throw engine::StateError("The log file is not open");
    *writer << text << '\n';
    writer->flush();
    // Tested after the flush, because a buffered write may fail only when it reaches the file.
    if (!*writer) throw engine::IoError("Could not write to the log file");
}

void DefaultLogAppender::WriteBytesToFile(const std::string& fileName, const std::vector<std::uint8_t>& data) {
    engine::Files::Write(fileName, engine::BytesView(reinterpret_cast<const char*>(data.data()), data.size()));
}

void DefaultLogAppender::Flush() {
    if (writer) writer->flush();
}

void DefaultLogAppender::Uninitialise() {
    // Makes a second call, or one without an open file, do nothing.
    if (!writer) return;
    writer->close();
    writer.reset();
}

}  // namespace Probex
