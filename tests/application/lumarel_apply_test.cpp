/*
 * Tests how a Lumarel develops 16-bit images. The Pixels tests run equal copies of an image
 * through apply() and through a reference implementation and expect no difference, while look,
 * exposure, width, thread count and float values vary. The Apply tests pin what that comparison
 * leaves open: values worked out by hand, images that are refused or passed over, the log, and
 * cancelling. OpenCV's optimisation switch and thread count belong to the whole process, so the
 * fixture sets the switch before a test and resets both afterwards.
 */
#include <lumarel/application/lumarel.h>

#include <support/images.h>
#include <support/logcapture.h>
#include <support/reference.h>

#include <QRegularExpression>

#include <gtest/gtest.h>
#include <opencv2/core.hpp>

#include <cmath>

namespace {

// The exposure goes in as the offset of loadBaseLineExposure(), and this container adds nothing to
// it at ISO 100: with 0.35, apply() logs 0.35. A table without floats, such as a default one,
// gives an empty chunk and so no look.
Lumarel profileWith(const Table& look, double exposure)
{
    Lumarel profile =
        Container{.lookTable = look.floats.empty() ? QByteArray() : look.lookTableChunk()}
            .profile();
    profile.loadBaseLineExposure(100, exposure);
    return profile;
}

/// Runs each test with the wide instructions and without them.
class Pixels : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        // The switch comes first, because checkHardwareSupport() answers from the feature set that
        // the switch selects.
        cv::setUseOptimized(GetParam());
        if (GetParam() && !cv::checkHardwareSupport(CV_CPU_AVX2))
            GTEST_SKIP() << "This processor has no wide instructions";
    }

    void TearDown() override
    {
        // TearDown() runs even after a skip in SetUp(), so later tests find the optimisations on.
        // A count of -1 gives OpenCV its default number of threads back.
        cv::setUseOptimized(true);
        cv::setNumThreads(-1);
    }

    /// Develops a region of `image`, and counts where the whole differs from the reference's.
    static int errorsIn(const cv::Mat& image, const Table& look, double exposure,
                        cv::Rect region = {})
    {
        if (region.empty())
            region = {0, 0, image.cols, image.rows};
        // The regions below are views into these two clones. Comparing the whole clones therefore
        // also catches a pixel that was written outside the region.
        const cv::Mat ours = image.clone();
        const cv::Mat expected = image.clone();
        cv::Mat ourRegion = ours(region);
        cv::Mat expectedRegion = expected(region);
        EXPECT_TRUE(profileWith(look, exposure).apply(ourRegion, nullptr));
        reference::apply(expectedRegion, look, exposure);
        return differences(ours, expected);
    }

private:
    // As a member, it captures the log from before SetUp() until after TearDown().
    LogCapture m_silence;
};

INSTANTIATE_TEST_SUITE_P(, Pixels, testing::Bool(),
                         [](const auto& info) { return info.param ? "Wide" : "Baseline"; });

} // namespace

TEST_P(Pixels, EqualTheReferenceForEveryKindOfLookAndExposure)
{
    // No look, a tiny one, one with a single value plane, one with sixteen, and one whose hue
    // shifts may reach 1000 degrees, which is several full turns.
    const Table looks[] = {{},
                           Table::varied(1, 2, 1),
                           Table::varied(90, 30, 1),
                           Table::varied(90, 16, 16),
                           Table::varied(7, 3, 2, 1000)};
    for (const int channels : {3, 4}) {
        const cv::Mat image = awkwardImage(100, 301, channels);
        for (const Table& look : looks) {
            for (const double exposure : {0.0, 0.35, -1.7}) {
                EXPECT_EQ(errorsIn(image, look, exposure), 0)
                    << channels << " channels, " << look.hues << " hues, " << exposure << " EV";
            }
        }
    }
}

TEST_P(Pixels, EqualTheReferenceForEvery16BitValue)
{
    cv::Mat_<cv::Vec3w> image(2, 65536);
    for (int value = 0; value < image.cols; ++value) {
        image(0, value) = cv::Vec3w::all(ushort(value));
        // The casts wrap at 65536, so the channels differ widely: 30000 gives 30000, 24464 and
        // 35535. The row above holds each grey.
        image(1, value) = {ushort(value), ushort(value * 3), ushort(~value)};
    }
    EXPECT_EQ(errorsIn(image, {}, 0), 0);
    EXPECT_EQ(errorsIn(image, {}, 1), 0);
    EXPECT_EQ(errorsIn(image, Table::varied(36, 8, 16), -0.35), 0);
}

TEST_P(Pixels, EqualTheReferenceInRegionsOfAnyWidthAndStayInsideThem)
{
    for (const int channels : {3, 4}) {
        const cv::Mat image = awkwardImage(5, 280, channels);
        // Tries each width from 1 to 18, then every seventh, but goes one by one from 123 to 128
        // and from 254 to 256. The widest, 270, covers columns 3 to 272 of 280, so there are
        // untouched pixels on all four sides to compare.
        for (int width = 1; width < 275; width += width < 18 || width % 128 > 119 ? 1 : 7)
            ASSERT_EQ(errorsIn(image, Table::varied(6, 3, 2), 0, {3, 1, width, 3}), 0) << width;
    }
}

TEST_P(Pixels, EqualTheReferenceOnAnyNumberOfThreads)
{
    // The 67 rows cannot be shared out evenly among 2, 3 or 8 threads.
    for (const int threads : {1, 2, 3, 8}) {
        cv::setNumThreads(threads);
        EXPECT_EQ(errorsIn(awkwardImage(67, 75), Table::varied(6, 3, 2), 0.35), 0) << threads;
    }
}

TEST_P(Pixels, EqualTheReferenceForPoisonedTablesAndExposures)
{
    const cv::Mat image = awkwardImage(20, 75);
    // The last two are finite but close to the limit of a float, so that arithmetic on them can
    // overflow to infinity.
    for (const float poison : {NAN, INFINITY, -INFINITY, 3e38f, -3e38f}) {
        SCOPED_TRACE(poison);
        EXPECT_EQ(errorsIn(image, {}, poison), 0);
        // The tables are copied for each poison, so each starts with sound floats.
        for (Table look : {Table::varied(6, 3, 1), Table::varied(6, 3, 3)}) {
            EXPECT_EQ(errorsIn(image, look, poison), 0);
            // The poison of one step stays in place for the next. It gets denser until step 1 has
            // overwritten every float.
            for (const std::size_t step : {23u, 4u, 1u}) {
                for (std::size_t i = 0; i < look.floats.size(); i += step)
                    look.floats[i] = poison;
                EXPECT_EQ(errorsIn(image, look, 0), 0) << look.values << " planes, step " << step;
            }
        }
    }
}

TEST(Apply, GivesTheValuesWorkedOutByHand)
{
    const LogCapture log;
    // One stop up takes 0.5 to 0.68518, which the curve takes to 0.88885. White ends at 0.99993.
    cv::Mat_<cv::Vec3w> image(1, 1, {32768, 32768, 32768});
    profileWith({}, 1).apply(image, nullptr);
    EXPECT_NEAR(image(0, 0)[1], 0.88885 * 65535, 2);

    // A third of a turn takes red to green.
    image(0, 0) = {65535, 0, 0};
    // The uniform table shifts each hue by 120 degrees and leaves saturation and value alone. The
    // full channel then ends at 0.99993 * 65535, which is 65530.
    profileWith(Table::uniform(6, 2, 1, {120, 1, 1}), 0).apply(image, nullptr);
    EXPECT_EQ(image(0, 0), cv::Vec3w(0, 65530, 0));
}

TEST(Apply, LeavesOtherImagesAloneAndSaysWhy)
{
    LogCapture log;
    const Lumarel loaded = profileWith({}, 1);
    const Lumarel notLoaded;
    const std::string attempted = "warning: Attempted to apply camera profile to ";
    const struct {
        const Lumarel& profile;
        std::vector<int> sizes;
        int type;
        bool result;
        // The first two cases use a profile that is not loaded and still get the message about the
        // image, so the image's size and depth are checked before the profile. A single channel
        // counts as success although nothing is changed.
        std::string logged;
    } cases[] = {
        {notLoaded, {0, 0}, CV_8UC3, false, attempted + "empty mat"},
        {notLoaded, {2, 2}, CV_16SC3, false, attempted + "non-16U mat"},
        {notLoaded, {2, 2}, CV_16UC1, false, "debug: Profile not loaded, cannot apply"},
        {loaded,
         {2, 2},
         CV_16UC1,
         true,
         "debug: Image appears to be monochrome or single channel. Not applying BLE & LUT"},
        {loaded, {2, 2}, CV_16UC2, false, attempted + "mat with 2 dimensions and 2 channels"},
        {loaded, {2, 2}, CV_16UC(5), false, attempted + "mat with 2 dimensions and 5 channels"},
        {loaded, {2, 2, 2}, CV_16UC3, false, attempted + "mat with 3 dimensions and 3 channels"},
    };
    log.take();
    for (const auto& [profile, sizes, type, result, logged] : cases) {
        // The largest image here has eight pixels of six bytes and needs 48 of these 100.
        const QByteArray before(100, 'x');
        // The two arrays share their bytes until data() is called on this one, which detaches it.
        // The Mat then writes to the detached bytes without a copy of its own, so a changed pixel
        // would show in the comparison.
        QByteArray bytes = before;
        cv::Mat image(sizes, type, bytes.data());
        EXPECT_EQ(profile.apply(image, nullptr), result) << logged;
        EXPECT_EQ(bytes, before) << logged;
        EXPECT_EQ(log.take(), Lines{logged});
    }
}

TEST(Apply, ReturnsTrueAndLogsWhetherItWasCancelled)
{
    LogCapture log;
    const Lumarel profile = profileWith({}, 0.35);
    log.take();
    for (const bool isCancelled : {false, true}) {
        // The flag is set before the call, so a cancelled run has to leave each pixel as it was
        // and still return true.
        std::atomic<bool> cancel = isCancelled;
        cv::Mat image = awkwardImage(20, 20);
        EXPECT_TRUE(profile.apply(image, &cancel));
        EXPECT_EQ(differences(image, awkwardImage(20, 20)) == 0, isCancelled);

        const Lines lines = log.take();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], "debug: Applying BLE and LUT 0.35");
        // Digits and dots are removed because the measured time differs from run to run.
        EXPECT_EQ(QString(lines[1].c_str()).remove(QRegularExpression("[0-9.]")).toStdString(),
                  std::string(R"(debug: Total time to apply BLE and LUT: " ms" )") +
                      (isCancelled ? "true" : "false"));
    }
}
