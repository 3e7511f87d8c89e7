#include "foundation/predicates/PredicateExtensions.h"

#include "foundation/utilities/TextForm.h"

using namespace engine;

namespace Tarvo::PredicateExtensions {
namespace {

std::string ReportLine(std::string_view pattern, const IPredicate<>& predicate, bool isSatisfied) {
    std::optional<std::string> ownText = predicate.ToString();
    return Format(pattern, ShortTypeName(typeid(predicate)), isSatisfied, ownText ? Format(" [{0}]", *ownText) : "");
}

}  // namespace

bool AreAllPredicatesSatisfied(const Predicates<>& predicates) {
    return std::ranges::all_of(predicates, [](const auto& predicate) { return predicate->IsSatisfied(); });
}

std::string ToPredicatesStringPretty(const Predicates<>& predicates) {
    std::string report;
    bool areAllSatisfied = true;
    for (const Ref<IPredicate<>>& predicate : predicates) {
        bool isSatisfied = predicate->IsSatisfied();
        areAllSatisfied &= isSatisfied;
        report += ReportLine("-{0}: {1}{2}", *predicate, isSatisfied) + '\n';
    }
    return report + Format("Result: {0}", areAllSatisfied) + '\n';
}

std::string ToPredicatesStringPretty(IPredicate<>& predicate) {
    return ReportLine("{0}: {1}{2}", predicate, predicate.IsSatisfied());
}

}  // namespace Tarvo::PredicateExtensions
