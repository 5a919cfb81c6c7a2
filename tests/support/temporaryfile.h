#pragma once

#include <QByteArray>
#include <QString>

/// Writes a file that lasts until the program ends, and returns its path. No two calls return the
/// same one, so the profile cache has never seen it.
QString temporaryFile(const QByteArray& content);

/// Writes a file, with the folders above it.
void writeFile(const QString& path, const QByteArray& content);

/// Empty if the file cannot be read.
QByteArray readFile(const QString& path);
