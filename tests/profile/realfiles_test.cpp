// DCP files that other programs wrote, held against what ExifTool reads in them.

#include <lumarel/profile/dcpreader.h>

#include <support/exiftool.h>
#include <support/logcapture.h>
#include <support/printers.h>

#include <QDir>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using Numbers = std::vector<double>;

// A failed load is recorded but does not end the test, because a function that returns a value
// cannot use ASSERT_TRUE. The checks that follow then run on whatever parse() gives.
LumarelData recordOf(const QJsonObject& tags)
{
    DCPReader reader;
    EXPECT_TRUE(reader.load(tags["SourceFile"].toString()));
    return reader.parse({});
}

Numbers numbers(const LumarelData::Matrix& matrix)
{
    // The numerator becomes a double before the division, so 1/2 gives 0.5 and a zero denominator
    // gives infinity or NaN instead of an integer fault.
    Numbers values;
    for (const auto& [numerator, denominator] : matrix)
        values.push_back(double(numerator) / denominator);
    return values;
}

Numbers numbers(const QList<QVector3D>& vectors)
{
    Numbers values;
    for (const QVector3D& vector : vectors)
        values.insert(values.end(), {vector.x(), vector.y(), vector.z()});
    return values;
}

// Without a table the list is empty, which expectTag() matches with a tag that ExifTool does not
// print.
Numbers dimensions(bool hasTable, QVector3D divisions)
{
    return hasTable ? numbers(QList<QVector3D>{divisions}) : Numbers();
}

// A tag that ExifTool leaves out reads as an empty string and splits into no numbers, so ours must
// then be empty as well. The assertions leave only this function, and the caller goes on to its
// next tag.
void expectTag(const QJsonObject& tags, const char* name, const Numbers& ours)
{
    SCOPED_TRACE(tags["SourceFile"].toString().toStdString() + ": " + name);
    const QStringList printed = tags[name].toString().split(' ', Qt::SkipEmptyParts);
    // The sizes must agree before the loop, which indexes both lists with one counter.
    ASSERT_EQ(qsizetype(ours.size()), printed.size());
    for (qsizetype i = 0; i < printed.size(); ++i)
        ASSERT_NEAR(ours[std::size_t(i)], printed[i].toDouble(), 1e-9) << i;
}

} // namespace

TEST(RealDcpFiles, EveryOneHasTheCalibrationThatExifToolPrints)
{
    const QJsonArray files = exiftool({"-ext", "dcp", DCP_DIR});
    // Without this check an empty answer, such as when ExifTool does not run, would skip the loop
    // and pass.
    ASSERT_GE(files.size(), 139);

    LogCapture log;
    for (const auto& file : files) {
        const QJsonObject tags = file.toObject();
        const LumarelData record = recordOf(tags);
        expectTag(tags, "ColorMatrix1", numbers(record.colorMatrix1()));
        expectTag(tags, "ColorMatrix2", numbers(record.colorMatrix2()));
        expectTag(tags, "ForwardMatrix1", numbers(record.forwardMatrix1()));
        expectTag(tags, "ForwardMatrix2", numbers(record.forwardMatrix2()));
        expectTag(tags, "ProfileHueSatMapDims",
                  dimensions(record.hasHueSatMapData1(), record.hueSatMapDimensions()));
        expectTag(tags, "ProfileLookTableDims",
                  dimensions(record.hasLookUpTableData(), record.lookUpTableDimensions()));
        // toInt() gives 0 for a missing tag, so the record must hold 0 wherever the file names no
        // illuminant or encoding.
        EXPECT_EQ(record.calibrationIlluminant1(), tags["CalibrationIlluminant1"].toInt());
        EXPECT_EQ(record.calibrationIlluminant2(), tags["CalibrationIlluminant2"].toInt());
        EXPECT_EQ(record.lookUpTableEncoding(), tags["ProfileLookTableEncoding"].toInt());
    }
    // Anything above debug level, from whichever file, fails the test.
    for (const std::string& line : log.take())
        EXPECT_TRUE(line.starts_with("debug: ")) << line;
}

TEST(RealDcpFiles, HaveTheCellsThatExifToolPrints)
{
    const QDir folder(DCP_DIR);
    // With -binary ExifTool prints the cells themselves in place of a note on their size.
    const QJsonArray files = exiftool(
        {"-binary", "-ignoreMinorErrors", "-ProfileHueSatMapData1", "-ProfileHueSatMapData2",
         "-ProfileLookTableData", folder.filePath("Canon EOS RP.dcp"),
         folder.filePath("NIKON D850.dcp"), folder.filePath("Pentax K-r.dcp")});
    ASSERT_EQ(files.size(), 3);

    // This only keeps the output quiet; the lines are dropped unread.
    const LogCapture log;
    for (const auto& file : files) {
        const QJsonObject tags = file.toObject();
        const LumarelData record = recordOf(tags);
        // Cells are compared in the order in which they are stored, three numbers to a cell.
        expectTag(tags, "ProfileHueSatMapData1", numbers(record.hueSatMapData1().cells()));
        expectTag(tags, "ProfileHueSatMapData2", numbers(record.hueSatMapData2().cells()));
        expectTag(tags, "ProfileLookTableData", numbers(record.lookUpTableData().cells()));
    }
}
