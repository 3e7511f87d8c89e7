#include "testagent/agent/LogAppender.h"

#include <filesystem>

#include "engine/core/Errors.h"

namespace Probex {

bool DefaultLogAppender::Initialise(const std::string& logLocation) {
    const std::filesystem::path path = std::filesystem::path(logLocation) / defaultFileName;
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
    if (!*writer) throw engine::IoError("Could not write to the log file");
}

void DefaultLogAppender::WriteBytesToFile(const std::string& fileName, const std::vector<std::uint8_t>& data) {
    std::ofstream file(fileName, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!file.is_open()) throw engine::IoError("Could not open '" + fileName + "'");
    file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    if (!file) throw engine::IoError("Could not write '" + fileName + "'");
}

void DefaultLogAppender::Flush() {
    if (writer) writer->flush();
}

void DefaultLogAppender::Uninitialise() {
    if (!writer) return;
    writer->close();
    writer.reset();
}

}  // namespace Probex
