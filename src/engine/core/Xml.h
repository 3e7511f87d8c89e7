#pragma once

#include <string>
#include <string_view>

/// Reading small XML documents, such as the error replies of web services.
namespace engine::Xml {

/// The text of the first element of that name, in document order. A document that is no XML, or that lacks the
/// element, throws FormatError.
std::string FirstElementText(std::string_view document, std::string_view name);

}  // namespace engine::Xml
