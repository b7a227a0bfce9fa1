/*
 * Reads and writes zip archives whose entry names are compared in one normal form. A Package owns
 * an open libzip archive and indexes its names on construction; Find and Read then search that
 * index. PackageWriter collects entries in memory, and Finish turns them into archive bytes that
 * depend on the content alone, which Write stores in a file. Both sides use NormalizeName, so a
 * name that was added is found whatever its case or slashes.
 */
#include "platform/Package.h"

#include "core/AtomicFile.h"
#include "core/SafePath.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <ctime>
#include <stdexcept>
#include <unordered_set>
#include <utility>

namespace zorvan {
namespace {

// zip_open reports a bare code, so an error object is built just to get its text. That text
// belongs to the object and is copied before zip_error_fini.
std::string ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// A fixed moment for every entry, so that equal content gives equal archives. The archive stores local calendar
// time, so the moment is taken as local midnight of 1 January 2000: it reads back the same in every time zone.
time_t FixedEntryTime() {
    std::tm calendar{};
    // Years count from 1900 and months from 0; the -1 below leaves it to mktime to find out
    // whether daylight saving applies.
    calendar.tm_year = 100;
    calendar.tm_mon = 0;
    calendar.tm_mday = 1;
    calendar.tm_isdst = -1;
    return std::mktime(&calendar);
}

} // namespace

// "Maps\Town.TXT" becomes "maps/town.txt". Only A to Z are folded, so the bytes of other UTF-8
// letters stay as they are.
std::string Package::NormalizeName(std::string_view name) {
    std::string normal(name);
    for (char& c : normal) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        } else if (c == '\\') {
            c = '/';
        }
    }
    return normal;
}

// Takes ownership of `archive`. For an archive in memory `bytes` must be its buffer, since libzip
// reads from it without a copy; it is null for a file on disk.
Package::Package(zip* archive, std::shared_ptr<const std::string> bytes, std::string label)
    : archive(archive), bytes(std::move(bytes)), label(std::move(label)) {
    Index();
}

// The null left behind keeps the other object's destructor from discarding the same archive. Its
// names are moved away as well, so lookups there find nothing and never reach the null handle.
Package::Package(Package&& other) noexcept
    : archive(std::exchange(other.archive, nullptr)), bytes(std::move(other.bytes)), label(std::move(other.label)),
      names(std::move(other.names)), indices(std::move(other.indices)) {}

Package& Package::operator=(Package&& other) noexcept {
    if (this != &other) {
        if (archive) {
            // Discarded before `bytes` is replaced, because the old archive may still point into
            // the old buffer.
            zip_discard(archive);
        }
        archive = std::exchange(other.archive, nullptr);
        bytes = std::move(other.bytes);
        label = std::move(other.label);
        names = std::move(other.names);
        indices = std::move(other.indices);
    }
    return *this;
}

Package::~Package() {
    if (archive) {
        zip_discard(archive);
    }
}

std::optional<Package> Package::Open(const std::filesystem::path& path, std::string& error) {
    int code = 0;
    // ZIP_CHECKCONS makes libzip compare the archive's records with each other and refuse it if
    // they disagree.
    zip* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        error = fmt::format("{}: not a readable package ({})", path.string(), ZipErrorText(code));
        return std::nullopt;
    }
    return Package(archive, nullptr, path.string());
}

std::optional<Package> Package::FromBytes(std::shared_ptr<const std::string> bytes, std::string name,
                                          std::string& error) {
    if (!bytes) {
        error = fmt::format("{}: no bytes", name);
        return std::nullopt;
    }
    zip_error_t zipError;
    zip_error_init(&zipError);
    // The 0 tells libzip not to free the buffer. Moving the shared_ptr into the Package later
    // leaves the string where it is, so this pointer stays good.
    zip_source_t* source = zip_source_buffer_create(bytes->data(), bytes->size(), 0, &zipError);
    if (!source) {
        error = fmt::format("{}: {}", name, zip_error_strerror(&zipError));
        zip_error_fini(&zipError);
        return std::nullopt;
    }
    zip* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
    if (!archive) {
        error = fmt::format("{}: not a readable package ({})", name, zip_error_strerror(&zipError));
        zip_error_fini(&zipError);
        // Freed here only because opening failed; an opened archive owns its source.
        zip_source_free(source);
        return std::nullopt;
    }
    zip_error_fini(&zipError);
    return Package(archive, std::move(bytes), std::move(name));
}

// `names` and `indices` run in parallel: names[k] is entry indices[k] of the archive, and the two
// positions differ once something is skipped. The entries "a/", "a/X.txt" and "a/x.txt" leave the
// single name "a/x.txt" with index 1.
void Package::Index() {
    zip_int64_t count = zip_get_num_entries(archive, 0);
    std::unordered_set<std::string> seen;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!raw) {
            continue;
        }
        std::string name = NormalizeName(raw);
        // Folders are not entries; of two names that differ only in case the first is kept.
        if (name.empty() || name.back() == '/' || !seen.insert(name).second) {
            continue;
        }
        names.push_back(std::move(name));
        indices.push_back(static_cast<uint64_t>(i));
    }
}

// Returns the normalized name, not the spelling stored in the archive.
std::optional<std::string> Package::Find(std::string_view name) const {
    std::string wanted = NormalizeName(name);
    auto it = std::find(names.begin(), names.end(), wanted);
    if (it == names.end()) {
        return std::nullopt;
    }
    return *it;
}

std::optional<std::string> Package::Read(std::string_view name, std::string& error) const {
    std::string wanted = NormalizeName(name);
    auto it = std::find(names.begin(), names.end(), wanted);
    if (it == names.end()) {
        error = fmt::format("{}: no entry '{}'", label, wanted);
        return std::nullopt;
    }
    zip_uint64_t index = indices[static_cast<size_t>(it - names.begin())];
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        error = fmt::format("{}: entry '{}' cannot be read ({})", label, wanted, zip_strerror(archive));
        return std::nullopt;
    }
    // Checked before the buffer is allocated, since the size is whatever the archive states.
    if (stat.size > MaxEntryBytes) {
        error = fmt::format("{}: entry '{}' is too large ({} bytes)", label, wanted, stat.size);
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file) {
        error = fmt::format("{}: entry '{}' cannot be opened ({})", label, wanted, zip_strerror(archive));
        return std::nullopt;
    }
    std::string out(static_cast<size_t>(stat.size), '\0');
    size_t done = 0;
    bool failed = false;
    while (done < out.size()) {
        // One call may return less than was asked for, hence the loop. Zero before the buffer is
        // full means that the entry is shorter than stated.
        zip_int64_t got = zip_fread(file, out.data() + done, out.size() - done);
        if (got <= 0) {
            failed = true;
            break;
        }
        done += static_cast<size_t>(got);
    }
    // One more read reaches the end of the entry, where the checksum is compared.
    char extra;
    // Anything but 0 is damage: 1 means more data than stated, -1 a read or checksum error. An
    // empty entry skips the loop and is still checked here.
    if (!failed && zip_fread(file, &extra, 1) != 0) {
        failed = true;
    }
    if (failed) {
        // The text is taken before zip_fclose, which frees the file that holds it.
        error = fmt::format("{}: entry '{}' is damaged ({})", label, wanted, zip_file_strerror(file));
        zip_fclose(file);
        return std::nullopt;
    }
    zip_fclose(file);
    return out;
}

// A refusal leaves the collected entries as they were. Names are compared after normalizing, so
// "A.txt" is refused once "a.txt" is in; a reader would skip the second one anyway.
bool PackageWriter::Add(std::string_view name, std::string bytes, bool compress) {
    std::string normal = Package::NormalizeName(name);
    if (!IsSafeRelativePath(normal) || normal.back() == '/') {
        return false;
    }
    for (const Entry& entry : entries) {
        if (entry.name == normal) {
            return false;
        }
    }
    entries.push_back({std::move(normal), std::move(bytes), compress});
    return true;
}

std::string PackageWriter::Finish() const {
    std::vector<const Entry*> sorted;
    for (const Entry& entry : entries) {
        sorted.push_back(&entry);
    }
    // Names are unique, so this order is the same however the entries were added, and so are the
    // resulting bytes.
    std::sort(sorted.begin(), sorted.end(), [](const Entry* a, const Entry* b) { return a->name < b->name; });
    // 4 signature bytes and 18 zero bytes make the 22 bytes of that record.
    if (sorted.empty()) {
        // An archive with no entries is its end record alone; the zip library would write no file at all.
        return std::string("PK\x05\x06", 4) + std::string(18, '\0');
    }

    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &zipError);
    if (!buffer) {
        std::string text = zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        throw std::runtime_error("cannot make a package: " + text);
    }
    zip* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &zipError);
    if (!archive) {
        std::string text = zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        zip_source_free(buffer);
        throw std::runtime_error("cannot make a package: " + text);
    }
    zip_error_fini(&zipError);
    // Closing or discarding the archive releases its reference to the buffer. This second one
    // keeps the buffer for reading back and must be freed on every way out below.
    zip_source_keep(buffer);

    // Always throws, so the code after a call to it does not run. The error text is fetched before
    // the archive that holds it is discarded.
    auto fail = [&](const std::string& what) {
        std::string text = fmt::format("cannot make a package: {} ({})", what, zip_strerror(archive));
        zip_discard(archive);
        zip_source_free(buffer);
        throw std::runtime_error(text);
    };
    time_t when = FixedEntryTime();
    for (const Entry* entry : sorted) {
        // Not copied: libzip reads the bytes during zip_close, so `entries` must stay unchanged
        // until then.
        zip_source_t* data = zip_source_buffer(archive, entry->bytes.data(), entry->bytes.size(), 0);
        if (!data) {
            fail(entry->name);
        }
        zip_int64_t index = zip_file_add(archive, entry->name.c_str(), data, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // Only a successful zip_file_add takes over the source.
            zip_source_free(data);
            fail(entry->name);
        }
        auto at = static_cast<zip_uint64_t>(index);
        // Method, time and attributes are all fixed, so no setting of the machine or user gets
        // into the archive. The attributes hold a Unix mode in their upper 16 bits, here a regular
        // file with rw-r--r--.
        if (zip_set_file_compression(archive, at, entry->compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                     entry->compress ? 9 : 0) != 0 ||
            zip_file_set_mtime(archive, at, when, 0) != 0 ||
            zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX, 0100644u << 16) != 0) {
            fail(entry->name);
        }
    }
    // Compressing and writing happen here. On failure the archive stays open, so `fail` can still
    // discard it; after success it is gone and the errors below free just the buffer.
    if (zip_close(archive) != 0) {
        fail("closing");
    }

    std::string out;
    if (zip_source_open(buffer) != 0) {
        zip_source_free(buffer);
        throw std::runtime_error("cannot read the package back");
    }
    zip_source_seek(buffer, 0, SEEK_END);
    // The position at the end is the archive's size; the next seek goes back to the start for
    // reading.
    zip_int64_t size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    if (size > 0) {
        out.resize(static_cast<size_t>(size));
        zip_int64_t got = zip_source_read(buffer, out.data(), out.size());
        if (got != size) {
            zip_source_close(buffer);
            zip_source_free(buffer);
            throw std::runtime_error("cannot read the package back");
        }
    }
    zip_source_close(buffer);
    zip_source_free(buffer);
    return out;
}

// The archive is complete in memory before the path is touched, so a failure to build it leaves an
// existing file alone. Exceptions from Finish become an error text here.
bool PackageWriter::Write(const std::filesystem::path& path, std::string& error) const {
    std::string bytes;
    try {
        bytes = Finish();
    } catch (const std::exception& failure) {
        error = fmt::format("{}: {}", path.string(), failure.what());
        return false;
    }
    std::error_code code;
    if (!WriteFileAtomic(path, bytes, code)) {
        error = fmt::format("{}: cannot be written ({})", path.string(), code.message());
        return false;
    }
    return true;
}

} // namespace zorvan
