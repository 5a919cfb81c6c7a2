#pragma once

#include <QString>
#include <QVariant>

/// The metadata of one photograph. The host implements it, and the library only calls it, on the
/// thread that called the library. What it returns is treated as untrusted.
class RMetadata
{
public:
    // The order of the virtual members is part of the binary interface.

    /// The name under which the database keeps the camera: maker and model with a blank between
    /// them, as in "Nikon D850". That is the database's spelling and not EXIF's, which for this
    /// camera has "NIKON CORPORATION" and "NIKON D850".
    virtual QString cameraName() const = 0;

    /// Whether there is a tag, named by group and tag as in "MakerNotes:PictureStyle".
    virtual bool hasTag(const QString& name) const = 0;

    /// The value of a tag that hasTag() has reported, as the camera stored it and `exiftool -n -G`
    /// prints it: 131, "2 2", "VIVID". A form made readable, such as "Landscape" for 131, silently
    /// gives another look or none. docs/database.md lists the tags that are asked for.
    virtual QVariant tagValue(const QString& name) const = 0;

    virtual ~RMetadata() = default;
};
