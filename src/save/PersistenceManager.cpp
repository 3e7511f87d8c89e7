/*
 * After PENDING, unmutes the sound player and returns a finished task.
 */
#include "save/PersistenceManager.h"

#include "app/boot/Rozu.h"
#include "app/sound/SoundPlayer.h"

Task<> PersistenceManager::InitAndLoadPersistenceAsync() {
    PENDING();
    Rozu::_Instance->_SoundPlayer->SetIsSoundMuted(false);
    return CompletedTask();
}
