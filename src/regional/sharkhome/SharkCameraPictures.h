#pragma once

#include <functional>

#include "foundation/utilities/Range.h"
#include "regional/sharkhome/QRVSharkCameraManager.h"

namespace QRV {

/// The camera screens' pictures and texts, as the camera manager keeps them. A picture that is missing is nothing.
struct SharkCameraPictures {
    static QRVSharkCameraManager& Camera() { return *QRVSharkCameraManager::Instance(); }
    /// The head's configuration; a name with "nHead_" in it stands for the material head.
    static Ref<QRVSharkCameraManager::CameraHeadConfig> Config(AllHeadNameCate head) {
        return Camera().HeadConfig(head);
    }
    static Ref<Sprite> Head(AllHeadNameCate head);
    static Ref<Sprite> HeadNamed(const std::string& pictureName);
    /// Element `number` - 1 of a list: the frame or level picture of a level, the badge of a star count.
    static Ref<Sprite> Frame(int level) { return Nth(Camera().m_allHeadFremeSprites, level); }
    static Ref<Sprite> LevelPicture(int level) { return Nth(Camera().m_allHeadLevelSprites, level); }
    static Ref<Sprite> Stars(int stars) { return Nth(Camera().m_allStarSprites, stars); }
    /// The property text of level entry `i` (from 0) of the head, or "QRV_HOME_PHOTO_TIP06" when it has none.
    static std::string PropertyText(const QRVSharkCameraManager::CameraHeadConfig& config, int i, bool needColor);
    static std::string Text(std::string_view key);
    /// Puts the sprite in, when there is one.
    static void Set(const Handle<Image>& image, const Ref<Sprite>& sprite);
    /// Shows the sprite, or hides the image when there is none.
    static void Show(const Handle<Image>& image, const Ref<Sprite>& sprite);

    /// Every head kind but the material head, walked from the last head value down, in runs of equal star count: each
    /// run a category with its range, its columns of two, and its heads by display index, highest first.
    struct HeadRuns {
        std::vector<Ref<QRVSharkCameraManager::CameraHeadNumAdLevel>> records;
        std::vector<Tarvo::Range> ranges;
        std::vector<int> columns;
    };
    static HeadRuns HeadKindsByStars(const std::function<int(AllHeadNameCate)>& levelOf);

private:
    static Ref<Sprite> Nth(const std::vector<Ref<Sprite>>& list, int number);
};

}  // namespace QRV
