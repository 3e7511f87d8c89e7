#pragma once

#include <functional>
#include <utility>

namespace Tarvo {

class ICacheable {
public:
    virtual ~ICacheable() = default;
    virtual void ClearCache() = 0;
};

/// A value computed on first use. A function that throws is not tried again until the cache is cleared.
template <class T>
class CachedValue : public ICacheable {
public:
    explicit CachedValue(std::function<T()> getResult) : _getResult(std::move(getResult)) {}

    const T& Get() {
        if (!std::exchange(_executed, true)) _result = _getResult();
        return _result;
    }
    void ClearCache() override { _executed = false; }

private:
    std::function<T()> _getResult;
    bool _executed = false;
    T _result{};
};

/// Gives whether it has written a result.
template <class T>
using TryGetResultDelegate = std::function<bool(T&)>;

/// A value that may not exist, looked for once and never again.
template <class T>
class TryGetCachedValue {
public:
    explicit TryGetCachedValue(TryGetResultDelegate<T> tryGetResult) : _tryGetResult(std::move(tryGetResult)) {}

    bool TryGet(T& value) {
        if (!std::exchange(_executed, true)) _hasResult = _tryGetResult(_result);
        value = _result;
        return _hasResult;
    }

private:
    TryGetResultDelegate<T> _tryGetResult;
    bool _executed = false;
    bool _hasResult = false;
    T _result{};
};

}  // namespace Tarvo
