#pragma once

#include "foundation/predicates/IPredicate.h"

namespace Tarvo::PredicateExtensions {

/// Stops at the first one that is not satisfied.
bool AreAllPredicatesSatisfied(const Predicates<>& predicates);

/// A report for developer screens: a line for every predicate, then the overall result.
std::string ToPredicatesStringPretty(const Predicates<>& predicates);
std::string ToPredicatesStringPretty(IPredicate<>& predicate);

}  // namespace Tarvo::PredicateExtensions
