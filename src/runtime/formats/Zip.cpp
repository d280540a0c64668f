#include "runtime/formats/Zip.h"

#include <QScopeGuard>

#include <zip.h>
#include <zlib.h>

namespace qm {
namespace {

constexpr qsizetype CHUNK = 1 << 16;
/// Noon on 2 January 2000, for every entry.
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

bool addEntry(zip_t* zip, const ZipEntry& entry) {
    zip_source_t* source = zip_source_buffer(zip, entry.data.constData(), entry.data.size(), 0);
    const zip_int64_t index = zip_file_add(zip, entry.name.toUtf8(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    const zip_int32_t method = entry.level > 0 ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
    return zip_set_file_compression(zip, index, method, entry.level) == 0 &&
           zip_file_set_mtime(zip, index, ENTRY_TIME, 0) == 0;
}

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
        if (bytes.size() + count > maxSize)
            return tooLarge(maxSize);
        bytes.append(chunk, count);
    }
    return bytes;
}

Result<QByteArray> writeZip(const std::vector<ZipEntry>& entries) {
    // libzip writes nothing at all for no entries; this is the bare end record.
    if (entries.empty())
        return QByteArray("PK\x05\x06") + QByteArray(18, '\0');

    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    zip_source_keep(target);
    const auto release = qScopeGuard([&] { zip_source_free(target); });
    auto opened = openSource(target, ZIP_TRUNCATE);
    if (!opened)
        return Error{opened.error()};

    zip_t* zip = opened->get();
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
        status = inflate(&state, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            return Error{state.msg ? state.msg : "the stream is cut short"};
        bytes.append(chunk, CHUNK - state.avail_out);
        if (bytes.size() > maxSize)
            return tooLarge(maxSize);
    }
    return bytes;
}

} // namespace qm
