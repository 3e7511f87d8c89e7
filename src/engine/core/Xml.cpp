/*
 * Parses the whole buffer anew with pugixml on each call and copies what is wanted into strings or
 * a tree of Element values, so that nothing returned points into the parsed document, which ends
 * with the call.
 */
#include "engine/core/Xml.h"

#include <pugixml.hpp>

#include "engine/core/Errors.h"

namespace engine::Xml {

std::string FirstElementText(std::string_view document, std::string_view name) {
    pugi::xml_document parsed;
    const pugi::xml_parse_result result = parsed.load_buffer(document.data(), document.size());
    if (!result) throw FormatError(std::string("The XML cannot be read: ") + result.description());
    const std::string wanted(name);
    // The search goes depth first, so a nested element that opens earlier wins over a shallower
    // one that opens later.
    const pugi::xml_node element = parsed.find_node(
        [&](const pugi::xml_node& node) { return node.type() == pugi::node_element && wanted == node.name(); });
    if (!element) throw FormatError("The XML has no element " + wanted);
    return element.text().as_string();
}

namespace {

Element Convert(const pugi::xml_node& node) {
    // pugixml takes the first text or CDATA child as the text, so text that follows a later child
    // element is not kept.
    Element element{node.name(), node.text().as_string(), {}};
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
    }
    return element;
}

}  // namespace

const Element* Element::Child(std::string_view childName) const {
    for (const Element& child : children) {
        if (child.name == childName) return &child;
    }
    return nullptr;
}

std::optional<Element> Parse(std::string_view document) {
    pugi::xml_document parsed;
    if (!parsed.load_buffer(document.data(), document.size())) return std::nullopt;
    const pugi::xml_node root = parsed.document_element();
    if (!root) return std::nullopt;
    return Convert(root);
}

}  // namespace engine::Xml
