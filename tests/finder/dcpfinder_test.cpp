/*
 * Tests how a finder gets from a camera's metadata to the path of a look. The factory picks a
 * finder by the maker's text. The finder then asks for the maker's tags, falls back on an XMP tag
 * and at last on the standard look, and returns a path only if that file exists. Each test builds
 * a small resource tree and fake metadata; the fake also records the questions it was asked, so
 * their order can be checked.
 */
#include <lumarel/finder/dcpfinderfactory.h>

#include <support/fakemetadata.h>
#include <support/logcapture.h>
#include <support/printers.h>
#include <support/resourcetree.h>

#include <gtest/gtest.h>

namespace {

const QString canonStyle = "MakerNotes:PictureStyle";
const QString canonCameraStyle = "MakerNotes:CameraPictureStyle";
const QString sonyStyle = "MakerNotes:CreativeStyle";
const QString pictureMode = "MakerNotes:PictureMode";
const QString xmp = "XMP:Lumarel";

QString find(QString maker, const RMetadata& metadata)
{
    // The result of get() is used unchecked, so the maker must be one that the factory knows.
    return DcpFinderfactory::get(maker, metadata)->getDcpProfilePath();
}

/// The look that is found for a camera of `maker` which has `looks`; empty for none.
QString lookAmong(const QStringList& looks, const QString& maker, const QVariantMap& tags)
{
    const QString camera = maker + " Fixture";
    // This file lies outside the database in each tree, so a path that escapes would find
    // something and be noticed.
    ResourceTree::Files files = {{":/outside.dcp.gz", "x"}};
    for (const QString& look : looks)
        files[lookPath(maker, camera, look)] = "x";
    const ResourceTree tree(files);

    const LogCapture silence;
    const QString path = find(maker, FakeMetadata(camera, tags));
    for (const QString& look : looks) {
        if (path == lookPath(maker, camera, look))
            return look;
    }
    // Either empty or a path that belongs to none of the looks. Returning it as it is makes an
    // escape visible in the failed comparison.
    return path;
}

} // namespace

TEST(DcpFinder, ReadsEachTagOfEachMaker)
{
    // Numbers may come as text, and neither letter case nor a leading space matters. A 2 means
    // Portrait under one Canon tag but gives Standard under the other, so a value has to be read
    // together with its tag.
    const struct {
        QString maker;
        QString tag;
        QVariant value;
        QString look;
    } cases[] = {
        {"Canon", canonStyle, 2, "Portrait"},
        {"Canon", canonStyle, "131", "Landscape"},
        {"Canon", canonCameraStyle, 134, "Monochrome"},
        {"Canon", canonCameraStyle, 2, "Standard"},
        {"Nikon", "MakerNotes:PictureControlName", "VIVID", "Vivid"},
        {"Nikon", "MakerNotes:PictureControlBase", "Flat", "Flat"},
        {"Nikon", "MakerNotes:PictureControlName", "Flat 2", "Standard"},
        {"Sony", sonyStyle, "BW", "Monochrome"},
        {"Sony", "MakerNotes:ColorMode", 5, "BW"},
        {"Olympus", pictureMode, "256 2", "Monotone"},
        {"Olympus", pictureMode, " 1", "Standard"},
        {"OM Digital Solutions", pictureMode, "12 2", "Monochrome Profile 1"},
        {"Panasonic", "MakerNotes:PhotoStyle", 8, "Cinelike D"},
    };
    QStringList looks;
    // Each camera gets the looks of all cases, so a wrong choice finds a file and shows up by
    // name.
    for (const auto& each : cases)
        looks << each.look;
    for (const auto& [maker, tag, value, look] : cases)
        EXPECT_EQ(lookAmong(looks, maker, {{tag, value}}), look) << qPrintable(maker + ' ' + tag);
}

TEST(DcpFinder, FallsBackOnXmpAndThenOnTheStandardLook)
{
    // Landscape, the look for style 131, is left out on purpose. That case then ends at Standard
    // although XMP names a look that exists: once a maker's tag is understood, XMP is not used.
    const QStringList canon = {"Standard", "Portrait", "Neutral", "My Own Look", "A/B"};
    const struct {
        QStringList looks;
        QString maker;
        QVariantMap tags;
        QString found;
    } cases[] = {
        {canon, "Canon", {}, "Standard"},
        {canon, "Canon", {{xmp, "My_Own_Look"}}, "My Own Look"},
        {canon, "Canon", {{xmp, "portrait"}}, "Standard"},
        {canon, "Canon", {{canonStyle, 130}, {xmp, "Neutral"}}, "Portrait"},
        {canon, "Canon", {{canonStyle, 131}, {xmp, "Neutral"}}, "Standard"},
        {canon, "Canon", {{canonStyle, 7}, {canonCameraStyle, 130}, {xmp, "Neutral"}}, "Neutral"},
        {canon, "Canon", {{xmp, "A/B"}}, "A/B"},
        {canon, "Canon", {{xmp, "A/../../../../outside"}}, "Standard"},
        {{"ST"}, "Canon", {{canonStyle, 129}}, ""},
        {{"ST"}, "Sony", {{sonyStyle, "Standard"}}, "ST"},
        {{"ST"}, "Sony", {{sonyStyle, "Vivid"}}, ""},
        {{"ST", "Standard"}, "Sony", {{sonyStyle, "Standard"}}, "Standard"},
    };
    for (int row = 0; const auto& [looks, maker, tags, found] : cases)
        EXPECT_EQ(lookAmong(looks, maker, tags), found) << "row " << row++;
}

TEST(DcpFinder, LetsNoCameraNameLeadOutOfItsFolder)
{
    const ResourceTree tree({{":/profiles/x Camera Standard.dcp.gz", "x"}});
    const LogCapture silence;
    // The name is used for the folder and again for the file. Each time its two steps up cancel
    // the folders before them, so the path ends at the file above, which exists but lies outside
    // the camera's folder.
    EXPECT_EQ(find("Canon", FakeMetadata("Canon /../../x")), "");
}

TEST(DcpFinder, AsksAndLogsStepByStep)
{
    const QString path = lookPath("Canon", "Canon Fixture", "Standard");
    const ResourceTree tree({{path, "x"}});
    const std::string lookingFor = "info: DCP Finder looking for tag name ";
    LogCapture log;

    // The style is no number and the XMP text is empty, so both are read, neither names a look,
    // and the standard one is found.
    const FakeMetadata odd("Canon Fixture", {{canonCameraStyle, "Two Words"}, {xmp, ""}});
    EXPECT_EQ(find("Canon", odd), path);
    // A value is read only after the tag was reported as present. The first tag is absent, so it
    // is asked for but not read.
    EXPECT_EQ(odd.calls(),
              (QStringList{"name", "has " + canonStyle, "has " + canonCameraStyle,
                           "value " + canonCameraStyle, "has " + xmp, "value " + xmp}));
    EXPECT_EQ(log.take(),
              (Lines{lookingFor + R"("MakerNotes:PictureStyle")",
                     lookingFor + R"("MakerNotes:CameraPictureStyle")",
                     R"(info: DCP Finder found tag value "two words")",
                     "info: Dcp Finder found camera profile: \"" + path.toStdString() + '"'}));

    const FakeMetadata unknown("Canon Unknown");
    EXPECT_EQ(DcpFinder(unknown).getDcpProfilePath(), "");
    EXPECT_EQ(log.take(), Lines{"info: No camera matching profile found"});

    // A name without a space cannot be split into maker and model. The finder stops there and asks
    // for no tag.
    const FakeMetadata oneWord("GR");
    EXPECT_EQ(find("Canon", oneWord), "");
    EXPECT_EQ(oneWord.calls(), QStringList{"name"});
    EXPECT_EQ(log.take(), Lines{R"(warning: Wrong camera model naming format "GR")"});
}

TEST(DcpFinderfactory, TakesTheFirstMakerInItsOwnOrderThatTheTextContains)
{
    // The order within the text does not matter: Canon wins over Sony and Olympus over Panasonic
    // although they are named second. "OM Digital" is only part of a known maker's name and
    // matches nothing.
    const std::pair<QString, QString> cases[] = {
        {"NIKON CORPORATION", "has MakerNotes:PictureControlName"},
        {"Sony, made by canon", "has " + canonStyle},
        {"Panasonic or OLYMPUS", "has " + pictureMode},
        {"OM Digital", ""},
        {"", ""},
    };
    const LogCapture silence;
    for (auto [maker, firstQuestion] : cases) {
        const FakeMetadata metadata("Some Camera");
        if (const std::shared_ptr<DcpFinder> finder = DcpFinderfactory::get(maker, metadata))
            finder->getDcpProfilePath();
        // Call 0 is the question for the name, so call 1 tells which maker's tags come first.
        // value() gives an empty string if there was no such call.
        EXPECT_EQ(metadata.calls().value(1), firstQuestion);
    }
}
