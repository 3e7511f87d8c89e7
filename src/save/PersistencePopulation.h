#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Value.h"
#include "foundation/Prelude.h"

class PersistenceData;

/// Carries the game's state into a save document and back, key by key, in steps that are spread over frames. A key that
/// a save does not write keeps what the loaded file had.
class PersistencePopulation : public Object {
public:
    /// It waits only for the dispatcher, so quitting can finish a save without running frames.
    Task<> GenerateDataAsync(Ref<PersistenceData> data);
    /// Does nothing while another apply is running.
    Task<> ApplyDataAsync(Ref<PersistenceData> data);
    Task<> GenerateDataAsyncTarvo(Ref<PersistenceData> data, Action<> regionalStep);
    Task<> ApplyDataTarvo(Ref<PersistenceData> data, Action<> regionalStep);

    /// For the steps of a generate. Dates, as ticks, and 64-bit integers travel as text.
    static void AddValue(std::string_view key, DateTime value);
    static void AddValue(std::string_view key, bool value);
    static void AddValue(std::string_view key, const std::string& value);
    static void AddValue(std::string_view key, int value);
    static void AddValue(std::string_view key, int64_t value);
    static void AddValue(std::string_view key, float value);
    static void AddValue(std::string_view key, const Value& dictionary);
    static void AddValue(std::string_view key, const char* value) = delete;  // it would become a bool

    /// For the steps of an apply. An absent or null key gives the default, and so does a number beyond what the field
    /// can hold; a value of another kind throws.
    static DateTime GetDateTime(std::string_view key, DateTime defaultValue);
    static bool GetBoolean(std::string_view key, bool defaultValue);
    static std::string GetString(std::string_view key, std::string defaultValue = {});
    /// A number beyond 32 bits is logged and clamped; one beyond 64 bits gives the default.
    static int GetInt32(std::string_view key, int defaultValue);
    static int64_t GetLong(std::string_view key, int64_t defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static Value GetDict(std::string_view key);
    /// The size of a family of keys. It is never more than the document has members, whatever the file claims.
    static int GetCount(std::string_view key);

private:
    bool m_applyingData = false;
    static inline Handle<PersistenceData> mDataToLoadFrom;
    static inline Handle<PersistenceData> mDataToWriteTo;
};
