/*
 * Hands out numbered files in one static folder, which is deleted with its contents when the
 * program ends.
 */
#include <support/temporaryfile.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

QString temporaryFile(const QByteArray& content)
{
    static const QTemporaryDir folder;
    static int count = 0;
    QString path = folder.filePath(QString::number(++count));
    writeFile(path, content);
    return path;
}

void writeFile(const QString& path, const QByteArray& content)
{
    // Opening a file creates no folders, so its parent must exist first.
    QFileInfo(path).dir().mkpath(".");
    QFile file(path);
    // A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("Cannot write %s", qPrintable(path));
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
