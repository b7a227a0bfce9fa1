/*
 * Gathers distinct characters from two texts and writes them out as one UTF-8 file. `dict` answers
 * whether a character was seen, while `ordered` keeps the order of first appearance; both grow
 * together in `Read`.
 */
#include "framework/util/BuildFontSource.h"

#include "core/AtomicFile.h"
#include "core/Log.h"
#include "engine/text/Utf8.h"
#include "framework/GameDefine.h"

namespace zorvan {

void BuildFontSource::Build() {
    dict.clear();
    ordered.clear();
    // `Load` does not clear anything itself, so calling it directly adds to the characters already
    // collected.
    Load();
}

void BuildFontSource::Read(const std::shared_ptr<const TextAsset>& text) {
    // A missing text counts as an empty one.
    const std::u32string characters = Utf8::Decode(text ? text->text : std::string());
    const size_t length = characters.size();
    for (size_t i = 0; i < length; ++i) {
        if (i > 0 && i % 100 == 0) {
            Log::Info("read : {} / {} ", i, length);
        }
        // `insert` reports true only for a new character, so "abca" appends "abc".
        if (dict.insert(characters[i]).second) {
            ordered.push_back(characters[i]);
        }
    }
    Log::Info("read : {} / {} ", length, length);
}

void BuildFontSource::Load() {
    Log::Info("Read source");
    Read(source);
    Log::Info("Read source complete, source : {} chars", dict.size());
    Read(append);
    Log::Info("Read append complete, source : {} chars", dict.size());

    std::filesystem::path folder =
        outputFolder.empty() ? std::filesystem::path(GameDefine::PersistentDataPath()) : outputFolder;
    std::error_code error;
    if (!WriteFileAtomic(folder / "Output.txt", Utf8::Encode(ordered), error)) {
        Log::Error("[BuildFontSource] cannot write {}: {}", (folder / "Output.txt").string(), error.message());
    }
}

} // namespace zorvan
