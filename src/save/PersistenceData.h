#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Value.h"
#include "engine/platform/Bytes.h"
#include "foundation/Prelude.h"

/// The save document: a tree of values addressed by dotted key paths, the few values of the file's header, and how its
/// last load ended. Lists and maps are stored by reference.
class PersistenceData : public Object {
public:
    static constexpr int FormatVersion = 1;

    /// `NewerVersion` is about the app that wrote it, `VersionMismatch` about the file's layout.
    CLASS_ENUM(EState, Empty, Valid, NewerVersion, Corrupted, VersionMismatch);
    CLASS_ENUM(ELoadedFrom, none, localBase, localTemp, localBackup, cloud);

    explicit PersistenceData(std::string userID) : UserID(std::move(userID)) {}

    /// Null for a missing path. Throws `FormatError` for a path that leads through anything but a map.
    Value Item(std::string_view keyPath) const;
    /// Makes the maps on the way. Throws `StateError` for the key "version" and for a path through anything but a map.
    void SetItem(std::string_view keyPath, Value value);
    const Value& Root() const { return mPersistentData; }
    void Reset() { mPersistentData.AsMap().clear(); }
    /// Nested maps are cloned too; lists are shared.
    static Value CloneDictionary(const Value& source);

    uint32_t LocalSavesCount() const;
    void SetLocalSavesCount(uint32_t count) { mPersistentData.Set("LocalSavesCount", count); }
    /// Of the app that wrote it.
    std::string Version() const {
        return mPersistentData.Contains("version") ? mPersistentData["version"].ToString() : "0.0.0";
    }
    void SetVersion(std::string version) { mPersistentData.Set("version", std::move(version)); }

    uint32_t Progress() const { return m_progress; }
    void SetProgress(uint32_t progress) { m_progress = progress; }
    int TimestampOfLastSave() const { return m_modifiedTime; }
    int Timestamp() const { return m_timestamp; }
    DateTime LocalModifiedTime() const;
    const std::string& DeviceName() const { return m_deviceName; }

    bool IsUsable() const { return State != EState::Empty && State != EState::Corrupted; }
    void MarkAsCorrupt() { State = EState::Corrupted; }
    void UpdateUserIdAndKey(std::string newUserID) { UserID = std::move(newUserID); }

    std::string ToString() const;
    std::string ExportToJSON() const;

    /// The bytes of a whole save file.
    Bytes ExportToBinay(bool updateMetaData);
    /// Never fails: every error becomes a state.
    Task<EState> ImportFromBinayAsync(Bytes bytes);
    Task<> DecryptBytesAsync(Bytes bytes);
    /// Checks what follows the format version in `stream`.
    bool IsValidFile(BytesView& stream, Bytes& payload);

    EState State = EState::Empty;
    ELoadedFrom mLoadedFrom = ELoadedFrom::none;
    std::string UserID;  // names the file and keys its cipher

private:
    Value mPersistentData = Value::NewMap();
    uint32_t m_progress = 0;
    int m_timestamp = 0;  // both in seconds since 1970, UTC
    int m_modifiedTime = 0;
    std::string m_deviceName;
};
