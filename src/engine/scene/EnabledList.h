#pragma once

#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Handle.h"

namespace engine {

/// The components that a frame system visits, in the order in which they were enabled. One that is disabled or
/// destroyed drops out by itself, and a visit may enable, disable or destroy any of them.
template <class T>
class EnabledList {
public:
    /// Call from OnEnable. `isListed` is a field of the component that only the list writes.
    void Add(T& component, bool& isListed) {
        if (!isListed) m_entries.push_back({&component, &isListed});
        isListed = true;
    }

    template <class Visit>
    void ForEach(const char* where, Visit visit) {
        std::erase_if(m_entries, [](const Entry& entry) {
            return !entry.component || !(*entry.isListed = entry.component->IsActiveAndEnabled());
        });
        for (size_t i = 0, count = m_entries.size(); i < count; ++i) {
            const Ref<T> component = m_entries[i].component.Lock();
            if (component && component->IsActiveAndEnabled()) Guarded(where, [&] { visit(*component); });
        }
    }

private:
    struct Entry {
        Handle<T> component;
        bool* isListed;
    };

    std::vector<Entry> m_entries;
};

}  // namespace engine
