/*
 * Gathers Qt's log messages in one list for the whole process, behind a mutex because any thread
 * may log. The constructor installs record() as the handler, and the destructor restores the one
 * before it.
 */
#include <support/logcapture.h>

#include <QString>

#include <mutex>
#include <utility>

namespace {

std::mutex mutex;
Lines lines;

void record(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text)
{
    // A fatal message is labelled critical as well.
    const char* level = type == QtDebugMsg     ? "debug: "
                        : type == QtInfoMsg    ? "info: "
                        : type == QtWarningMsg ? "warning: "
                                               : "critical: ";
    const std::scoped_lock lock(mutex);
    lines.push_back(level + text.toStdString());
}

} // namespace

LogCapture::LogCapture() : m_previous(qInstallMessageHandler(record)) {}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    // Emptied after the handler is gone, so that the next capture starts with no old lines.
    take();
}

Lines LogCapture::take()
{
    const std::scoped_lock lock(mutex);
    return std::exchange(lines, {});
}
