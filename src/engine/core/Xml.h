#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reading small XML documents, such as the error replies of web services.
namespace engine::Xml {

/// The text of the first element of that name, in document order. A document that is no XML, or that lacks the
/// element, throws FormatError.
std::string FirstElementText(std::string_view document, std::string_view name);

/// One element with its text and its child elements, in document order.
struct Element {
    std::string name;
    std::string text;
    std::vector<Element> children;

    /// The first child of that name, or nothing.
    const Element* Child(std::string_view childName) const;
};

/// The document's root element, or nothing when the text is no XML.
std::optional<Element> Parse(std::string_view document);

}  // namespace engine::Xml
