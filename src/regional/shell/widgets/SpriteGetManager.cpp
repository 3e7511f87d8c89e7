/*
 * Finds sprites by atlas and name, and builds image objects that show them. CreateImage joins the
 * two other methods: it makes a bare image and then asks the cached lookup for its sprite.
 */
#include "regional/shell/widgets/SpriteGetManager.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/logging/Debug.h"

namespace {

constexpr int kUiLayer = 5;

}  // namespace

Ref<Sprite> SpriteGetManager::GetSpriteByName(const std::string& atlasName, const std::string& spriteName) {
    const std::string key = atlasName + "_" + spriteName;
    if (const auto known = SpriteDic.find(key); known != SpriteDic.end()) return known->second;

    const std::string folder = "StelwinFile/Arts/Ui/Atlas/" + atlasName;
    // Only a sprite that was found is remembered, so a missing one is looked for, and logged,
    // again at each request.
    if (const Ref<Sprite> sprite = Resources::Load<Sprite>(folder + "/" + spriteName)) return SpriteDic[key] = sprite;
    // An empty folder listing tells a wrong atlas name from a wrong sprite name.
    Debug::LogError(Resources::List(folder).empty() ? "SpriteAtlas not found: " + atlasName
                                                    : "Sprite not found in the atlas: " + spriteName);
    return nullptr;
}

Handle<Image> SpriteGetManager::CreateDefImage(std::string objectName) {
    // The object is created with a RectTransform, which an image needs for its place in the
    // interface.
    const Handle<GameObject> object = GameObject::Create<RectTransform>(std::move(objectName));
    object->SetLayer(kUiLayer);
    return object->AddComponent<Image>();
}

Handle<Image> SpriteGetManager::CreateImage(std::string objectName, const std::string& atlasName,
                                            const std::string& spriteName) {
    const Handle<Image> image = CreateDefImage(std::move(objectName));
    if (const Ref<Sprite> sprite = GetSpriteByName(atlasName, spriteName)) {
        image->SetSprite(sprite);
    } else {
        Debug::LogError("取图集出错 " + atlasName + "  " + spriteName);
    }
    // The image is returned even without its sprite, so the caller still has an object to work
    // with.
    return image;
}
