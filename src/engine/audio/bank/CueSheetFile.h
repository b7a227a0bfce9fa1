#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

/// One recorded sound: signed 16-bit samples, channels interleaved.
struct Wave {
    int sampleRate = 48000;
    int channels = 1;
    std::vector<int16_t> samples;

    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

/// Where a cue's wave is kept: inside the cue-sheet file itself, or in its wave bank.
enum class WaveStore : uint8_t { Sheet = 0, Bank = 1 };

struct Cue {
    int id = 0;
    std::string name;
    WaveStore store = WaveStore::Bank;
    /// Index among the waves of `store`.
    uint32_t wave = 0;
    bool loop = false;
    /// Loop region in frames; `loopEnd` 0 stands for the end of the wave.
    uint32_t loopStart = 0;
    uint32_t loopEnd = 0;
};

/// What a cue-sheet file (".acb") and its wave bank (".awb") hold together.
struct CueSheetContent {
    std::vector<Cue> cues;
    std::vector<std::shared_ptr<const Wave>> sheetWaves;
    std::vector<std::shared_ptr<const Wave>> bankWaves;
};

/// The two files, little-endian, each ending in a CRC-32 of everything before it:
///
///   .acb  "ZACB" u16 version u16 0 u64 pair-tag u32 cues u32 sheet-waves u32 bank-waves
///         cues: i32 id, u32 wave, u8 store, u8 flags (bit 0 loop), u16 name bytes, u32 loop start, u32 loop end, name
///         sheet waves, then u32 CRC
///   .awb  "ZAWB" u16 version u16 0 u64 pair-tag u32 waves, waves, then u32 CRC
///   wave  u32 sample rate, u16 channels, u16 encoding (1: PCM 16), u32 frames, samples
///
/// The pair tag ties a sheet to the bank it was written with, so that a sheet never plays another build's waves.
struct CueSheetFormat {
    static constexpr uint16_t version = 1;
    static constexpr uint32_t maxCues = 65536;
    static constexpr uint32_t maxWaves = 65536;
    static constexpr size_t maxNameBytes = 1024;
};

/// Writes the sheet to `acbPath` and, when it has bank waves, the bank to `awbPath`, each through a temporary file
/// that is renamed into place. Returns an error text naming the file, or an empty text on success.
std::string WriteCueSheetFiles(const CueSheetContent& content, const std::string& acbPath, const std::string& awbPath);

/// Which file of a pair could not be read: the sheet, its wave bank, or both when the two do not belong together.
enum class CueSheetFault { None, Sheet, Bank, Both };

struct CueSheetReadResult {
    std::shared_ptr<const CueSheetContent> content;
    /// Names the file at fault; empty on success.
    std::string error;
    CueSheetFault fault = CueSheetFault::None;
};

/// Reads and checks a pair. `awbPath` may be empty for a sheet whose waves are all inside it.
CueSheetReadResult ReadCueSheetFiles(const std::string& acbPath, const std::string& awbPath);

/// The same from bytes already in memory; the names only label errors. `awb` is null when there is no bank.
CueSheetReadResult ParseCueSheet(std::string_view acbName, std::string_view acb, std::string_view awbName,
                                 const std::string_view* awb);

} // namespace zorvan
