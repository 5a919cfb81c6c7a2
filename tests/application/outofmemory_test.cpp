// A program of its own, since it replaces malloc().

#include <lumarel/application/lumarel.h>

#include <support/builders.h>
#include <support/failingallocation.h>
#include <support/images.h>
#include <support/logcapture.h>
#include <support/printers.h>
#include <support/reference.h>
#include <support/temporaryfile.h>

#include <gtest/gtest.h>

#include <iostream>

namespace {

/// Whether `work` ran to its end, rather than into an exception that says memory has run out.
template <typename Work>
bool completes(const Work& work)
{
    // Other exceptions pass through and fail the test. The SDK reports exhausted memory with an
    // exception type of its own, hence the second handler.
    try {
        work();
        return true;
    } catch (const std::bad_alloc&) {
#ifdef LUMAREL_HOST_DNG_SDK
    } catch (const dng_exception&) {
#endif
    }
    return false;
}

/// Its cells are a large allocation, wherever they are copied to.
Table largeTable(float maxShift)
{
    return Table::varied(90, 16, 4, maxShift);
}

} // namespace

TEST(OutOfMemory, AtAnyStepOfLoadAndApplyLeavesTheNextOnesSound)
{
    const LogCapture silence;
    Container camera = Container::complete();
    // Each of the six tables gets a different largest shift, so a mix-up would show in the
    // description of the record.
    camera.lookTable = largeTable(1).lookTableChunk();
    camera.hueSatMap = largeTable(2).hueSatMapChunk(2) + encode(largeTable(3).floats);
    Dcp look = Dcp::complete();
    look.addTable(DcpTag::HueSatMapDims, DcpTag::HueSatMap1, largeTable(4))
        .add(DcpTag::HueSatMap2, Dcp::Type::Float, largeTable(5).floats)
        .addLookTable(largeTable(20));
    const QString cameraPath = camera.file();
    const QByteArray lookBytes = gzip(look.bytes());

    const std::string expectedRecord = describe(look.reader().parse(camera.record()));
    cv::Mat expectedImage = awkwardImage(20, 30);
    // The look's own table, with shifts up to 20, takes the place of the container's.
    reference::apply(expectedImage, largeTable(20), 0);

    int tried = 0;
    // Each round lets one more allocation succeed before one fails. The loop ends with the first
    // round that gets through without a failure, so afterwards the counter equals the number of
    // failed allocations.
    for (;; ++tried) {
        SCOPED_TRACE(tried);
        // A new path for each round, since the cache would answer for a known look without parsing
        // it again.
        const QString lookPath = temporaryFile(lookBytes);
        Lumarel profile;
        cv::Mat image = awkwardImage(20, 30);
        bool isDeveloped = false;
        const auto develop = [&] {
            isDeveloped = profile.load(lookPath, cameraPath) && profile.apply(image, nullptr);
        };
        {
            const FailingAllocation allocation(tried);
            // The result is not needed: a failure may come out as an exception or as a false from
            // load(), and isDeveloped stays false either way.
            completes(develop);
            if (!allocation.hasFailed())
                break;
        }
        ASSERT_FALSE(isDeveloped);

        // The same image again: had it been touched, it would now be developed twice.
        develop();
        ASSERT_TRUE(isDeveloped);
        EXPECT_EQ(differences(image, expectedImage), 0);
        EXPECT_TRUE(describe(profile.data()) == expectedRecord);
        EXPECT_TRUE(profile.data().hasHueSatMapData1() && profile.data().hasHueSatMapData2());
    }
    std::cout << tried << " allocations were failed in turn\n";
    EXPECT_GE(tried, 6 * 2) << "each of the six tables keeps its cells twice";
}

TEST(OutOfMemory, WhileACopyIsWrittenLeavesItAsItWas)
{
    // Stays alive so that the data has two owners. Writing to the copy must then allocate first,
    // and it is this allocation that fails.
    const ToneCurve curve;
    ToneCurve curveCopy = curve;
    {
        const FailingAllocation allocation(0);
        EXPECT_FALSE(completes([&] { curveCopy.setCurve(nullptr, 0); }));
    }
    // Had the failed call dropped or cleared the data, the curve would be empty now.
    EXPECT_FALSE(curveCopy.isEmpty());

#ifndef LUMAREL_HOST_DNG_SDK // whose map loses its entries then
    const HSVData table = largeTable(20).toHsvData();
    dng_hue_sat_map mapCopy = table.dngHueSatMap();
    {
        const FailingAllocation allocation(0);
        EXPECT_FALSE(completes([&] { mapCopy.SetDelta(0, 1, 0, {90, 1, 1}); }));
    }
    dng_hue_sat_map::HSBModify entry{};
    mapCopy.GetDelta(0, 1, 0, entry);
    // Saturation runs fastest in the table, so hue 0, saturation 1, value 0 is cell 1. It must
    // still have its old shift and not 90.
    EXPECT_EQ(entry.fHueShift, table.cells().at(1).x());
#endif
}
