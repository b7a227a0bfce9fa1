/*
 * Writes and reads cue sheets as a sheet file plus an optional wave bank, both little-endian and
 * closed by a CRC-32. Writing checks the waves, builds the bytes in memory and replaces each file
 * through a temporary one. Reading loads the files and hands them to `ParseCueSheet`, which
 * verifies the container before it interprets fields, then checks cues, waves, the pairing of the
 * two files and finally the loops. A pair tag stored in both files ties them together. Helpers
 * that return a string report success with an empty one.
 */
#include "engine/audio/bank/CueSheetFile.h"

#include "engine/audio/bank/Crc32.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

namespace zorvan {

namespace {

constexpr char sheetMagic[4] = {'Z', 'A', 'C', 'B'};
constexpr char bankMagic[4] = {'Z', 'A', 'W', 'B'};
constexpr uint16_t encodingPcm16 = 1;

// Builds a file image in memory. Values are split by shifts, so the byte order does not depend on
// the machine: U16(0x1234) appends 34 12.
class ByteWriter {
public:
    std::string bytes;

    void U8(uint8_t value) { bytes.push_back(static_cast<char>(value)); }
    void U16(uint16_t value) {
        for (int i = 0; i < 2; ++i) {
            U8(static_cast<uint8_t>(value >> (8 * i)));
        }
    }
    void U32(uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            U8(static_cast<uint8_t>(value >> (8 * i)));
        }
    }
    void U64(uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            U8(static_cast<uint8_t>(value >> (8 * i)));
        }
    }
    void Raw(const void* data, size_t size) { bytes.append(static_cast<const char*>(data), size); }

    // Twelve header bytes, then the interleaved samples: 100 stereo frames take 12 + 400 bytes.
    // `ReadWave` reads the same fields in the same order, so both must change together.
    void WaveRecord(const Wave& wave) {
        U32(static_cast<uint32_t>(wave.sampleRate));
        U16(static_cast<uint16_t>(wave.channels));
        U16(encodingPcm16);
        U32(static_cast<uint32_t>(wave.Frames()));
        for (int16_t sample : wave.samples) {
            U16(static_cast<uint16_t>(sample));
        }
    }
    // Must come last, because the checksum covers everything written before it and the reader
    // expects it in the final four bytes.
    void Seal() { U32(Crc32(bytes.data(), bytes.size())); }
};

/// Reads little-endian values and fails, rather than reading past the end, once the data runs out.
class ByteReader {
public:
    explicit ByteReader(std::string_view data) : data(data) {}

    // Stays false after the first failed read. Later reads then return zero or an empty view, so
    // callers can read several fields and test this once.
    bool ok = true;

    // `position` never passes the end, so the subtraction cannot wrap. Comparing this way also
    // avoids the overflow that `position + count` could have.
    bool Has(size_t count) const { return ok && data.size() - position >= count; }
    uint8_t U8() { return static_cast<uint8_t>(Take(1)); }
    uint16_t U16() { return static_cast<uint16_t>(Take(2)); }
    uint32_t U32() { return static_cast<uint32_t>(Take(4)); }
    uint64_t U64() { return Take(8); }
    std::string_view Bytes(size_t count) {
        if (!Has(count)) {
            ok = false;
            return {};
        }
        auto view = data.substr(position, count);
        position += count;
        return view;
    }
    size_t Remaining() const { return data.size() - position; }

private:
    uint64_t Take(int count) {
        if (!Has(static_cast<size_t>(count))) {
            ok = false;
            return 0;
        }
        uint64_t value = 0;
        for (int i = 0; i < count; ++i) {
            // The inner cast to an unsigned byte prevents sign extension: a char of 0x80 would
            // otherwise set all the higher bits of the value as well.
            value |= static_cast<uint64_t>(static_cast<uint8_t>(data[position + i])) << (8 * i);
        }
        position += static_cast<size_t>(count);
        return value;
    }

    std::string_view data;
    size_t position = 0;
};

// Writes beside the target, flushes to disk and then renames over it, so a reader opening `path`
// finds either the old file or the complete new one. The temporary file has to be in the same
// directory, as a rename does not work across file systems.
std::string WriteFileAtomically(const std::string& path, const std::string& bytes) {
    std::string temporary = path + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return fmt::format("{}: cannot write ({})", path, std::strerror(errno));
    }
    size_t written = 0;
    // One call may accept fewer bytes than offered, so the loop continues from what was written.
    while (written < bytes.size()) {
        ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0) {
            // A signal interrupted the call before it wrote anything, so it is simply repeated.
            if (errno == EINTR) {
                continue;
            }
            std::string error = fmt::format("{}: cannot write ({})", path, std::strerror(errno));
            ::close(fd);
            ::unlink(temporary.c_str());
            return error;
        }
        written += static_cast<size_t>(count);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0 || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::string error = fmt::format("{}: cannot write ({})", path, std::strerror(errno));
        ::unlink(temporary.c_str());
        return error;
    }
    return {};
}

// Appends to `bytes`, so the caller passes an empty string.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = fmt::format("{}: cannot open ({})", path, std::strerror(errno));
        return false;
    }
    char buffer[65536];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        bytes.append(buffer, count);
    }
    // `fread` returns 0 both at the end and on an error; only this flag tells them apart, and it
    // must be read before the file is closed.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        error = fmt::format("{}: cannot read", path);
        return false;
    }
    return true;
}

// Shared by writer and reader, so that what is written can be read back. The channel test comes
// first because the frame test divides by the channel count. `ReadWave` calls this before it has
// samples, where the frame test passes trivially.
std::string CheckWave(const Wave& wave) {
    if (wave.channels < 1 || wave.channels > 2) {
        return fmt::format("a wave has {} channels (1 or 2 allowed)", wave.channels);
    }
    if (wave.sampleRate < 8000 || wave.sampleRate > 192000) {
        return fmt::format("a wave has the sample rate {}", wave.sampleRate);
    }
    if (wave.samples.size() % static_cast<size_t>(wave.channels) != 0) {
        return "a wave ends in the middle of a frame";
    }
    return {};
}

/// Checks the magic, version and trailing checksum, and leaves `reader` just after the version.
std::string OpenContainer(std::string_view name, std::string_view bytes, const char (&magic)[4], ByteReader& reader,
                          std::string_view& body) {
    // Twelve bytes are the least a container can have: magic, version with its reserved word, and
    // checksum. The size test also protects the `memcmp` and the `substr` calls below.
    if (bytes.size() < 4 + 4 + 4 || std::memcmp(bytes.data(), magic, 4) != 0) {
        return fmt::format("{}: not a {} file", name, std::string_view(magic, 4) == "ZACB" ? "cue-sheet" : "wave-bank");
    }
    // Leaves out the checksum, so `Remaining` reaches 0 exactly when the content has been used up.
    body = bytes.substr(0, bytes.size() - 4);
    ByteReader trailer(bytes.substr(bytes.size() - 4));
    if (trailer.U32() != Crc32(body.data(), body.size())) {
        return fmt::format("{}: damaged (checksum mismatch)", name);
    }
    reader = ByteReader(body);
    reader.Bytes(4);
    uint16_t version = reader.U16();
    // The reserved word is written as 0 and ignored here.
    reader.U16();
    if (version != CueSheetFormat::version) {
        return fmt::format("{}: format version {} is not supported", name, version);
    }
    return {};
}

std::string ReadWave(std::string_view name, ByteReader& reader, std::shared_ptr<const Wave>& out) {
    auto wave = std::make_shared<Wave>();
    // A stored rate too large for int turns negative and is then refused by the lower limit in
    // `CheckWave`.
    wave->sampleRate = static_cast<int>(reader.U32());
    wave->channels = reader.U16();
    uint16_t encoding = reader.U16();
    uint32_t frames = reader.U32();
    if (!reader.ok) {
        return fmt::format("{}: truncated", name);
    }
    if (encoding != encodingPcm16) {
        return fmt::format("{}: unknown wave encoding {}", name, encoding);
    }
    if (std::string problem = CheckWave(*wave); !problem.empty()) {
        return fmt::format("{}: {}", name, problem);
    }
    // Computed in 64 bits, as 4294967295 stereo frames would need 17179869180 bytes. The
    // comparison with the remaining data comes before the resize, so a wrong frame count cannot
    // cause a huge allocation.
    uint64_t byteCount = static_cast<uint64_t>(frames) * static_cast<uint64_t>(wave->channels) * 2;
    if (byteCount > reader.Remaining()) {
        return fmt::format("{}: truncated", name);
    }
    std::string_view raw = reader.Bytes(static_cast<size_t>(byteCount));
    wave->samples.resize(static_cast<size_t>(byteCount / 2));
    for (size_t i = 0; i < wave->samples.size(); ++i) {
        auto low = static_cast<uint8_t>(raw[2 * i]);
        auto high = static_cast<uint8_t>(raw[2 * i + 1]);
        wave->samples[i] = static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
    }
    // `out` is set only on success.
    out = std::move(wave);
    return {};
}

// Derives the tag from the bank's samples, the cue names and the number of bank waves. Each CRC
// continues over its whole list, so the order counts too. Cue ids, loop points and sheet waves do
// not enter it. The reader compares the two stored tags and does not compute this again.
uint64_t PairTag(const CueSheetContent& content) {
    uint32_t waves = 0;
    for (const auto& wave : content.bankWaves) {
        waves = Crc32(wave->samples.data(), wave->samples.size() * sizeof(int16_t), waves);
    }
    uint32_t names = 0;
    for (const Cue& cue : content.cues) {
        names = Crc32(cue.name.data(), cue.name.size(), names);
    }
    return (static_cast<uint64_t>(waves) << 32 | names) ^ content.bankWaves.size();
}

} // namespace

std::string WriteCueSheetFiles(const CueSheetContent& content, const std::string& acbPath, const std::string& awbPath) {
    bool hasBank = !content.bankWaves.empty();
    if (hasBank && awbPath.empty()) {
        return fmt::format("{}: the sheet has bank waves but no wave-bank file was given", acbPath);
    }
    // All waves are checked before any file is touched.
    for (const auto* list : {&content.sheetWaves, &content.bankWaves}) {
        for (const auto& wave : *list) {
            if (std::string problem = CheckWave(*wave); !problem.empty()) {
                return fmt::format("{}: {}", acbPath, problem);
            }
        }
    }
    uint64_t tag = hasBank ? PairTag(content) : 0;

    ByteWriter sheet;
    sheet.Raw(sheetMagic, 4);
    sheet.U16(CueSheetFormat::version);
    sheet.U16(0);
    sheet.U64(tag);
    sheet.U32(static_cast<uint32_t>(content.cues.size()));
    sheet.U32(static_cast<uint32_t>(content.sheetWaves.size()));
    // `ReadCueSheetFiles` reads this count directly at byte 24, so a change to the fields before
    // it must be matched there.
    sheet.U32(static_cast<uint32_t>(content.bankWaves.size()));
    for (const Cue& cue : content.cues) {
        // The sheet is built completely before the bank is written, so a name that is too long
        // leaves both files on disk as they were.
        if (cue.name.size() > CueSheetFormat::maxNameBytes) {
            return fmt::format("{}: the cue name '{}...' is too long", acbPath, cue.name.substr(0, 32));
        }
        sheet.U32(static_cast<uint32_t>(cue.id));
        sheet.U32(cue.wave);
        sheet.U8(static_cast<uint8_t>(cue.store));
        sheet.U8(cue.loop ? 1 : 0);
        sheet.U16(static_cast<uint16_t>(cue.name.size()));
        sheet.U32(cue.loopStart);
        sheet.U32(cue.loopEnd);
        sheet.Raw(cue.name.data(), cue.name.size());
    }
    for (const auto& wave : content.sheetWaves) {
        sheet.WaveRecord(*wave);
    }
    sheet.Seal();

    if (hasBank) {
        ByteWriter bank;
        bank.Raw(bankMagic, 4);
        bank.U16(CueSheetFormat::version);
        bank.U16(0);
        bank.U64(tag);
        bank.U32(static_cast<uint32_t>(content.bankWaves.size()));
        for (const auto& wave : content.bankWaves) {
            bank.WaveRecord(*wave);
        }
        bank.Seal();
        // The bank goes first: if that fails, the existing sheet stays untouched. If the sheet
        // then fails, an older sheet with another tag is refused with the new bank instead of
        // playing wrong waves.
        if (std::string error = WriteFileAtomically(awbPath, bank.bytes); !error.empty()) {
            return error;
        }
    }
    return WriteFileAtomically(acbPath, sheet.bytes);
}

// Works on memory alone. A null `awb` means that no bank was given, which is an error only when
// the sheet counts bank waves. On failure the content is null and the fault says which file is to
// blame.
CueSheetReadResult ParseCueSheet(std::string_view acbName, std::string_view acb, std::string_view awbName,
                                 const std::string_view* awb) {
    auto fail = [](std::string error) { return CueSheetReadResult{nullptr, std::move(error), CueSheetFault::Sheet}; };
    auto failBank = [](std::string error, CueSheetFault fault = CueSheetFault::Bank) {
        return CueSheetReadResult{nullptr, std::move(error), fault};
    };
    auto content = std::make_shared<CueSheetContent>();

    ByteReader reader{{}};
    std::string_view body;
    if (std::string error = OpenContainer(acbName, acb, sheetMagic, reader, body); !error.empty()) {
        return fail(error);
    }
    uint64_t tag = reader.U64();
    uint32_t cueCount = reader.U32();
    uint32_t sheetWaveCount = reader.U32();
    uint32_t bankWaveCount = reader.U32();
    if (!reader.ok) {
        return fail(fmt::format("{}: truncated", acbName));
    }
    // Limits the counts before the loops rely on them.
    if (cueCount > CueSheetFormat::maxCues || sheetWaveCount > CueSheetFormat::maxWaves ||
        bankWaveCount > CueSheetFormat::maxWaves) {
        return fail(fmt::format("{}: damaged (impossible counts)", acbName));
    }
    std::set<int> ids;
    std::set<std::string> names;
    for (uint32_t i = 0; i < cueCount; ++i) {
        Cue cue;
        // Ids are signed but stored as 32 raw bits: -1 is written as 0xFFFFFFFF and comes back as
        // -1.
        cue.id = static_cast<int32_t>(reader.U32());
        cue.wave = reader.U32();
        uint8_t store = reader.U8();
        uint8_t flags = reader.U8();
        uint16_t nameBytes = reader.U16();
        cue.loopStart = reader.U32();
        cue.loopEnd = reader.U32();
        cue.name = std::string(reader.Bytes(nameBytes));
        if (!reader.ok) {
            return fail(fmt::format("{}: truncated", acbName));
        }
        // Checked as a plain number before the cast, so that the enum holds nothing but its known
        // values.
        if (store > 1) {
            return fail(fmt::format("{}: cue {} has an unknown wave store", acbName, cue.id));
        }
        cue.store = static_cast<WaveStore>(store);
        // Only the lowest bit has a meaning; the others are ignored.
        cue.loop = (flags & 1) != 0;
        // The waves have not been read yet, so the index is checked against the announced counts.
        // The loops below then read exactly that many, which makes the unchecked indexing at the
        // end valid.
        uint32_t limit = cue.store == WaveStore::Sheet ? sheetWaveCount : bankWaveCount;
        if (cue.wave >= limit) {
            return fail(fmt::format("{}: cue {} names a missing wave", acbName, cue.id));
        }
        // Unique ids and names let the `FindCue` lookups return the one possible match. Empty
        // names may repeat, as unnamed cues are found by id.
        if (!ids.insert(cue.id).second || (!cue.name.empty() && !names.insert(cue.name).second)) {
            return fail(fmt::format("{}: cue {} '{}' appears twice", acbName, cue.id, cue.name));
        }
        content->cues.push_back(std::move(cue));
    }
    for (uint32_t i = 0; i < sheetWaveCount; ++i) {
        std::shared_ptr<const Wave> wave;
        if (std::string error = ReadWave(acbName, reader, wave); !error.empty()) {
            return fail(error);
        }
        content->sheetWaves.push_back(std::move(wave));
    }
    if (reader.Remaining() != 0) {
        return fail(fmt::format("{}: damaged (unexpected bytes at the end)", acbName));
    }

    if (bankWaveCount > 0) {
        if (!awb) {
            return failBank(fmt::format("{}: needs its wave bank, but none was given", acbName));
        }
        ByteReader bank{{}};
        if (std::string error = OpenContainer(awbName, *awb, bankMagic, bank, body); !error.empty()) {
            return failBank(error);
        }
        uint64_t bankTag = bank.U64();
        uint32_t waveCount = bank.U32();
        if (!bank.ok) {
            return failBank(fmt::format("{}: truncated", awbName));
        }
        // Compared before the waves are read, so a bank from another pair is reported as such
        // rather than through some later symptom.
        if (bankTag != tag || waveCount != bankWaveCount) {
            // Either may be the stray one.
            return failBank(fmt::format("{}: does not belong to {}", awbName, acbName), CueSheetFault::Both);
        }
        for (uint32_t i = 0; i < waveCount; ++i) {
            std::shared_ptr<const Wave> wave;
            if (std::string error = ReadWave(awbName, bank, wave); !error.empty()) {
                return failBank(error);
            }
            content->bankWaves.push_back(std::move(wave));
        }
        if (bank.Remaining() != 0) {
            return failBank(fmt::format("{}: damaged (unexpected bytes at the end)", awbName));
        }
    }

    // Loops are checked last because the frame counts of bank waves are known only now. An end of
    // 0 stands for the end of the wave. With 1000 frames, the region 999 to 1000 is accepted; an
    // end of 1001 is refused, as is a start of 1000 with end 0. An empty wave with end 0 accepts
    // any start.
    for (const Cue& cue : content->cues) {
        const auto& waves = cue.store == WaveStore::Sheet ? content->sheetWaves : content->bankWaves;
        size_t frames = waves[cue.wave]->Frames();
        if (cue.loopEnd > frames || (cue.loopEnd != 0 && cue.loopStart >= cue.loopEnd) ||
            (cue.loopEnd == 0 && frames > 0 && cue.loopStart >= frames)) {
            return fail(fmt::format("{}: cue {} has a loop outside its wave", acbName, cue.id));
        }
    }
    return {std::move(content), {}};
}

CueSheetReadResult ReadCueSheetFiles(const std::string& acbPath, const std::string& awbPath) {
    std::string acb;
    std::string error;
    if (!ReadWholeFile(acbPath, acb, error)) {
        return {nullptr, error, CueSheetFault::Sheet};
    }
    // A sheet that keeps all its waves inside never opens the bank, even when a bank path was given.
    ByteReader header(acb);
    // Skips magic (4), version and reserved word (4), tag (8), cue count (4) and sheet wave count
    // (4), to reach the bank wave count.
    header.Bytes(24);
    // The read has to stand first, because it is what updates `ok`. Nothing is verified at this
    // point; `ParseCueSheet` checks the whole file afterwards.
    bool needsBank = header.U32() != 0 || !header.ok;
    std::string awb;
    if (needsBank && !awbPath.empty() && !ReadWholeFile(awbPath, awb, error)) {
        return {nullptr, error, CueSheetFault::Bank};
    }
    std::string_view awbView = awb;
    // The views refer to the local buffers, which may go once this returns, since parsing copies
    // names and samples into the content.
    return ParseCueSheet(acbPath, acb, awbPath, needsBank && !awbPath.empty() ? &awbView : nullptr);
}

} // namespace zorvan
