#pragma once

#include <QtGlobal>

#include <string>
#include <vector>

/// Log lines, each with its level in front: "warning: Missing noise profile value".
using Lines = std::vector<std::string>;

/// Takes the place of Qt's message handler while it lives. One at a time.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    Q_DISABLE_COPY_MOVE(LogCapture)

    /// The lines since the last call.
    Lines take();

private:
    QtMessageHandler m_previous;
};
