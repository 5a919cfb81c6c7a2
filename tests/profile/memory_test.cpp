// Small files that ask for much. A program of its own, so that its peak memory is theirs.

#include <lumarel/application/lumarel.h>

#include <support/builders.h>
#include <support/logcapture.h>
#include <support/temporaryfile.h>

#include <QFile>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>

namespace {

/// A sound gzip stream of so many mebibytes of zeros, of which only one is really deflated.
QByteArray gzipOfZeros(int mebibytes)
{
    const QByteArray zeros(1 << 20, '\0');
    QByteArray block(zeros.size(), '\0');
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    stream.next_in = reinterpret_cast<const Bytef*>(zeros.constData());
    stream.next_out = reinterpret_cast<Bytef*>(block.data());
    stream.avail_in = stream.avail_out = uInt(zeros.size());
    deflate(&stream, Z_FULL_FLUSH);
    deflateEnd(&stream);
    block.truncate(qsizetype(stream.total_out));

    const uLong blockSum = crc32(0, stream.next_in - zeros.size(), uInt(zeros.size()));
    uLong sum = 0;
    for (int i = 0; i < mebibytes; ++i)
        sum = crc32_combine(sum, blockSum, zeros.size());

    // An empty stream has a header, a last block, and a trailer of eight bytes.
    constexpr qsizetype headerSize = 10;
    return gzip({}).chopped(8).insert(headerSize, block.repeated(mebibytes)) +
           encode<quint32>({quint32(sum), quint32(mebibytes) << 20});
}

class HostileFile : public testing::Test
{
protected:
    /// Hands the file to both readers, of which `times` must give `reason`.
    void expectRefusal(const QString& path, const std::string& reason, int times)
    {
        EXPECT_FALSE(Lumarel().load(path, path));
        EXPECT_EQ(std::ranges::count(m_log.take(), reason), times);
    }

    void TearDown() override
    {
        // AddressSanitizer holds freed memory back, and adds its own.
#if !defined(__SANITIZE_ADDRESS__) && !__has_feature(address_sanitizer)
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        EXPECT_LT(usage.ru_maxrss / 1024, 400) << "MiB at the peak";
#endif
    }

private:
    LogCapture m_log;
};

} // namespace

TEST_F(HostileFile, AGzipBombIsRefused)
{
    expectRefusal(temporaryFile(gzipOfZeros(1536)),
                  "warning: gUncompress: Inflated data is larger than 67108864 bytes", 2);
}

TEST_F(HostileFile, ADcpWhoseEntriesAllCoverItIsRefused)
{
    expectRefusal(
        temporaryFile(overlappingDcp(8000, 500'000)),
        "critical: Not a valid DCP file: The data of its tags is larger than 67108864 bytes", 1);
}

TEST_F(HostileFile, AContainerWhoseChunksAllCoverItIsRefused)
{
    constexpr quint32 size = 60 << 20;
    const QByteArray header = "MORV" + encode<quint32>({1, 40, 2, 42, size, 42, size, 42, size});
    const QByteArray table = encode<quint32>({size / 25, 2, 1}).leftJustified(size, '\0');
    expectRefusal(temporaryFile(gzip(header + "{}" + table)),
                  "warning: Camera profile chunks are larger than 67108864 bytes", 1);
}

TEST_F(HostileFile, JsonIsParsedUpTo4MiB)
{
    const auto arrays = [](qsizetype size) {
        return Container{
            ('[' + QByteArray("[0],").repeated(size / 4 - 1) + "0]").leftJustified(size)};
    };
    EXPECT_TRUE(arrays(4 << 20).record().isValid());
    expectRefusal(arrays(40 << 20).file(),
                  "warning: Camera profile JSON data is larger than 4194304 bytes", 1);
}

TEST_F(HostileFile, AHugeFileIsNotRead)
{
    const QString sparse = temporaryFile(Container().bytes());
    ASSERT_TRUE(QFile::resize(sparse, 1 << 30));
    expectRefusal(sparse, "warning: Profile file is larger than 134217728 bytes", 2);
}

TEST_F(HostileFile, APipeIsNotWaitedFor)
{
    const QString pipe = temporaryFile({}) + ".pipe";
    ASSERT_EQ(mkfifo(qPrintable(pipe), 0600), 0);
    expectRefusal(pipe, "warning: Could not open camera profile: \"" + pipe.toStdString() + '"', 1);
}
