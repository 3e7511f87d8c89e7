#pragma once

#include "engine/resources/Data.h"

namespace engine {

struct Data::Node {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    Style style = Style::Plain;
    std::shared_ptr<const std::string> file;
    int line = 0;
    std::string text;
    std::vector<Data> items;
    std::vector<Member> members;

    static std::shared_ptr<Node> Make(Kind kind, const Data& origin);
};

}  // namespace engine
