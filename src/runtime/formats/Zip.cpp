/*
 * Reads and writes ZIP archives in memory through libzip, and inflates zlib streams with zlib. A
 * reader keeps the archive's bytes beside the libzip handle that borrows them, and inflates an
 * entry chunk by chunk under a size cap. For writing, entries are deflated up front and offered to
 * libzip as ready streams; it copies them when the archive is closed, after which the result is
 * read back from the target source. libzip takes over a source only on success, so a failing path
 * frees it here.
 */
#include "runtime/formats/Zip.h"

#include <QScopeGuard>

#include <zip.h>
#include <zlib.h>

namespace qm {
namespace {

constexpr qsizetype CHUNK = 1 << 16;
/// Noon on 2 January 2000.
constexpr time_t ENTRY_TIME = 946'814'400;

using ZipHandle = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// Takes over one reference to the source.
Result<ZipHandle> openSource(zip_source_t* source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    const auto release = qScopeGuard([&] { zip_error_fini(&error); });
    if (zip_t* zip = zip_open_from_source(source, flags, &error))
        return ZipHandle(zip, zip_discard);
    zip_source_free(source);
    return Error{zip_error_strerror(&error)};
}

/// An entry that is deflated already, which libzip copies as it is. Its own deflating has no level 0.
struct DeflatedEntry {
    QByteArray stream;
    zip_uint64_t size = 0;
    zip_uint32_t crc = 0;
    qsizetype position = 0;

    // The callback of a libzip source. Opening rewinds, so the stream can be read more than once,
    // and the free command deletes the entry, which must therefore live on the heap.
    static zip_int64_t serve(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command) {
        auto* entry = static_cast<DeflatedEntry*>(self);
        switch (command) {
        case ZIP_SOURCE_SUPPORTS: return ZIP_SOURCE_SUPPORTS_READABLE;
        case ZIP_SOURCE_STAT: entry->describe(*static_cast<zip_stat_t*>(data)); return sizeof(zip_stat_t);
        case ZIP_SOURCE_READ: return entry->read(static_cast<char*>(data), static_cast<qsizetype>(length));
        case ZIP_SOURCE_OPEN: entry->position = 0; return 0;
        case ZIP_SOURCE_FREE: delete entry; return 0;
        default: return 0;
        }
    }

    void describe(zip_stat_t& status) const {
        // With the method already deflate and both sizes and the checksum given, libzip has
        // nothing left to compress. `size` and `crc` describe the original data, not the stream.
        status.valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC;
        status.size = size;
        status.comp_size = stream.size();
        status.comp_method = ZIP_CM_DEFLATE;
        status.crc = crc;
    }

    qsizetype read(char* out, qsizetype length) {
        const qsizetype count = std::min(length, stream.size() - position);
        std::copy_n(stream.constData() + position, count, out);
        position += count;
        return count;
    }
};

zip_source_t* deflatedSource(zip_t* zip, const ZipEntry& entry) {
    // Qt puts the size and zlib a header in front of the bare stream, and zlib a checksum behind it.
    constexpr qsizetype front = 4 + 2;
    constexpr qsizetype back = 4;
    QByteArray wrapped = qCompress(entry.data, entry.level);
    // A failed compression gives an empty array, and the null source then makes `addEntry` fail.
    if (wrapped.size() <= front + back)
        return nullptr;
    // Of 30 bytes from `qCompress`, 30 - 6 - 4 = 20 bytes of bare deflate data remain. The
    // Adler-32 of zlib goes too, as ZIP wants a CRC-32 of the original data.
    wrapped.remove(0, front).chop(back);
    auto deflated = std::make_unique<DeflatedEntry>(DeflatedEntry{
        .stream = wrapped,
        .size = static_cast<zip_uint64_t>(entry.data.size()),
        .crc = static_cast<zip_uint32_t>(
            crc32_z(0, reinterpret_cast<const Bytef*>(entry.data.constData()), entry.data.size())),
    });
    zip_source_t* source = zip_source_function(zip, DeflatedEntry::serve, deflated.get());
    if (source)
        std::ignore = deflated.release(); // freed with the source
    return source;
}

bool addEntry(zip_t* zip, const ZipEntry& entry) {
    zip_source_t* source =
        entry.data.isEmpty() ? zip_source_buffer(zip, nullptr, 0, 0) : deflatedSource(zip, entry);
    const zip_int64_t index = zip_file_add(zip, entry.name.toUtf8(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    const time_t time = entry.modified.isValid() ? entry.modified.toSecsSinceEpoch() : ENTRY_TIME;
    return zip_file_set_mtime(zip, index, time, 0) == 0;
}

// Reads a finished archive whole. It must come after `zip_close`, which writes the bytes, and the
// caller must still hold a reference to the source.
Result<QByteArray> contentOf(zip_source_t* source) {
    zip_stat_t status;
    if (zip_source_stat(source, &status) < 0 || zip_source_open(source) < 0)
        return Error{zip_error_strerror(zip_source_error(source))};
    QByteArray bytes(static_cast<qsizetype>(status.size), Qt::Uninitialized);
    const zip_int64_t count = zip_source_read(source, bytes.data(), status.size);
    zip_source_close(source);
    if (count != bytes.size())
        return Error{"the archive came out short"};
    return bytes;
}

Error tooLarge(qsizetype maxSize) {
    return {QString("inflates to more than %1 bytes").arg(maxSize)};
}

} // namespace

// Members are destroyed in reverse order, so the handle goes before the bytes that it reads from.
struct ZipReader::Archive {
    QByteArray bytes;
    ZipHandle zip;
};

Result<ZipReader> ZipReader::open(const QByteArray& archive) {
    if (archive.isEmpty())
        return Error{"Not a zip archive"};
    auto zip =
        openSource(zip_source_buffer_create(archive.constData(), archive.size(), 0, nullptr), ZIP_RDONLY);
    if (!zip)
        return Error{zip.error()};
    ZipReader reader;
    // The copy of `archive` shares its buffer, so the pointer given to libzip stays valid; if the
    // caller changes its own array later, that one detaches.
    reader._archive = std::make_shared<Archive>(Archive{archive, std::move(*zip)});
    return reader;
}

QStringList ZipReader::names() const {
    QStringList names;
    for (zip_int64_t index = 0; index < zip_get_num_entries(_archive->zip.get(), 0); ++index)
        names.append(zip_get_name(_archive->zip.get(), index, 0));
    return names;
}

bool ZipReader::contains(const QString& name) const {
    return zip_name_locate(_archive->zip.get(), name.toUtf8(), 0) >= 0;
}

Result<QByteArray> ZipReader::read(const QString& name, qsizetype maxSize) const {
    zip_file_t* file = zip_fopen(_archive->zip.get(), name.toUtf8(), 0);
    if (!file)
        return Error{name + ": " + zip_strerror(_archive->zip.get())};
    const auto close = qScopeGuard([&] { zip_fclose(file); });

    // The size that the archive states may be a lie, so only what comes out counts.
    QByteArray bytes;
    char chunk[CHUNK];
    while (const zip_int64_t count = zip_fread(file, chunk, CHUNK)) {
        if (count < 0)
            return Error{name + ": " + zip_file_strerror(file)};
        // Checked before the append, so `bytes` never outgrows the cap. With a cap of 100,000, a
        // first chunk of 65,536 fits and a second full one, reaching 131,072, is refused.
        if (bytes.size() + count > maxSize)
            return tooLarge(maxSize);
        bytes.append(chunk, count);
    }
    return bytes;
}

Result<QByteArray> readFirstZipEntry(const QByteArray& archive, qsizetype maxSize) {
    const Result<ZipReader> reader = ZipReader::open(archive);
    if (!reader)
        return Error{reader.error()};
    const QStringList names = reader->names();
    if (names.isEmpty())
        return Error{"the archive is empty"};
    return reader->read(names.first(), maxSize);
}

Result<QByteArray> writeZip(const std::vector<ZipEntry>& entries) {
    // libzip writes nothing at all for no entries; this is the bare end record.
    if (entries.empty())
        return QByteArray("PK\x05\x06") + QByteArray(18, '\0');

    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    // Closing the archive gives up one reference; this second one keeps the written bytes readable
    // for `contentOf`.
    zip_source_keep(target);
    const auto release = qScopeGuard([&] { zip_source_free(target); });
    auto opened = openSource(target, ZIP_TRUNCATE);
    if (!opened)
        return Error{opened.error()};

    zip_t* zip = opened->get();
    // The first entry that fails ends the loop and skips the closing. A failed close leaves the
    // archive open, so in both cases the message can still be read and the handle then discards
    // the archive.
    if (!std::ranges::all_of(entries, [&](const ZipEntry& entry) { return addEntry(zip, entry); }) ||
        zip_close(zip) < 0)
        return Error{zip_strerror(zip)};
    std::ignore = opened->release(); // closing has freed it
    return contentOf(target);
}

Result<QByteArray> inflateZlib(const QByteArray& stream, qsizetype maxSize) {
    z_stream state{};
    state.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.constData()));
    state.avail_in = static_cast<uInt>(stream.size());
    if (inflateInit(&state) != Z_OK)
        return Error{"not enough memory to inflate"};
    const auto end = qScopeGuard([&] { inflateEnd(&state); });

    QByteArray bytes;
    char chunk[CHUNK];
    for (int status = Z_OK; status != Z_STREAM_END;) {
        state.next_out = reinterpret_cast<Bytef*>(chunk);
        state.avail_out = CHUNK;
        // When the input runs out before the end mark, a further call can make no progress and
        // returns Z_BUF_ERROR without a message, hence the fallback text below. An empty stream
        // ends that way in the first round.
        status = inflate(&state, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            return Error{state.msg ? state.msg : "the stream is cut short"};
        bytes.append(chunk, CHUNK - state.avail_out);
        // Checked after the append, so memory may pass the cap by up to one chunk before the
        // refusal.
        if (bytes.size() > maxSize)
            return tooLarge(maxSize);
    }
    return bytes;
}

} // namespace qm
