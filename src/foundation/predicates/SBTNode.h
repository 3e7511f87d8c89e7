#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "foundation/unions/ErrorMessage.h"
#include "foundation/utilities/TextForm.h"

namespace Tarvo {

/// A node of a behaviour tree that keeps no state between runs. A run passes one value through the tree; each node
/// either succeeds and may change it, or fails and leaves it as it was.
template <class T>
class SBTNode : public engine::Object {
public:
    using Children = std::vector<engine::Ref<SBTNode>>;

    /// An exception inside the node is logged and counts as a failure.
    bool Run(T& value) {
        try {
            T local = value;
            if (!RunInternal(local)) return false;
            value = std::move(local);
            return true;
        } catch (const std::exception& error) {
            engine::Log::Error("BTNode " + TextForm(*this) +
                               " failed with exception: " + ErrorMessage(error, true).Message());
            return false;
        }
    }

protected:
    virtual bool RunInternal(T& value) = 0;

    static bool RunInOrder(const Children& children, T& value) {
        return std::ranges::all_of(children, [&](const auto& child) { return child->Run(value); });
    }
};

/// Succeeds when all its children do, each working on what the one before left.
template <class T>
class Sequence : public SBTNode<T> {
public:
    explicit Sequence(SBTNode<T>::Children children) : m_children(std::move(children)) {}

private:
    bool RunInternal(T& value) override { return this->RunInOrder(m_children, value); }

    SBTNode<T>::Children m_children;
};

/// Runs its children in order, so many times over. A count of -1 runs nothing; having no children is a failure.
template <class T>
class Repeater : public SBTNode<T> {
public:
    Repeater(int numTimes, SBTNode<T>::Children children) : m_numTimes(numTimes), m_children(std::move(children)) {}

private:
    bool RunInternal(T& value) override {
        for (int pass = 0; pass < m_numTimes; ++pass) {
            if (!this->RunInOrder(m_children, value)) return false;
        }
        return !m_children.empty();
    }

    int m_numTimes;
    SBTNode<T>::Children m_children;
};

/// Tries each child on the unchanged input, and takes an output that the validator accepts.
template <class T>
class ValidatedSelector : public SBTNode<T> {
public:
    ValidatedSelector(engine::Ref<SBTNode<T>> validator, SBTNode<T>::Children children)
        : m_validator(std::move(validator)), m_children(std::move(children)) {}

protected:
    bool Select(T& value, bool stopAtFirst) {
        const T input = value;
        bool isSelected = false;
        for (const auto& child : m_children) {
            T output = input;
            if (!child->Run(output) || !m_validator->Run(output)) continue;
            value = std::move(output);
            isSelected = true;
            if (stopAtFirst) break;
        }
        return isSelected;
    }

private:
    engine::Ref<SBTNode<T>> m_validator;
    SBTNode<T>::Children m_children;
};

template <class T>
class FirstValidatedSelector : public ValidatedSelector<T> {
public:
    using ValidatedSelector<T>::ValidatedSelector;

private:
    bool RunInternal(T& value) override { return this->Select(value, /*stopAtFirst=*/true); }
};

template <class T>
class LastValidatedSelector : public ValidatedSelector<T> {
public:
    using ValidatedSelector<T>::ValidatedSelector;

private:
    bool RunInternal(T& value) override { return this->Select(value, /*stopAtFirst=*/false); }
};

template <class T>
class Conditional : public SBTNode<T> {
public:
    explicit Conditional(engine::Callback<bool(const T&)> condition) : m_condition(std::move(condition)) {}

private:
    bool RunInternal(T& value) override { return m_condition(value); }

    engine::Callback<bool(const T&)> m_condition;
};

template <class T>
class SuccessNode : public SBTNode<T> {
    bool RunInternal(T&) override { return true; }
};

}  // namespace Tarvo
