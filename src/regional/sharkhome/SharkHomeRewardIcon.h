#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace QRV {

/// The pictures of a head that a radio channel or a pub task pays: the head, and the frame behind it. A material head
/// ("nHead_" and a level) shows the material head in the frame of that level; any other head the first frame.
struct SharkHomeRewardHead {
    Ref<Sprite> head;
    Ref<Sprite> frame;
};
SharkHomeRewardHead RewardHeadPictures(const std::string& sku);

}  // namespace QRV
