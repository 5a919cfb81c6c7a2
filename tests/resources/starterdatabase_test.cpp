#include <lumarel/application/lumarel.h>
#include <lumarel/finder/dcpfinderfactory.h>
#include <lumarel/profile/dcpreader.h>

#include <support/exiftool.h>
#include <support/fakemetadata.h>
#include <support/images.h>
#include <support/logcapture.h>
#include <support/printers.h>
#include <support/resourcetree.h>

#include <QDir>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <opencv2/core.hpp>

#include <set>

namespace {

// Only files directly in the folder count, not those in its subfolders. The name without ".gz"
// also serves as the camera name given to the metadata.
QStringList cameras()
{
    QStringList names = QDir(":/profiles").entryList(QDir::Files);
    return names.replaceInStrings(".gz", "");
}

/// The cameras whose calibrations are free to ship, as their files spell them. Which they are
/// depends on the version of the package.
QStringList freeCameras()
{
    const QRegularExpression free("public domain|CC0", QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const auto& file : exiftool({"-ProfileCopyright", "-ext", "dcp", DCP_DIR})) {
        const QJsonObject tags = file.toObject();
        // completeBaseName() cuts only the last suffix, so a dot within a camera's name stays.
        if (tags["ProfileCopyright"].toString().contains(free))
            names << QFileInfo(tags["SourceFile"].toString()).completeBaseName();
    }
    return names;
}

// Case is dropped because the two sides may spell a maker differently. A multiset ignores order
// but keeps duplicates, so a camera that is present twice still shows.
std::multiset<std::string> inLowerCase(const QStringList& names)
{
    std::multiset<std::string> lowered;
    for (const QString& name : names)
        lowered.insert(name.toLower().toStdString());
    return lowered;
}

/// The file that a camera was made from, whose name may spell the maker in capitals.
LumarelData calibrationOf(const QString& camera)
{
    // QDir matches name filters without regard to case, so "Nikon D850" finds "NIKON D850.dcp". If
    // nothing matches, value(0) gives an empty name and does not index an empty list.
    const QDir folder(DCP_DIR);
    DCPReader reader;
    EXPECT_TRUE(reader.load(folder.filePath(folder.entryList({camera + ".dcp"}).value(0))));
    return reader.parse({});
}

// The tolerance is half a unit of the fourth decimal: 0.73664 may have become 0.7366, but not
// 0.7365. Two absent matrices are both empty and agree.
void expectMatrix(const LumarelData::Matrix& ours, const LumarelData::Matrix& original)
{
    ASSERT_EQ(ours.size(), original.size());
    for (qsizetype i = 0; i < ours.size(); ++i) {
        EXPECT_NEAR(double(ours[i].numerator) / ours[i].denominator,
                    double(original[i].numerator) / original[i].denominator, 0.00005);
    }
}

void expectCalibration(const Lumarel& profile, const LumarelData& original, bool hasOwnLook)
{
    const LumarelData& record = profile.data();
    EXPECT_TRUE(record.isValid() && record.hasColorMatrix1());
    expectMatrix(record.colorMatrix1(), original.colorMatrix1());
    expectMatrix(record.colorMatrix2(), original.colorMatrix2());
    expectMatrix(record.forwardMatrix1(), original.forwardMatrix1());
    expectMatrix(record.forwardMatrix2(), original.forwardMatrix2());
    EXPECT_EQ(record.calibrationIlluminant1(), original.calibrationIlluminant1());
    EXPECT_EQ(record.calibrationIlluminant2(), original.calibrationIlluminant2());
    EXPECT_TRUE(record.hueSatMapData1().cells() == original.hueSatMapData1().cells());
    EXPECT_TRUE(record.hueSatMapData2().cells() == original.hueSatMapData2().cells());
    // The flag works both ways: the look table must differ from the original when it is set and
    // equal it when it is not.
    EXPECT_EQ(record.lookUpTableData().cells() != original.lookUpTableData().cells(), hasOwnLook);
    EXPECT_FALSE(record.hasBaselineExposure() || record.hasNoiseProfile());
}

/// The largest channel of each pixel less its smallest, summed over a developed image.
double colourfulness(const Lumarel& profile)
{
    // The image has the same pixels on each call, so the sums of different looks can be compared.
    cv::Mat image = awkwardImage(30, 30);
    profile.apply(image, nullptr);
    cv::Mat channels[3];
    cv::split(image, channels);
    const auto& [r, g, b] = channels;
    // A grey pixel adds 0, so the sum is 0 only if the whole image is grey. The largest is never
    // below the smallest, so the unsigned subtraction loses nothing.
    return cv::sum(cv::max(cv::max(r, g), b) - cv::min(cv::min(r, g), b))[0];
}

} // namespace

TEST(StarterDatabase, HasTheCalibrationOfEachFreeCameraAndNoOther)
{
    const LogCapture silence;
    EXPECT_EQ(inLowerCase(cameras()), inLowerCase(freeCameras()));
    for (const QString& camera : cameras()) {
        SCOPED_TRACE(camera.toStdString());
        // The metadata has no tags and so asks for no look; the look table must be the original
        // one.
        expectCalibration(Lumarel(FakeMetadata(camera)), calibrationOf(camera), false);
    }
}

TEST(StarterDatabase, HasThreeLooksForEachCameraOfAKnownMaker)
{
    const LogCapture silence;
    int looksFound = 0;
    for (QString camera : cameras()) {
        QMap<QString, double> colour;
        for (const QString look : {"Standard", "Vivid", "Monochrome"}) {
            SCOPED_TRACE((camera + ' ' + look).toStdString());
            // The look is asked for through this tag.
            const FakeMetadata metadata(camera, {{"XMP:Lumarel", look}});
            // A camera may have no finder and is then passed over. The count at the end shows
            // whether that happened to one that should have looks.
            const auto finder = DcpFinderfactory::get(camera, metadata);
            if (!finder)
                continue;

            const QString path = finder->getDcpProfilePath();
            // The first word of the name stands for the maker: "Canon EOS RP" gives "Canon".
            ASSERT_EQ(path, lookPath(camera.section(' ', 0, 0), camera, look));
            Lumarel profile;
            profile.load(path, ":/profiles/" + camera + ".gz");
            // Standard keeps the look table of the DCP file, while the other two must bring their
            // own.
            expectCalibration(profile, calibrationOf(camera), look != "Standard");
            colour[look] = colourfulness(profile);
            ++looksFound;
        }
        if (colour.isEmpty())
            continue;
        // Exactly 0, so not even a rounding difference between the channels is allowed.
        EXPECT_EQ(colour["Monochrome"], 0) << qPrintable(camera);
        EXPECT_GT(colour["Vivid"], colour["Standard"]) << qPrintable(camera);
    }
    const QRegularExpression knownMaker("^(Canon|Nikon|Sony|Olympus|Panasonic|OM Digital) ",
                                        QRegularExpression::CaseInsensitiveOption);
    // Ten free cameras of these makers must give 30 looks. Too few means that a finder was
    // missing, too many that another maker's camera had one.
    EXPECT_EQ(looksFound, freeCameras().filter(knownMaker).size() * 3);
}
