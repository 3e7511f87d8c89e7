/*
 * Copies the exception's text into the message, so the result does not depend on the exception
 * staying alive.
 */
#include "foundation/unions/ErrorMessage.h"

#include "foundation/utilities/TextForm.h"

namespace Tarvo {

ErrorMessage::ErrorMessage(const std::exception& exception, bool printFullException)
    : m_message(printFullException ? ShortTypeName(typeid(exception)) + ": " + exception.what() : exception.what()) {}

}  // namespace Tarvo
