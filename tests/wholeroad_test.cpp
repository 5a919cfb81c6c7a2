/*
 * Follows one camera from its metadata to finished pixels. The finder turns the maker and metadata
 * into a look's path within the registered resources, the profile loads that look and the camera's
 * container, and the developed image must then match the plain reference arithmetic.
 */
#include <lumarel/application/lumarel.h>
#include <lumarel/finder/dcpfinderfactory.h>

#include <support/fakemetadata.h>
#include <support/images.h>
#include <support/logcapture.h>
#include <support/printers.h>
#include <support/reference.h>
#include <support/resourcetree.h>

#include <gtest/gtest.h>

TEST(WholeRoad, LeadsFromMetadataToDevelopedPixels)
{
    const Table vivid = Table::varied(36, 8, 16);
    // Standard is there as the wrong choice: only Vivid, which the metadata names, holds the table
    // used for the expected pixels.
    const ResourceTree database({
        {":/profiles/Nikon Road.gz", gzip(Container::complete().bytes())},
        {lookPath("Nikon", "Nikon Road", "Standard"), gzip(Dcp::complete().bytes())},
        {lookPath("Nikon", "Nikon Road", "Vivid"), gzip(Dcp().addLookTable(vivid).bytes())},
    });
    const FakeMetadata metadata("Nikon Road", {{"MakerNotes:PictureControlName", "Vivid"}});
    const LogCapture silence;

    QString maker = "NIKON CORPORATION";
    const QString look = DcpFinderfactory::get(maker, metadata)->getDcpProfilePath();
    Lumarel profile;
    ASSERT_TRUE(profile.load(look, ":/profiles/" + metadata.cameraName() + ".gz"));
    profile.loadBaseLineExposure(1250, 0.125);
    profile.loadNoiseProfile(1250);
    cv::Mat image = awkwardImage(40, 60);
    ASSERT_TRUE(profile.apply(image, nullptr));

    // Built afresh because copying a cv::Mat shares its pixels, and both sides develop in place.
    cv::Mat expected = awkwardImage(40, 60);
    reference::apply(expected, vivid, -0.5 + 0.125);
    EXPECT_EQ(differences(image, expected), 0);
    EXPECT_EQ(profile.getNoiseProfile(), "1 2 3 4 5 6");
}
