#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Enum.h"
#include "testagent/binding/pbxcoresharpPINVOKE.h"

namespace Probex {

/// One failure, as it goes to the core: message, extra information, source file, line and category.
class AssertionDetails : public SwigProxy {
    PROBEX_PLAIN_PROXY(AssertionDetails)

public:
    AssertionDetails(const std::string& msg, const std::string& ext, const std::string& assertFilePath,
                     std::int32_t lineValue, const std::string& cat);
};

/// A failure record as the farm sees an issue: a warning or a failure.
class IssueInformation : public AssertionDetails {
public:
    CLASS_ENUM(TestIssueType, Warning, Failure);

    using AssertionDetails::AssertionDetails;
};

}  // namespace Probex
