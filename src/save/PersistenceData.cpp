/*
 * Reads and writes the save document and its file form: a format version, a header, then the JSON
 * tree, compressed and encrypted under the user's ID. Export builds these parts from the inside
 * out, since the header holds the payload's length and digest. Import goes the other way and
 * checks both before it decrypts, parses and finally replaces the tree. How an import ended is
 * left in State, which callers must look at before they use the values.
 */
#include "save/PersistenceData.h"

#include "engine/async/Worker.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/SystemInfo.h"
#include "foundation/logging/ZQ.h"
#include "foundation/slicing/TimeSlicing.h"
#include "foundation/utilities/TarvoUtilities.h"
#include "save/PersistenceUtils.h"
#include "save/SaveJson.h"
#include "services/native/TarvoNativeBinding.h"

namespace {

// `partEnd` is where the offending part ends: for "A.B.C" and 3, the message names "A.B" and then
// the full path.
std::string NotADictionary(std::string_view keyPath, size_t partEnd, const char* problem) {
    return Concat("Object at key ", keyPath.substr(0, partEnd), " is not a dictionary and ", problem, keyPath);
}

Task<Value> ParseOnWorker(std::string text) {
    // The lambda owns the text, so the worker doesn't depend on the caller's copy.
    return RunOnWorker([text = std::move(text)] { return SaveJson::Read(text); });
}

/// Some devices once wrote these two values with a decimal comma.
Task<std::string> Repaired(std::string text) {
    const auto slicer = Tarvo::TimeSlicingAwaiter::FromStarted(Tarvo::TimeSlicingConstants::TargetMsFor10Fps);
    Log::Warning("PERSISTENCE JSON parsing FAILED... trying to FIX it...");
    for (const char* key : {"CurrentLevelGrowth", "Growth"}) {
        SaveJson::MendDecimalCommas(text, key);
        // Gives way between the two keys, as each pass goes over the whole text.
        co_await slicer->TryTimeSlice();
    }
    co_return text;
}

}  // namespace

Value PersistenceData::Item(std::string_view keyPath) const {
    const Value* branch = &mPersistentData;
    for (size_t start = 0;;) {
        const size_t end = keyPath.find('.', start);
        // On the last part `end` is npos, and substr cuts the oversized count down to what is
        // left. For "User.Coins" the parts are [0, 4) and then everything from 5.
        const Value* entry = branch->Find(keyPath.substr(start, end - start));
        if (!entry) return {};
        if (end == keyPath.npos) return *entry;
        if (!entry->IsMap()) throw FormatError(NotADictionary(keyPath, end, "does not contain a value for: "));
        branch = entry;
        start = end + 1;
    }
}

// A refusal leaves the tree as it was. Once one part is missing, all the parts after it are
// missing too, so a map is made only on a path that can no longer be refused.
void PersistenceData::SetItem(std::string_view keyPath, Value value) {
    const auto refuse = [&](const std::string& reason) {
        throw StateError(Concat("Exception caught while trying to set key '", keyPath, "' - ", reason));
    };
    // Only the whole path "version" is reserved; "a.version" passes. SetVersion writes the
    // reserved key directly.
    if (keyPath == "version") refuse("version is a reserved key! Please use something different!");
    const Value* branch = &mPersistentData;
    for (size_t start = 0;;) {
        const size_t end = keyPath.find('.', start);
        const std::string_view part = keyPath.substr(start, end - start);
        if (end == keyPath.npos) return branch->Set(part, std::move(value));
        const Value* next = branch->Find(part);
        if (!next) {
            branch->Set(part, Value::NewMap());
            // Looked up again, so that `branch` points at the entry inside the tree.
            next = branch->Find(part);
        }
        branch = next;
        if (!branch->IsMap()) refuse(NotADictionary(keyPath, end, "can not store value with key: "));
        start = end + 1;
    }
}

Value PersistenceData::CloneDictionary(const Value& source) {
    const Value clone = Value::NewMap();
    for (const auto& [key, value] : source.AsMap()) clone.Set(key, value.IsMap() ? CloneDictionary(value) : value);
    return clone;
}

uint32_t PersistenceData::LocalSavesCount() const {
    const int64_t count = mPersistentData["LocalSavesCount"].ToInt64();
    // Both -1 and 4294967296 are refused. A load relies on this throw to turn away a document that
    // could not be saved again.
    if (!std::in_range<uint32_t>(count)) throw OverflowError("Value was either too large or too small for a UInt32.");
    return static_cast<uint32_t>(count);
}

DateTime PersistenceData::LocalModifiedTime() const {
    // A time of -1 stands for no time at all, and becomes the earliest date.
    return m_modifiedTime == -1 ? DateTime::MinValue() : DateTime::FromUnixSeconds(m_modifiedTime).ToLocalTime();
}

std::string PersistenceData::ToString() const { return SaveJson::Write(mPersistentData, false); }
std::string PersistenceData::ExportToJSON() const { return SaveJson::Write(mPersistentData, true); }

// Without `updateMetaData` the header keeps the device name and time it had. Timestamp() is
// untouched either way: it stays at the time read from the last imported header.
Bytes PersistenceData::ExportToBinay(bool updateMetaData) {
    using namespace PersistenceUtils;
    if (updateMetaData) {
        const SystemInfo& device = SystemInfo::Current();
        m_deviceName = device.deviceName == "<unknown>" ? device.deviceModel : device.deviceName;
        m_modifiedTime = UnixSecondsNow();
    }
    const Bytes payload = CompressAndEncrypt(UserID, ToString());
    // The digest covers the encrypted bytes, so IsValidFile can check a file without the key.
    const Header header{
        0, m_modifiedTime, m_progress, m_deviceName, CalculateMD5Hash(payload), static_cast<int>(payload.size())};
    const Bytes file = SerializeVersion(FormatVersion) + SerializeHeader(header) + payload;
    State = EState::Valid;
    return file;
}

Task<PersistenceData::EState> PersistenceData::ImportFromBinayAsync(Bytes bytes) {
    // Stays so only for empty input; DecryptBytesAsync sets another state on each of its ways out,
    // and an exception becomes Corrupted.
    State = EState::Empty;
    if (bytes.empty()) co_return State;
    try {
        co_await DecryptBytesAsync(std::move(bytes));
    } catch (const std::exception& error) {
        ZQ::Persistence.Warn("Exception while importing persistence binary file: {0}", error.what());
        State = EState::Corrupted;
    }
    co_return State;
}

bool PersistenceData::IsValidFile(BytesView& stream, Bytes& payload) {
    PersistenceUtils::Header header;
    const bool headerIsValid = PersistenceUtils::DeserializeHeader(stream, header);
    // Taken over before the verdict, so even a refused file changes the times and the progress.
    m_modifiedTime = m_timestamp = header.modifiedTime;
    m_progress = header.progress;
    if (!headerIsValid) {
        Log::Error("PersistenceData :: Invalid header detected!");
        return false;
    }
    m_deviceName = header.deviceName;
    // A negative length would turn into a huge count in substr and take everything that is left.
    if (header.payloadLength < 0) throw FormatError("The payload's length is negative");

    payload = stream.substr(0, header.payloadLength);
    // substr stops at the end of the stream, so a file cut short shows here: a header that says
    // 100 with 80 bytes left gives 80. Bytes beyond the stated length are ignored.
    if (std::ssize(payload) != header.payloadLength) {
        Log::Error(Format("PersistenceData :: Content length different to expected (Got {0} expected {1})",
                          payload.size(), header.payloadLength));
        return false;
    }
    const std::string digest = PersistenceUtils::CalculateMD5Hash(payload);
    if (digest != header.digest)
        Log::Error(Format("PersistenceData :: MD5 Checksum Failed (Got {0} expected {1})", header.digest, digest));
    return digest == header.digest;
}

Task<> PersistenceData::DecryptBytesAsync(Bytes bytes) {
    // A view into `bytes`, which the coroutine holds by value so that it outlives each wait.
    BytesView stream = bytes;
    const int formatVersion = co_await PersistenceUtils::DeserializeVersionAsync(&stream);
    Bytes payload;
    if (!IsValidFile(stream, payload)) {
        Log::Error("PersistenceData :: File Corrupted!");
        State = EState::Corrupted;
        co_return;
    }
    // Comes after the integrity check, so a damaged file counts as corrupted whatever version it
    // claims.
    if (formatVersion != FormatVersion) {
        Log::Error("PersistenceData :: Version mismatch! No backwards compatibility support yet!");
        State = EState::VersionMismatch;
        co_return;
    }

    const std::string text = co_await PersistenceUtils::DecryptAndDecompressAsync(UserID, std::move(payload));
    Value tree = co_await ParseOnWorker(text);
    // The mended text is tried only after a failed parse, so a good save is never altered.
    if (!tree.IsMap()) tree = co_await ParseOnWorker(co_await Repaired(text));
    if (!tree.IsMap()) {
        ZQ::Persistence.Error("PERSISTENCE JSON parsing FAILED");
        State = EState::Corrupted;
        co_return;
    }
    // The old tree stays in place until here; a failed import doesn't touch it.
    mPersistentData = tree;
    // A save without a version counts as "0.0.0". The tree of a newer one is loaded all the same,
    // and it is left to the caller to turn it away.
    const bool isNewer =
        Tarvo::TarvoUtilities::CompareBundleVersions(Version(), TarvoNativeBinding::GetBundleVersion()) > 0;
    State = isNewer ? EState::NewerVersion : EState::Valid;
}
