#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

/// What ExifTool reads: an object of tags for each file.
inline QJsonArray exiftool(const QStringList& arguments)
{
    QProcess process;
    process.start(EXIFTOOL, QStringList{"-json", "--printConv"} + arguments);
    process.waitForFinished(-1);
    return QJsonDocument::fromJson(process.readAllStandardOutput()).array();
}
