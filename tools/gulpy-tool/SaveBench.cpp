#include <algorithm>
#include <ctime>

#include "BenchGame.h"
#include "Tool.h"
#include "app/boot/Rozu.h"
#include "save/PersistenceManager.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"

namespace {

double CpuMillisecondsIn(const std::function<void()>& work) {
    timespec before{}, after{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
    return static_cast<double>(after.tv_sec - before.tv_sec) * 1e3 +
           static_cast<double>(after.tv_nsec - before.tv_nsec) / 1e6;
}

}  // namespace

/// On the virtual clock the time slices never run out, so this is the most that one frame can get.
BENCH("save") {
    constexpr int kSaves = 21;
    tool::StartRun();
    // Everything that a player can own, so the save is as large as it gets. The honours can never be owned.
    const ShopManager& shop = *Rozu::_Instance->_ShopManager;
    for (int index = 0; index < shop.GetNumItems(); ++index) {
        const std::string name = shop.GetName(index);
        if (!InventoryManager::IsHonorItem(name))
            Rozu::_Instance->_InventoryManager->AddItemToInventory(name, 1, false);
    }
    PersistenceManager& store = *Rozu::PersistenceManager();
    std::vector<double> worstFrames;
    for (int save = 0; save < kSaves; ++save) {
        double worst = CpuMillisecondsIn([&] { store.SaveNow(false); });
        while (store.IsSaving()) worst = std::max(worst, CpuMillisecondsIn(Dispatcher::Run));
        worstFrames.push_back(worst);
    }
    std::ranges::sort(worstFrames);
    bench.Report("worst_frame_median", worstFrames[kSaves / 2], "ms");
    bench.Report("worst_frame_max", worstFrames.back(), "ms");
}
