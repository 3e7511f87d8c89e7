#pragma once

#include "engine/core/Time.h"
#include "save/PersistenceData.h"
#include "save/PersistenceUtils.h"

/// A sound file round any text.
inline Bytes WrapAsSave(BytesView text, int formatVersion = 1) {
    using namespace PersistenceUtils;
    const Bytes payload = CompressAndEncrypt("local", text);
    return SerializeVersion(formatVersion) +
           SerializeHeader({0, 0, 0, "test", CalculateMD5Hash(payload), static_cast<int>(payload.size())}) + payload;
}

/// Needs the virtual clock.
inline Ref<PersistenceData> ImportSave(const Bytes& file) {
    const auto data = New<PersistenceData>("local");
    const auto import = data->ImportFromBinayAsync(file);
    while (!import.IsFinished()) Dispatcher::Run();
    import.Result();
    return data;
}

/// Imports the input as a file and as the text inside a sound file. False when a document that was accepted does not
/// survive being saved again.
inline bool ImportsSoundly(const Bytes& input) {
    for (const Bytes& file : {input, WrapAsSave(input)}) {
        const Ref<PersistenceData> data = ImportSave(file);
        if (data->State != PersistenceData::EState::Valid) continue;
        const Ref<PersistenceData> again = ImportSave(data->ExportToBinay(false));
        if (again->State != data->State || again->Root().Count() != data->Root().Count()) return false;
    }
    return true;
}
