/*
 * Compiles the given contents into a binary Qt resource by way of temporary files, and keeps it
 * registered for as long as the object lives.
 */
#include <support/resourcetree.h>

#include <support/temporaryfile.h>

#include <QProcess>
#include <QResource>

ResourceTree::ResourceTree(const Files& files) : m_compiled(temporaryFile({}))
{
    QString listing = "<RCC><qresource>";
    for (auto file = files.begin(); file != files.end(); ++file) {
        // Drops the leading ":/", as an alias is relative to the root: ":/profiles/a.gz" becomes
        // "profiles/a.gz".
        listing += QString("<file alias=\"%1\">%2</file>")
                       .arg(file.key().mid(2).toHtmlEscaped(), temporaryFile(*file));
    }
    listing += "</qresource></RCC>";

    const QStringList arguments = {"--binary", "--no-compress", temporaryFile(listing.toUtf8()),
                                   "--output", m_compiled};
    if (QProcess::execute(RCC, arguments) != 0 || !QResource::registerResource(m_compiled))
        qFatal("Cannot make a resource tree");
}

ResourceTree::~ResourceTree()
{
    // Unregistering needs the same path that was registered, hence the member.
    QResource::unregisterResource(m_compiled);
}

QString lookPath(const QString& maker, const QString& camera, const QString& look)
{
    return QString(":/profiles/%1/%2/%2 Camera %3.dcp.gz").arg(maker, camera, look);
}
