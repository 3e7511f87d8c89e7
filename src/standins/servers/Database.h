#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

struct sqlite3;

namespace standins {

/// The servers' SQLite file, opened by the first statement. A damaged file is set aside; where none can be made, the
/// state lasts only for this run. Either way the player gets in, with the save on their device.
class Database {
public:
    using Row = std::vector<engine::Value>;

    explicit Database(std::filesystem::path file) : m_file(std::move(file)) {}
    /// Another stand-in's file, with its own tables.
    Database(std::filesystem::path file, std::string schema) : m_file(std::move(file)), m_schema(std::move(schema)) {}
    ~Database() { Close(); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs one statement, with integers and texts bound to its "?". A failure is an IoError.
    std::vector<Row> Run(const char* sql, std::initializer_list<engine::Value> parameters = {});

private:
    void Open();
    int TryOpen(const std::string& name);
    void Close();

    std::filesystem::path m_file;
    std::string m_schema;  // empty for the servers' own
    sqlite3* m_connection = nullptr;
};

}  // namespace standins
