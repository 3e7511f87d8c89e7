#pragma once

#include "regional/shell/QRVMonoSingleton.h"

namespace engine {
class Sprite;
}

namespace QRV {

/// The regional layer's currency icons, with a bigger pile for a bigger amount.
class QRVSprite : public QRVMonoSingleton<QRVSprite> {
public:
    Ref<Sprite> coin(int amount) const;
    Ref<Sprite> gem(int amount) const;
    static Ref<Sprite> liveEventTitleBG(const std::string& key);
    static Ref<Sprite> liveEventIcon(const std::string& key);

    Ref<Sprite> point;
    Ref<Sprite> apple;
    Ref<Sprite> gem1, gem2, gem3, gem4, gem5, gem6;
    Ref<Sprite> coin1, coin2, coin3, coin4, coin5, coin6;
    Ref<Sprite> sharkLevelUp;

    REGISTERED(QRVSprite, QRVMonoSingleton);
};

}  // namespace QRV
