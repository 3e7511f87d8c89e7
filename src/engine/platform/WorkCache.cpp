/*
 * Keeps results as files, one for each key, in a folder named after the running program's build
 * id. SetFolder picks that folder and clears out its neighbours, Key hashes a kind of work and its
 * input together with the build id, and Find and Keep read and write the file of that name. An
 * empty path means off, which is also the outcome for a program without a build id. The mutex
 * guards only the path, which callers copy; the files need no lock, as a result appears under its
 * key by a rename.
 */
#include "engine/platform/WorkCache.h"

#include <elf.h>
#include <link.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <mutex>

#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"

namespace engine::WorkCache {
namespace {

namespace fs = std::filesystem;

std::mutex g_mutex;
fs::path g_folder;

/// The id that the linker gave the running program; empty when it gave none.
Bytes ReadBuildId() {
    Bytes id;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            // The first object listed is the program itself.
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& header = info->dlpi_phdr[i];
                if (header.p_type != PT_NOTE) continue;
                // Segment addresses are relative to where the program was loaded, so the load
                // address is added.
                const auto* at = reinterpret_cast<const char*>(info->dlpi_addr + header.p_vaddr);
                const char* end = at + header.p_memsz;
                // Names and descriptions are padded to multiples of 4: a size of 5 takes up 8,
                // while 20 stays 20.
                constexpr auto kAlign = [](size_t size) { return (size + 3) & ~size_t{3}; };
                while (at + sizeof(ElfW(Nhdr)) <= end) {
                    const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(at);
                    const char* name = at + sizeof *note;
                    const char* description = name + kAlign(note->n_namesz);
                    // A note that would reach past its segment ends the walk there, and the next
                    // segment is tried.
                    if (description + note->n_descsz > end) break;
                    // The name's size of 4 counts the zero that ends "GNU".
                    if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
                        static_cast<Bytes*>(found)->assign(description, note->n_descsz);
                        return 1;
                    }
                    at = description + kAlign(note->n_descsz);
                }
            }
            // A result other than 0 stops the iteration, so the shared libraries are not searched
            // for an id.
            return 1;
        },
        &id);
    return id;
}

const Bytes& BuildId() {
    static const Bytes id = ReadBuildId();
    return id;
}

}  // namespace

// Everything else directly inside `folder` is deleted, loose files included, so it must be a
// folder used for nothing but this cache. The build's own folder is not made here but by the first
// Keep.
void SetFolder(const fs::path& folder) {
    fs::path own;
    if (!folder.empty() && !BuildId().empty()) {
        own = folder / Encoding::ToHex(BuildId());
        // What other builds kept is never found again: it goes, so that the folder holds no more than one build's.
        std::error_code error;
        for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
            std::error_code ignored;
            if (entry->path().filename() != own.filename()) fs::remove_all(entry->path(), ignored);
        }
    }
    const std::scoped_lock lock(g_mutex);
    g_folder = std::move(own);
}

fs::path Folder() {
    const std::scoped_lock lock(g_mutex);
    return g_folder;
}

bool IsOn() { return !Folder().empty(); }

std::string Key(std::string_view kind, BytesView input) {
    if (!IsOn() || BuildId().empty()) return {};
    Bytes whole = BuildId();
    whole += kind;
    // The zero byte parts the kind from the input: without it, "ab" with "c" would hash the same
    // as "a" with "bc".
    whole += '\0';
    whole += input;
    return std::string(kind) + "-" + Encoding::ToHex(Crypto::Sha256(whole));
}

std::optional<Bytes> Find(const std::string& key) {
    const fs::path folder = Folder();
    if (key.empty() || folder.empty()) return std::nullopt;
    // Opened at its end, so that tellg gives the size.
    std::ifstream file(folder / key, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    const std::streamoff size = file.tellg();
    if (size < 0) return std::nullopt;
    Bytes result(static_cast<size_t>(size), '\0');
    file.seekg(0);
    if (!file.read(result.data(), size)) return std::nullopt;
    return result;
}

void Keep(const std::string& key, BytesView result) {
    const fs::path folder = Folder();
    if (key.empty() || folder.empty()) return;
    std::error_code error;
    fs::create_directories(folder, error);
    // Written beside its place and renamed into it, so that a process that reads it meanwhile finds all or nothing.
    static std::atomic<int> drafts = 0;
    // The process id and the counter give each draft its own name, so that two writers of the same
    // key do not mix their bytes in one file.
    const fs::path draft = folder / (key + ".part-" + std::to_string(getpid()) + "-" + std::to_string(drafts++));
    {
        std::ofstream file(draft, std::ios::binary | std::ios::trunc);
        file.write(result.data(), static_cast<std::streamsize>(result.size()));
        // Closing writes out what is still buffered, so the stream is tested only afterwards; a
        // disk that fills up may show no earlier.
        if (file.close(), !file) {
            fs::remove(draft, error);
            return;
        }
    }
    fs::rename(draft, folder / key, error);
    if (error) fs::remove(draft, error);
}

}  // namespace engine::WorkCache
