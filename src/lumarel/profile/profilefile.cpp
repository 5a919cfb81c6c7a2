#include <lumarel/profile/profilefile_p.h>

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>

namespace profilefile {

std::optional<QByteArray> read(const QString& path)
{
    // A pipe or a device may never open or never end.
    QFile file(path);
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;

    const qint64 size = file.size();
    if (size > maxFileBytes) {
        qWarning() << "Profile file is larger than" << maxFileBytes << "bytes";
        return std::nullopt;
    }
    return file.read(size);
}

bool isGzip(const QByteArray& bytes)
{
    return bytes.startsWith("\x1f\x8b");
}

QByteArray gzipUncompress(const QByteArray& input)
{
    if (input.size() <= 4) {
        qWarning() << "gUncompress: Input data is truncated";
        return {};
    }

    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(input.constData());
    stream.avail_in = uInt(input.size());
    constexpr int detectHeader = 32;
    if (inflateInit2(&stream, MAX_WBITS + detectHeader) != Z_OK)
        return {};
    const auto endStream = qScopeGuard([&stream] { inflateEnd(&stream); });

    // Straight into the result, since copying costs as much as inflating. Tables of floats seldom
    // shrink to less than a quarter, so one round is the rule.
    QByteArray output;
    qsizetype produced = 0;
    while (produced == output.size()) {
        output.resize(std::min(std::max(4 * input.size(), 2 * produced), maxBytes + 1));
        stream.next_out = reinterpret_cast<Bytef*>(output.data() + produced);
        stream.avail_out = uInt(output.size() - produced);

        const int status = inflate(&stream, Z_NO_FLUSH);
        if (status == Z_NEED_DICT || status == Z_DATA_ERROR || status == Z_MEM_ERROR)
            return {};

        produced = qsizetype(stream.total_out);
        if (produced > maxBytes) {
            qWarning() << "gUncompress: Inflated data is larger than" << maxBytes << "bytes";
            return {};
        }
    }
    output.truncate(produced);
    return output;
}

} // namespace profilefile
