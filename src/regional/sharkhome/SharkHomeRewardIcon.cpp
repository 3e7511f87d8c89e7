/*
 * Turns a reward's identifier into the head picture and the frame that show it; either one stays
 * empty when the camera manager lacks it.
 */
#include "regional/sharkhome/SharkHomeRewardIcon.h"

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "regional/sharkhome/QRVSharkCameraManager.h"

namespace QRV {

SharkHomeRewardHead RewardHeadPictures(const std::string& sku) {
    const QRVSharkCameraManager& camera = *QRVSharkCameraManager::Instance();
    AllHeadNameCate head = AllHeadNameCate::nHead;
    int frame = 1;
    // "nHead_3" gives frame 3 and leaves the head at nHead. An ending that is no number falls back
    // to frame 1, which a named head has too.
    if (Text::Contains(sku, QRVSharkCameraManager::kMaterialRewardPrefix)) {
        frame = TryParseInt(Text::Replace(sku, QRVSharkCameraManager::kMaterialRewardPrefix, "")).value_or(1);
    } else if (const auto named = TryParseEnum<AllHeadNameCate>(sku)) {
        head = *named;
    }
    SharkHomeRewardHead pictures;
    if (const Ref<QRVSharkCameraManager::CameraHeadConfig> config = camera.HeadConfig(head);
        config && camera.m_allHeadSpriteDic) {
        if (const auto picture = camera.m_allHeadSpriteDic->find(QRVSharkCameraManager::HeadSpriteName(*config));
            picture != camera.m_allHeadSpriteDic->end())
            pictures.head = picture->second;
    }
    // Levels count from 1 and the list from 0. A level outside the list leaves the frame empty.
    if (frame >= 1 && frame <= static_cast<int>(camera.m_allHeadFremeSprites.size()))
        pictures.frame = camera.m_allHeadFremeSprites[frame - 1];
    return pictures;
}

}  // namespace QRV
