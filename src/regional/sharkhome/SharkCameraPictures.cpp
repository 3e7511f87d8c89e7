#include "regional/sharkhome/SharkCameraPictures.h"

#include "app/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace QRV {

Ref<Sprite> SharkCameraPictures::Head(AllHeadNameCate head) {
    const Ref<QRVSharkCameraManager::CameraHeadConfig> config = Config(head);
    return config ? HeadNamed(QRVSharkCameraManager::HeadSpriteName(*config)) : nullptr;
}

Ref<Sprite> SharkCameraPictures::HeadNamed(const std::string& pictureName) {
    const auto& pictures = Camera().m_allHeadSpriteDic;
    if (!pictures) return nullptr;
    const auto found = pictures->find(pictureName);
    return found == pictures->end() ? nullptr : found->second;
}

Ref<Sprite> SharkCameraPictures::Nth(const std::vector<Ref<Sprite>>& list, int number) {
    return number >= 1 && number <= std::ssize(list) ? list[number - 1] : nullptr;
}

std::string SharkCameraPictures::PropertyText(const QRVSharkCameraManager::CameraHeadConfig& config, int i,
                                              bool needColor) {
    if (i < 0 || i >= std::ssize(config.m_properties)) return Text("QRV_HOME_PHOTO_TIP06");
    return QRVSharkCameraManager::GetHeadPropertyDesc(config.m_properties[i], needColor, true);
}

std::string SharkCameraPictures::Text(std::string_view key) { return Localization::instance()->Get(key); }

void SharkCameraPictures::Set(const Handle<Image>& image, const Ref<Sprite>& sprite) {
    if (image && sprite) image->SetSprite(sprite);
}

void SharkCameraPictures::Show(const Handle<Image>& image, const Ref<Sprite>& sprite) {
    if (!image) return;
    if (sprite) image->SetSprite(sprite);
    image->GetGameObject()->SetActive(static_cast<bool>(sprite));
}

}  // namespace QRV
