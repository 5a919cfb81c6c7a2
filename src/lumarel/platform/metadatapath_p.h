#pragma once

#include <QString>

/// Whether a resource path with a photograph's metadata in its middle has a ".." segment. Qt
/// resolves those, which would let the photograph name any resource of the process.
inline bool climbsOutOfFolder(const QString& path)
{
    return path.contains("/../");
}
