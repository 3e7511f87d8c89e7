#pragma once

#include <variant>

#include "engine/resources/Data.h"

namespace engine {

/// One value of a file. The game keeps the content's files, some seventy thousand nodes, as long as it runs, so a node
/// has room only for what its kind holds.
struct Data::Node {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    Style style = Style::Plain;
    int line = 0;
    std::shared_ptr<const std::string> file;

    /// Only a node of the kind that holds it may ask.
    std::string& Text() { return std::get<std::string>(m_held); }
    std::vector<Data>& Items() { return std::get<std::vector<Data>>(m_held); }
    std::vector<Member>& Members() { return std::get<std::vector<Member>>(m_held); }
    /// Null unless the node is of the kind that holds it.
    const std::vector<Data>* FindItems() const { return std::get_if<std::vector<Data>>(&m_held); }
    const std::vector<Member>* FindMembers() const { return std::get_if<std::vector<Member>>(&m_held); }
    const std::string& Text() const { return std::get<std::string>(m_held); }

    static std::shared_ptr<Node> Make(Kind kind, const Data& origin);

private:
    std::variant<std::monostate, std::string, std::vector<Data>, std::vector<Member>> m_held;
};

}  // namespace engine
