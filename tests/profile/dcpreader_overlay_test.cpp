/*
 * Checks how DCPReader::parse() lays the tags of a DCP over a camera's record. Each test builds a
 * DCP in memory, loads it into a reader and compares the resulting record with one set up by hand.
 * Fields that the DCP does not bring come through from the camera, except for the HueSatMaps,
 * which may be cleared.
 */
#include <lumarel/profile/dcpreader.h>

#include <support/builders.h>
#include <support/logcapture.h>
#include <support/printers.h>

#include <gtest/gtest.h>

using Type = ImageFileDirectory::Type;

TEST(DcpOverlay, ReplacesWhatTheLookBringsInEitherByteOrder)
{
    const LumarelData camera = Container::complete().record();
    // Starting from the camera's own record makes the comparison cover the untouched fields too,
    // such as the noise profile.
    LumarelData expected = camera;
    expected.setColorMatrix1({{1, 2}, {-3, 4}});
    expected.setColorMatrix2({{5, 6}});
    expected.setForwardMatrix1({{7, 8}});
    expected.setForwardMatrix2({{9, 0}});
    expected.setCalibrationIlluminant1(17);
    expected.setCalibrationIlluminant2(65535);
    expected.setLookUpTableData(Table::varied(5, 3, 2).toHsvData(), {5, 3, 2}, 1);
    expected.setHueSatMapDimensions({8, 2, 1});
    expected.setHueSatMapData1(Table::varied(8, 2, 1).toHsvData());
    expected.setHueSatMapData2(Table::varied(8, 2, 1, 5).toHsvData());

    LogCapture log;
    for (const auto order : {QDataStream::LittleEndian, QDataStream::BigEndian}) {
        const DCPReader reader = Dcp::complete(order).reader();
        // Drops what loading logged, so that the next take() holds the lines of parse() alone.
        // Their order is part of the check.
        log.take();
        EXPECT_EQ(describe(reader.parse(camera)), describe(expected));
        EXPECT_EQ(
            log.take(),
            (Lines{"debug: Applied DCP ColorMatrix1", "debug: Applied DCP ColorMatrix2",
                   "debug: Applied DCP CalibrationIlluminant1",
                   "debug: Applied DCP CalibrationIlluminant2", "debug: Applied DCP ForwardMatrix1",
                   "debug: Applied DCP ForwardMatrix2", "debug: Applied DCP Looktable",
                   "debug: Found the HueSatMap1", "debug: Found the HueSatMap2"}));
        // Applying a complete DCP does not make an invalid record valid.
        EXPECT_FALSE(reader.parse({}).isValid());
    }
}

TEST(DcpOverlay, ClearsTheMapsOfARecordThatHasTheFirst)
{
    const LogCapture log;
    const LumarelData camera = Container::complete().record();
    LumarelData expected = camera;
    // Without a first map the record comes back unchanged, even though it still has a second map
    // and dimensions.
    expected.setHueSatMapData1({});
    EXPECT_EQ(describe(DCPReader().parse(expected)), describe(expected));

    // The camera has its first map here, so a reader without tags clears both maps and their
    // dimensions.
    expected.setHueSatMapData2({});
    expected.setHueSatMapDimensions({});
    EXPECT_EQ(describe(DCPReader().parse(camera)), describe(expected));

    // A DCP with just the second map replaces the second and the dimensions, while the camera's
    // first map is still cleared.
    const Table map = Table::varied(3, 2, 1);
    expected.setHueSatMapData2(map.toHsvData());
    expected.setHueSatMapDimensions({3, 2, 1});
    const DCPReader reader =
        Dcp().addTable(DcpTag::HueSatMapDims, DcpTag::HueSatMap2, map).reader();
    EXPECT_EQ(describe(reader.parse(camera)), describe(expected));
}

TEST(DcpOverlay, AValueCutShortReadsAsZero)
{
    const LogCapture log;
    // Each tag holds fewer bytes than its field takes. Three 32-bit values make one and a half
    // rationals, read as 1/2 and 3/0, and a lone 16-bit value does not even fill a numerator,
    // giving 0/0.
    const LumarelData record = Dcp()
                                   .add<qint32>(DcpTag::ColorMatrix1, Type::SLong, {1, 2, 3})
                                   .add<qint16>(DcpTag::ColorMatrix2, Type::SShort, {1})
                                   .add<qint32>(DcpTag::ForwardMatrix1, Type::SRational, {})
                                   .add<quint8>(DcpTag::Illuminant1, Type::Byte, {17})
                                   .add<quint16>(DcpTag::LookTableEncoding, Type::Short, {1})
                                   .addLookTable(Table::varied(2, 2, 1))
                                   .reader()
                                   .parse(Container::complete().record());
    EXPECT_EQ(fractions(record.colorMatrix1()), "1/2 3/0");
    EXPECT_EQ(fractions(record.colorMatrix2()), "0/0");
    // The camera's record has a matrix here, so an empty tag replaces it with nothing rather than
    // being skipped.
    EXPECT_FALSE(record.hasForwardMatrix1());
    // The camera had illuminant 3 and encoding 7, so these zeros were written over them.
    EXPECT_EQ(record.calibrationIlluminant1(), 0);
    EXPECT_EQ(record.lookUpTableEncoding(), 0);
}

TEST(DcpOverlay, BuildsATableOnlyFromDataThatHoldsIt)
{
    // The data is 4 * 2 * 1 = 8 cells, or 24 floats. 3 * 2 * 1 needs 18 and ignores the rest; 3 *
    // 3 * 1 needs 27 and fails. A dimension left out reads as 0 and builds no table, although
    // HSVData itself accepts a value count of 0. The last case has 2^32 cells, which wraps to 0 in
    // 32 bits.
    const struct {
        std::vector<quint32> stored;
        QVector3D dimensions;
        bool isBuilt;
    } cases[] = {
        {{4, 2, 1}, {4, 2, 1}, true},  {{3, 2, 1}, {3, 2, 1}, true},
        {{3, 3, 1}, {3, 3, 1}, false}, {{4, 2}, {4, 2, 0}, false},
        {{}, {0, 0, 0}, false},        {{1u << 31, 2, 1}, {0x1p31f, 2, 1}, false},
    };
    LogCapture log;
    for (const auto& [stored, dimensions, isBuilt] : cases) {
        const DCPReader reader =
            Dcp()
                .add(DcpTag::LookTableDims, Type::Long, stored)
                .add(DcpTag::LookTable, Type::Float, Table::varied(4, 2, 1).floats)
                .reader();
        log.take();
        const LumarelData record = reader.parse(Container::complete().record());
        // The dimensions are stored even when no table is built, so they do not prove that there
        // is one.
        EXPECT_EQ(record.lookUpTableDimensions(), dimensions);
        EXPECT_EQ(record.hasLookUpTableData(), isBuilt) << testing::PrintToString(dimensions);
        // This line is logged in the failing cases as well.
        EXPECT_EQ(log.take(), Lines{"debug: Applied DCP Looktable"});
    }
}
