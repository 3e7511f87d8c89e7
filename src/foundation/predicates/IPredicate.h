#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"

namespace Tarvo {

/// A condition: `IPredicate<>` about the game as it stands, `IPredicate<T>` about an argument.
template <class... T>
class IPredicate : public engine::Object {
public:
    virtual bool IsSatisfied(const T&... argument) = 0;
    /// What a report shows in brackets after the answer, if the condition has anything to say.
    virtual std::optional<std::string> ToString() const { return std::nullopt; }
};

template <class... T>
using Predicates = std::vector<engine::Ref<IPredicate<T...>>>;

template <class... T>
class AlwaysPredicate : public IPredicate<T...> {
public:
    static engine::Ref<AlwaysPredicate> Instance() {
        static auto* const instance = new AlwaysPredicate();
        return instance;
    }
    bool IsSatisfied(const T&...) override { return true; }

private:
    AlwaysPredicate() = default;
};

template <class... T>
class NeverPredicate : public IPredicate<T...> {
public:
    static engine::Ref<NeverPredicate> Instance() {
        static auto* const instance = new NeverPredicate();
        return instance;
    }
    bool IsSatisfied(const T&...) override { return false; }

private:
    NeverPredicate() = default;
};

/// Stops at the first condition that does not hold. Satisfied when there are none.
template <class... T>
class AndPredicate : public IPredicate<T...> {
public:
    explicit AndPredicate(Predicates<T...> conditions) : _conditions(std::move(conditions)) {}
    bool IsSatisfied(const T&... argument) override {
        return std::ranges::all_of(_conditions, [&](auto& condition) { return condition->IsSatisfied(argument...); });
    }

private:
    Predicates<T...> _conditions;
};

/// Stops at the first condition that holds. Not satisfied when there are none.
template <class... T>
class OrPredicate : public IPredicate<T...> {
public:
    explicit OrPredicate(Predicates<T...> conditions) : _conditions(std::move(conditions)) {}
    bool IsSatisfied(const T&... argument) override {
        return std::ranges::any_of(_conditions, [&](auto& condition) { return condition->IsSatisfied(argument...); });
    }

private:
    Predicates<T...> _conditions;
};

template <class... T>
class InvertPredicate : public IPredicate<T...> {
public:
    explicit InvertPredicate(engine::Ref<IPredicate<T...>> predicate) : _predicate(std::move(predicate)) {}
    bool IsSatisfied(const T&... argument) override { return !_predicate->IsSatisfied(argument...); }

private:
    engine::Ref<IPredicate<T...>> _predicate;
};

/// Asks its callback anew every time.
template <class... T>
class CallbackPredicate : public IPredicate<T...> {
public:
    explicit CallbackPredicate(engine::Callback<bool(const T&...)> callback) : _callback(std::move(callback)) {}
    bool IsSatisfied(const T&... argument) override { return _callback(argument...); }

private:
    engine::Callback<bool(const T&...)> _callback;
};

}  // namespace Tarvo
