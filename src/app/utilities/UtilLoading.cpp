/*
 * Turns a shark type into a prefab path or a menu shark, and a URL into a texture. The immediate
 * path loads the prefab from resources, while the asynchronous one waits for the templates loader;
 * both then instantiate under the given container.
 */
#include "app/utilities/UtilLoading.h"

#include <fmt/core.h>

#include "app/catalog/SharkRecord.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "frontend/loaders/MenuSharkTemplatesLoader.h"
#include "frontend/sharks/Menu_Shark.h"
#include "services/server/HTTPRequest.h"

namespace Util {

namespace {

constexpr int kDownloadTimeout = 15;  // seconds
constexpr int kStatusOk = 200;

Ref<Texture> TextureFrom(const HTTPResponse& response) {
    const std::optional<Bytes>& body = response.GetData();
    // The status is tested before decoding, so a picture sent with an error status is rejected as
    // well.
    if (response.IsNetworkError() || response.GetResponseCode() != kStatusOk || !body) return nullptr;
    try {
        return New<Texture>(Bitmap::Decode({reinterpret_cast<const uint8_t*>(body->data()), body->size()}));
    } catch (const Error&) {
        // A body that does not decode ends as null, like a failed request, so the callback has a
        // single failure case.
        return nullptr;
    }
}

}  // namespace

std::string GetSharkResourcePath(SharkType sharkType) {
    return fmt::format("Prefabs/MenuSharks/PF_MenuShark{0}", EnumName(sharkType));
}

std::string GetPlayerSharkResourcePath(SharkType sharkType) {
    return "Prefabs/Sharks/PF_PlayerShark" + EnumName(sharkType);
}

Handle<Menu_Shark> LoadMenuShark(const Ref<SharkRecord>& stats, const Handle<Transform>& container) {
    const Handle<Menu_Shark> source = Resources::Load<Menu_Shark>(GetSharkResourcePath(stats->sharkType()));
    return source ? Instantiate(source, container) : nullptr;
}

Task<Handle<Menu_Shark>> LoadMenuSharkAsync(Ref<SharkRecord> stats, Handle<Transform> container) {
    // The record and container are taken by value because the coroutine may resume after the
    // caller's own handles are gone.
    const auto source = co_await MENUS::MenuSharkTemplatesLoader::Instance()->LoadSharkAsync(stats->sharkType());
    co_return source ? Instantiate(source.UnsafeGet(), container) : nullptr;
}

void LoadTextureFromURL(std::string url, Action<bool, Ref<Texture>> callback) {
    // The lambda keeps its own copy of the callback, since the parameter does not outlive this
    // function.
    const auto onResponse = [callback](const Ref<HTTPResponse>& response) {
        const Ref<Texture> texture = TextureFrom(*response);
        callback(static_cast<bool>(texture), texture);
    };
    HTTPRequest::GET(std::move(url), {}, kDownloadTimeout, {kNoOwner, onResponse});
}

}  // namespace Util
