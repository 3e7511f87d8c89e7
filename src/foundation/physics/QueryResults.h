#pragma once

#include <iterator>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Format.h"

namespace Tarvo {

/// A lazy walk over a query's results. Each step reads the count and the entry anew, so a query made on the same
/// buffer in mid-walk changes what the rest of the walk sees. It hands out copies, which such a query leaves alone.
template <class Result>
class QueryResults {
public:
    class Iterator {
    public:
        using value_type = Result;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const std::vector<Result>& buffer, const int& count) : m_buffer(&buffer), m_count(&count) {}

        Result operator*() const { return (*m_buffer)[m_index]; }
        Iterator& operator++() {
            ++m_index;
            return *this;
        }
        void operator++(int) { ++m_index; }
        bool operator==(std::default_sentinel_t) const { return m_index >= *m_count; }

    private:
        const std::vector<Result>* m_buffer = nullptr;
        const int* m_count = nullptr;
        int m_index = 0;
    };

    QueryResults(const std::vector<Result>& buffer, const int& count) : m_buffer(buffer), m_count(count) {}

    Iterator begin() const { return {m_buffer, m_count}; }
    std::default_sentinel_t end() const { return {}; }

    /// Throws `RangeError` outside the latest query's results.
    Result At(int index) const {
        if (index < 0 || index >= m_count) {
            throw engine::RangeError(engine::Format("Index was {0} but elements are {1}", index, m_count));
        }
        return m_buffer[index];
    }

    /// A copy that later queries do not change.
    std::vector<Result> ToList() const { return {m_buffer.begin(), m_buffer.begin() + m_count}; }

private:
    const std::vector<Result>& m_buffer;
    const int& m_count;
};

/// How many results the shared buffers hold; a query drops the farthest beyond that.
inline constexpr int kSharedQuerySize = 30;

}  // namespace Tarvo
