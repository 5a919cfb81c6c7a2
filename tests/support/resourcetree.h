#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

/// Adds files to Qt's resources while it lives. With cameras of their own in such a tree, tests
/// pass whatever database is compiled in.
class ResourceTree
{
public:
    /// From each path, which begins with ":/", to the content of its file.
    using Files = QMap<QString, QByteArray>;

    explicit ResourceTree(const Files& files);
    ~ResourceTree();
    Q_DISABLE_COPY_MOVE(ResourceTree)

private:
    QString m_compiled;
};

/// Where the database keeps a look.
QString lookPath(const QString& maker, const QString& camera, const QString& look);
