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
    /// it goes. A file of more than 128 MiB is refused, and so are a stream that inflates to more
    /// than 64 MiB and a JSON chunk of more than 4 MiB.
    static LumarelData load(QString path);

private:
    static QByteArray gzipUncompress(const QByteArray& input);
    static LumarelData parse(QByteArray& data);
    static QByteArray readData(const ByteView& container, unsigned int offset, unsigned int size);
};
