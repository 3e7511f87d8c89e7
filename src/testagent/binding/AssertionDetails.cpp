#include "testagent/binding/AssertionDetails.h"

namespace Probex {

void AssertionDetails::Dispose(bool) { Release(&pbxcoresharpPINVOKE::delete_AssertionDetails); }

AssertionDetails::AssertionDetails(const std::string& msg, const std::string& ext, const std::string& assertFilePath,
                                   std::int32_t lineValue, const std::string& cat)
    : AssertionDetails(pbxcoresharpPINVOKE::new_AssertionDetails__SWIG_0(
                           msg.c_str(), ext.c_str(), assertFilePath.c_str(), lineValue, cat.c_str()),
                       true) {
    pbxcoresharpPINVOKE::SWIGPendingException::RaiseIfPending();
}

}  // namespace Probex
