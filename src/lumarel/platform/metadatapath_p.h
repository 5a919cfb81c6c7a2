#pragma once

#include <QString>

/// Whether a path into the database has a ".." segment. Such paths have a photograph's metadata in
/// their middle, and Qt resolves "..", which would let it name any resource of the process.
inline bool climbsOutOfDatabaseFolder(const QString& path)
{
    return path.startsWith(":/profiles/") && path.contains("/../");
}
