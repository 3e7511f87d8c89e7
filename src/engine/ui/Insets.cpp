/*
 * Reads insets from content, taking a list of four edge by edge and passing anything else to the
 * Vector2 reader.
 */
#include "engine/ui/Insets.h"

#include "engine/resources/Data.h"

namespace engine {

void ReadData(const Data& data, Insets& insets) {
    if (data.IsList() && data.Items().size() == 4) {
        const std::vector<Data>& edges = data.Items();
        insets = {edges[0].Float(), edges[1].Float(), edges[2].Float(), edges[3].Float()};
        return;
    }
    Vector2 pair;
    ReadData(data, pair);
    // [8, 3] gives left and right 8, top and bottom 3.
    insets = {pair.x, pair.x, pair.y, pair.y};
}

}  // namespace engine
