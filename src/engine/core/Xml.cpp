#include "engine/core/Xml.h"

#include <pugixml.hpp>

#include "engine/core/Errors.h"

namespace engine::Xml {

std::string FirstElementText(std::string_view document, std::string_view name) {
    pugi::xml_document parsed;
    const pugi::xml_parse_result result = parsed.load_buffer(document.data(), document.size());
    if (!result) throw FormatError(std::string("The XML cannot be read: ") + result.description());
    const std::string wanted(name);
    const pugi::xml_node element = parsed.find_node(
        [&](const pugi::xml_node& node) { return node.type() == pugi::node_element && wanted == node.name(); });
    if (!element) throw FormatError("The XML has no element " + wanted);
    return element.text().as_string();
}

}  // namespace engine::Xml
