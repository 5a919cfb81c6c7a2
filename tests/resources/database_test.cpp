/*
 * Checks that the resources under :/profiles have the same names and bytes as the DATABASE folder,
 * and that Qt stores them without compression of its own.
 */
#include <support/temporaryfile.h>

#include <QDirIterator>
#include <QResource>

#include <gtest/gtest.h>

namespace {

QStringList filesBelow(const QDir& folder)
{
    QStringList files;
    QDirIterator file(folder.path(), QDir::Files | QDir::Hidden,
                      QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (file.hasNext())
        files << folder.relativeFilePath(file.next());
    // QDirIterator promises no order, and the two lists are compared as they stand.
    files.sort();
    return files;
}

} // namespace

TEST(Database, IsItsFolderUnchangedAndNotCompressedAgain)
{
    const QDir folder(DATABASE);
    const QStringList files = filesBelow(folder);
    // Two empty lists would be equal and the loop would check nothing.
    ASSERT_FALSE(files.isEmpty());
    ASSERT_EQ(filesBelow(QDir(":/profiles")), files);
    for (const QString& file : files) {
        const QResource resource(":/profiles/" + file);
        EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression) << qPrintable(file);
        EXPECT_TRUE(resource.uncompressedData() == readFile(folder.filePath(file)))
            << qPrintable(file);
    }
}
