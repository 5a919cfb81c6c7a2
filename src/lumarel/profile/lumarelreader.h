#pragma once

#include <lumarel/lumarel_export.h>
#include <lumarel/profile/lumareldata.h>

#include <QByteArray>
#include <QString>

class ByteView;

/// Reads a camera's profile container. It has no state, and may be used on any thread.
class LUMAREL_EXPORT LumarelReader
{
public:
    /// The record of the container at `path`, a file or a resource, gzip-wrapped or plain. If it
    /// is not valid, the reason has been logged. A gzip stream that is cut off is parsed as far as
    /// it goes. A file of more than 128 MiB is refused, and so is one that inflates to more than
    /// 64 MiB, whose chunks add up to that, or whose JSON has more than 4 MiB.
    static LumarelData load(QString path);

private:
    LUMAREL_NO_EXPORT static QByteArray gzipUncompress(const QByteArray& input);
    LUMAREL_NO_EXPORT static LumarelData parse(QByteArray& data);
    LUMAREL_NO_EXPORT static QByteArray readData(const ByteView& container, unsigned int offset,
                                                 unsigned int size);
};
