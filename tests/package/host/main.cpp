// Prints the database, a file and its content on each line.

#include <lumarel/application/lumarel.h>

#include <QDirIterator>

#include <cstdio>

int main()
{
    QDirIterator paths(":/profiles", QDir::Files, QDirIterator::Subdirectories);
    while (paths.hasNext()) {
        QFile file(paths.next());
        if (file.open(QIODevice::ReadOnly))
            std::printf("%s %s\n", qUtf8Printable(file.fileName()), file.readAll().constData());
    }
    return Lumarel().data().hueSatMapData1().dngHueSatMap().IsValid() ? 1 : 0;
}
