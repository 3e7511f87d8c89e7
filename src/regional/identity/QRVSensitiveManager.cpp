/*
 * Builds a map from name to keyword row on the first request, and returns that same map
 * afterwards.
 */
#include "regional/identity/QRVSensitiveManager.h"

#include "regional/store/tables/keyword.h"

namespace QRV {

const std::map<std::string, Ref<ClientExcelData::keyword>>& QRVSensitiveManager::getSensitiveDic() {
    if (senDic) return *senDic;
    senDic.emplace();
    // try_emplace keeps the first row when two share a name.
    for (const auto& [id, row] : ClientExcelData::keyword::Instance()->dataList) senDic->try_emplace(row->name, row);
    return *senDic;
}

}  // namespace QRV
