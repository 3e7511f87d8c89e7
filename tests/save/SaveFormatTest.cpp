/*
 * Pins down the save format from the inside out: key paths in the document, the JSON text, then
 * the whole file with its header, checksum and encrypted payload. The file tests build their input
 * with WrapAsSave or ExportToBinay and read it back through ImportSave, which reports the outcome
 * as a state. Damaged input must therefore end in a state and not in an exception or a wrong
 * value.
 */
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SystemInfo.h"
#include "save/HostileImport.h"
#include "save/SaveJson.h"
#include "support/Testing.h"

namespace {

using EState = PersistenceData::EState;

TEST(SaveDocument, KeyPathsNestAndRefuseToPassThroughALeaf) {
    PersistenceData data("local");
    // Only the dot nests; the bracketed index stays part of the key's name.
    data.SetItem("a.b[0].c", 5);
    EXPECT_EQ(data.ToString(), R"({"a":{"b[0]":{"c":5}}})");
    // A missing branch reads as null, but a path that goes on below the number 5 is an error both
    // for reading and for writing.
    EXPECT_TRUE(data.Item("x.c").IsNull());
    EXPECT_THROW(data.Item("a.b[0].c.d"), FormatError);
    EXPECT_THROW(data.SetItem("a.b[0].c.d", 1), StateError);
    EXPECT_THROW(data.SetItem("version", "9"), StateError);
    EXPECT_EQ(data.Version(), "0.0.0");
    // The list claims kIntMax entries and holds none, so reading must stop at the first missing
    // key.
    EXPECT_THROW(
        PersistenceUtils::DeserializeList(ValueMap{{"Count", kIntMax}}, [](const Value& item) { return item; }),
        KeyError);
}

TEST(SaveJson, WritesAsciiAndReadsEveryNumberItWrites) {
    // The second emoji lies beyond 16 bits and becomes a surrogate pair, whole floats lose their
    // fraction, and NaN, which JSON cannot express, is written as 0.
    EXPECT_EQ(SaveJson::Write(ValueList{"鲨\"\n🦈", 0.1f, 1e20f, 1e-5, 2.0f, std::nanf("")}, false),
              R"(["\u9ca8\"\n\ud83e\udd88",0.1,1E+20,1E-05,2,0])");
    // Numbers too large for 64 bits or for a double read as 0, while the same digits inside a
    // string stay as they are.
    EXPECT_EQ(SaveJson::Read(R"([1E+20,1E-05,99999999999999999999,1e999,"1e999"])"),
              Value(ValueList{1e20, 1e-5, 0, 0, "1e999"}));
}

TEST(SaveJson, MendsOnlyCommasThatCannotBeSeparators) {
    // A comma after the key's number is a decimal comma only if a digit follows; before a quote or
    // a brace it is left alone.
    for (auto [text, mended] : {std::pair<std::string, std::string>{R"("G":1,5,"a")", R"("G":1.5,"a")"},
                                {R"("G":3,"a")", R"("G":3,"a")"},
                                {R"("G":1,5}"G":2,5])", R"("G":1.5}"G":2.5])"},
                                {R"("G":1,})", R"("G":1,})"}}) {
        SaveJson::MendDecimalCommas(text, "G");
        EXPECT_EQ(text, mended);
    }
}

TEST(SaveFile, ALongDeviceNameIsCutByBytesAndStaysReadable) {
    // Each character takes three bytes, 1200 in all. The cut keeps 340 whole characters, 1020
    // bytes, and the three dots bring the name to 1023.
    std::string name;
    for (int i = 0; i < 400; ++i) name += "鲨";
    SystemInfo::Current().deviceName = name;
    const Bytes file = New<PersistenceData>("local")->ExportToBinay(true);
    EXPECT_EQ(file.size(), 72u + 1023);
    const auto read = ImportSave(file);
    EXPECT_EQ(read->State, EState::Valid);
    EXPECT_EQ(read->DeviceName(), name.substr(0, 1020) + "...");
}

TEST(SaveFile, EachKindOfFileEndsInItsState) {
    AllowError("PersistenceData ::");
    AllowError("JSON parsing FAILED");
    // The version in the file's wrapper and the one in the document fail differently:
    // VersionMismatch and NewerVersion. Bytes after the payload are ignored, and a file made for
    // another user cannot be read with this one's key.
    const std::pair<Bytes, EState> cases[] = {{"", EState::Empty},
                                              {WrapAsSave("{}"), EState::Valid},
                                              {WrapAsSave("{}") + "trailing", EState::Valid},
                                              {WrapAsSave(R"({"Growth":0,5})"), EState::Valid},
                                              {WrapAsSave(R"({"version":"999.0.0"})"), EState::NewerVersion},
                                              {WrapAsSave("{}", 2), EState::VersionMismatch},
                                              {WrapAsSave(R"({"version":"1.x"})"), EState::Corrupted},
                                              {WrapAsSave("[1]"), EState::Corrupted},
                                              {New<PersistenceData>("other")->ExportToBinay(true), EState::Corrupted}};
    for (int index = 0; const auto& [file, state] : cases) EXPECT_EQ(ImportSave(file)->State, state) << index++;

    const Bytes sound = WrapAsSave(R"({"StandardCurrency":1234})");
    // Starts at 1 because a file of no bytes counts as Empty, not Corrupted.
    for (size_t length = 1; length < sound.size(); ++length)
        EXPECT_EQ(ImportSave(sound.substr(0, length))->State, EState::Corrupted) << length;
    for (size_t at = 0; at < sound.size(); ++at) {
        Bytes damaged = sound;
        // Flips the highest and the lowest bit of one byte. A changed byte may still leave a Valid
        // file, but then the coins must be unharmed.
        damaged[at] ^= 0x81;
        const auto read = ImportSave(damaged);
        if (read->State == EState::Valid) EXPECT_EQ(read->Item("StandardCurrency"), Value(1234)) << at;
    }
}

TEST(SaveFile, WhatTheFuzzerFoundStaysHarmless) {
    AllowError("");
    const auto inputs = Files::List(Paths::Content().parent_path() / "tests/save/hostile");
    // Without this check an empty folder would let the loop below pass with nothing tested.
    ASSERT_FALSE(inputs.empty());
    for (const auto& input : inputs) EXPECT_TRUE(ImportsSoundly(Files::Read(input))) << input;
}

}  // namespace
