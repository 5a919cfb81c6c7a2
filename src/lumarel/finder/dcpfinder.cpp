/*
 * Turns a camera name and a photograph's tags into the resource path of a compressed profile. The
 * camera name gives the folder, and the maker's tag table, or else the XMP tag, gives the look. If
 * no resource exists for that look, one more attempt is made with a substitute before the result
 * is left empty. Nothing is kept between calls, so each one reads the metadata again.
 */
#include <lumarel/finder/dcpfinder.h>

#include <lumarel/platform/metadatapath_p.h>

#include <QDebug>
#include <QFile>

namespace {

constexpr char omDigitalSolutions[] = "OM Digital Solutions";
constexpr char xmpLookTag[] = "XMP:Lumarel";

QString firstWord(const QString& text)
{
    // Without a blank indexOf() gives -1, for which left() returns the whole text.
    return text.left(text.indexOf(' '));
}

QString makerFolderOf(const QString& camera)
{
    // This maker's name has several words, of which firstWord() would keep only "OM".
    return camera.contains(omDigitalSolutions) ? omDigitalSolutions : firstWord(camera);
}

/// Empty if the database has no such look.
QString pathOfLook(const QString& makerFolder, const QString& camera, const QString& look)
{
    // "Nikon D850" with the look "Flat" gives ":/profiles/Nikon/Nikon D850/Nikon D850 Camera
    // Flat.dcp.gz".
    const QString path =
        ":/profiles/" + makerFolder + '/' + camera + '/' + camera + " Camera " + look + ".dcp.gz";
    return !climbsOutOfDatabaseFolder(path) && QFile::exists(path) ? path : QString();
}

/// Sony's newer cameras call their standard look "ST".
QString fallbackFor(const QString& makerFolder, const QString& look)
{
    return makerFolder == "Sony" && look == "Standard" ? "ST" : "Standard";
}

} // namespace

QString DcpFinder::getDcpProfilePath()
{
    const QString camera = metadata.cameraName();
    if (!camera.contains(' ')) {
        qWarning() << "Wrong camera model naming format" << camera;
        return {};
    }
    const QString makerFolder = makerFolderOf(camera);

    QString look = lookFromMakerNotes(makerFolder);
    if (look.isEmpty())
        look = lookFromXmp();

    QString path = pathOfLook(makerFolder, camera, look);
    if (path.isEmpty())
        path = pathOfLook(makerFolder, camera, fallbackFor(makerFolder, look));

    if (path.isEmpty())
        qInfo() << "No camera matching profile found";
    else
        qInfo() << "Dcp Finder found camera profile:" << path;
    return path;
}

QString DcpFinder::lookFromMakerNotes(const QString& makerFolder) const
{
    for (int i = 0; i < tagNames.size(); ++i) {
        qInfo() << "DCP Finder looking for tag name" << tagNames[i];
        if (!metadata.hasTag(tagNames[i]))
            continue;

        const QString value = metadata.tagValue(tagNames[i]).toString().toLower();
        qInfo() << "DCP Finder found tag value" << value;

        // These makers write more numbers behind that of the picture mode.
        const bool firstWordOnly = makerFolder == "Olympus" || makerFolder == omDigitalSolutions;
        // A value without an entry gives an empty look here, and later tags are not tried. For
        // Olympus "2 2" is cut to "2", which names "Natural".
        return looksByTag.value(i).value(firstWordOnly ? firstWord(value) : value);
    }
    return {};
}

QString DcpFinder::lookFromXmp() const
{
    if (!metadata.hasTag(xmpLookTag))
        return {};
    return metadata.tagValue(xmpLookTag).toString().replace('_', ' ');
}
