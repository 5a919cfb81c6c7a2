#pragma once

#include <lumarel/lumarel_export.h>
#include <lumarel/platform/rmetadata.h>

#include <QList>
#include <QMap>
#include <QString>

/// Finds the look that matches the picture style of a photograph. DcpFinderfactory gives out one
/// that knows the styles of the camera's maker.
class LUMAREL_EXPORT DcpFinder
{
public:
    /// A finder that knows no maker's styles. `metadata` must outlive it and its copies.
    explicit DcpFinder(const RMetadata& metadata) : metadata(metadata) {}

    /// The resource path of the look, for Lumarel::load(); empty if there is none.
    ///
    /// The look is named by the first of the maker's tags that is present. If that names none, it
    /// is named by the tag "XMP:Lumarel", with "_" for a blank. Where the database lacks the look,
    /// the camera's "Standard" stands in. A Sony camera's "ST" stands in for "Standard" alone, and
    /// not for any other look that is missing. A path with a ".." segment counts as missing.
    QString getDcpProfilePath();

protected:
    /// From the value of a tag, in lower case, to the name of a look.
    using LookTable = QMap<QString, QString>;

    const RMetadata& metadata;
    QList<QString> tagNames;         ///< in order of preference
    QMap<int, LookTable> looksByTag; ///< by index into tagNames

private:
    LUMAREL_NO_EXPORT QString lookFromMakerNotes(const QString& makerFolder) const;
    LUMAREL_NO_EXPORT QString lookFromXmp() const;
};
