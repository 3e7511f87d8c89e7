/*
 * Looks up head pictures and texts for the camera screens and puts sprites on images, with null
 * standing for a picture that cannot be found. It also arranges the head kinds into runs of equal
 * star count, giving a flat record list together with the range and column count of each run.
 */
#include "regional/sharkhome/SharkCameraPictures.h"

#include <algorithm>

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
    // The dictionary itself may be absent, which is treated like a missing picture.
    if (!pictures) return nullptr;
    const auto found = pictures->find(pictureName);
    return found == pictures->end() ? nullptr : found->second;
}

// Numbers start at 1, so 1 gives list[0]; zero, negatives and numbers past the end give null.
Ref<Sprite> SharkCameraPictures::Nth(const std::vector<Ref<Sprite>>& list, int number) {
    return number >= 1 && number <= std::ssize(list) ? list[number - 1] : nullptr;
}

std::string SharkCameraPictures::PropertyText(const QRVSharkCameraManager::CameraHeadConfig& config, int i,
                                              bool needColor) {
    if (i < 0 || i >= std::ssize(config.m_properties)) return Text("QRV_HOME_PHOTO_TIP06");
    return QRVSharkCameraManager::GetHeadPropertyDesc(config.m_properties[i], needColor, true);
}

std::string SharkCameraPictures::Text(std::string_view key) { return Localization::instance()->Get(key); }

// A missing sprite leaves the image as it was, whereas Show hides the whole object.
void SharkCameraPictures::Set(const Handle<Image>& image, const Ref<Sprite>& sprite) {
    if (image && sprite) image->SetSprite(sprite);
}

void SharkCameraPictures::Show(const Handle<Image>& image, const Ref<Sprite>& sprite) {
    if (!image) return;
    if (sprite) image->SetSprite(sprite);
    image->GetGameObject()->SetActive(static_cast<bool>(sprite));
}

SharkCameraPictures::HeadRuns SharkCameraPictures::HeadKindsByStars(
    const std::function<int(AllHeadNameCate)>& levelOf) {
    constexpr int kRowsOfARun = 2;
    using Record = QRVSharkCameraManager::CameraHeadNumAdLevel;
    HeadRuns runs;
    std::vector<std::pair<int, Ref<Record>>> run;  // display index, record
    std::optional<int> runStars;
    const auto closeRun = [&] {
        if (run.empty()) return;
        const int first = static_cast<int>(std::ssize(runs.records));
        const int n = static_cast<int>(std::ssize(run));
        // Both ends are inclusive positions in the flat list: a run of 3 after 4 records gives 4
        // to 6.
        runs.ranges.emplace_back(static_cast<float>(first), static_cast<float>(first + n - 1));
        // Rounds up to fill two rows, so 5 records need (5 + 1) / 2 = 3 columns.
        runs.columns.push_back((n + kRowsOfARun - 1) / kRowsOfARun);
        // Highest display index first; equal indexes keep the descending enum order they were
        // gathered in.
        std::ranges::stable_sort(run, std::greater{}, &std::pair<int, Ref<Record>>::first);
        for (auto& [index, record] : run) runs.records.push_back(record);
        run.clear();
    };
    // Walks down from the highest kind and leaves out value 0. Only neighbours are grouped, so a
    // star count that returns after another one opens a second run.
    for (int value = QRVSharkCameraManager::AllHeadNameCate_LENGTHNUM - 1; value >= 1; --value) {
        const auto head = static_cast<AllHeadNameCate>(value);
        const Ref<QRVSharkCameraManager::CameraHeadConfig> config = Config(head);
        if (!config) continue;
        // The old run has to be closed before this head is added, or it would land among heads of
        // another star count.
        if (runStars && *runStars != config->m_starNum) closeRun();
        runStars = config->m_starNum;
        auto record = New<Record>();
        record->m_nameId = head;
        record->m_num = 1;
        record->m_level = levelOf(head);
        run.emplace_back(config->m_index, record);
    }
    // No change of stars follows the last run, so it is closed here.
    closeRun();
    return runs;
}

}  // namespace QRV
