#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/platform/Bytes.h"

/// The results of long work, kept on disk for later processes of the same program to read back in place of doing the
/// work again. A result is found by its key: a digest of the program's own build and of everything that the work
/// reads (or of what names it, with digests of the files read kept beside the result and compared before it is
/// taken), so a changed program or input never finds an old result. Off until a folder is given: the tests give one,
/// as each of them runs in a process of its own and most of them shape the same models and build the same seas. Safe on
/// any thread.
namespace engine::WorkCache {

/// What is written as its bytes: numbers, and the math types, whose copies the library writes out but which hold only
/// numbers.
template <class T>
concept Plain = std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>;

/// Results are kept in a folder of this build's own inside `folder`, and the folders of other builds are removed. An
/// empty folder switches it off.
void SetFolder(const std::filesystem::path& folder);
bool IsOn();
/// Where this build's results are kept; empty when it is off.
std::filesystem::path Folder();

/// The key of a kind of work over this input; empty when the cache is off or the program has no build id.
std::string Key(std::string_view kind, BytesView input);

/// The result kept under a key, if there is one. A key that is empty finds nothing.
std::optional<Bytes> Find(const std::string& key);
/// Keeps a result under a key. A failure to write leaves nothing behind and is no error: the work is only done again.
void Keep(const std::string& key, BytesView result);

/// Writes raw values: a result for `Reader`, or the input of a key.
class Writer {
public:
    template <class T>
        requires Plain<T>
    void Put(const T& value) {
        m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    template <Plain T>
    void PutAll(const std::vector<T>& values) {
        Put(static_cast<uint64_t>(values.size()));
        if (!values.empty()) m_bytes.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
    }
    void PutText(std::string_view text) {
        Put(static_cast<uint64_t>(text.size()));
        m_bytes.append(text);
    }
    BytesView Written() const { return m_bytes; }

private:
    Bytes m_bytes;
};

/// Reads what a `Writer` wrote. Reading past the end makes it fail for good, rather than throw.
class Reader {
public:
    explicit Reader(BytesView bytes) : m_left(bytes) {}

    template <class T>
        requires Plain<T>
    T Take() {
        T value{};
        if (m_left.size() < sizeof value) {
            m_failed = true;
            return value;
        }
        std::memcpy(&value, m_left.data(), sizeof value);
        m_left.remove_prefix(sizeof value);
        return value;
    }
    template <Plain T>
    std::vector<T> TakeAll() {
        const auto count = Take<uint64_t>();
        if (m_failed || count > m_left.size() / sizeof(T)) {
            m_failed = true;
            return {};
        }
        std::vector<T> values(count);
        if (count > 0) std::memcpy(values.data(), m_left.data(), count * sizeof(T));
        m_left.remove_prefix(count * sizeof(T));
        return values;
    }
    std::string TakeText() {
        const auto size = Take<uint64_t>();
        if (m_failed || size > m_left.size()) {
            m_failed = true;
            return {};
        }
        std::string text(m_left.substr(0, size));
        m_left.remove_prefix(size);
        return text;
    }
    bool HasFailed() const { return m_failed; }
    /// Whether everything was read, and no more.
    bool IsWhole() const { return !m_failed && m_left.empty(); }

private:
    BytesView m_left;
    bool m_failed = false;
};

}  // namespace engine::WorkCache
