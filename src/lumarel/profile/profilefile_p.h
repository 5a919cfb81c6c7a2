#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// What the two readers have in common: getting at the bytes of a file that may be gzip-wrapped.
namespace profilefile {

/// The most that one profile may make a reader inflate or copy. The largest real ones, with a look
/// table of 90 x 30 x 30 cells, take 1 MiB.
inline constexpr qsizetype maxBytes = qsizetype(64) << 20;

/// Room to spare for the headers and the wrapping of that much.
inline constexpr qsizetype maxFileBytes = 2 * maxBytes;

/// The bytes of a regular file or a resource; nothing if it cannot be opened or is too large.
std::optional<QByteArray> read(const QString& path);

bool isGzip(const QByteArray& bytes);

/// Inflates the first member of a gzip stream; one that is cut off, as far as it goes. Empty if the
/// stream is damaged or inflates to more than maxBytes.
QByteArray gzipUncompress(const QByteArray& input);

} // namespace profilefile
