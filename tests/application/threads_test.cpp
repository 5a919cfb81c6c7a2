// A program of its own, since under ThreadSanitizer it replaces OpenCV's threads for good.

#include <lumarel/application/lumarel.h>

#include <support/builders.h>
#include <support/images.h>
#include <support/logcapture.h>

#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/core/parallel/parallel_backend.hpp>

#include <thread>

namespace {

constexpr int threadCount = 8;

void onManyThreads(const std::function<void(int)>& work)
{
    std::jthread threads[threadCount];
    for (int i = 0; i < threadCount; ++i)
        threads[i] = std::jthread(work, i);
}

#if defined(__SANITIZE_THREAD__) || __has_feature(thread_sanitizer)
constexpr bool isThreadSanitized = true;
#else
constexpr bool isThreadSanitized = false;
#endif

/// Stands in for OpenCV's thread pool, whose synchronisation ThreadSanitizer cannot see. With plain
/// threads it sees all, and no report has to be suppressed.
class PlainThreads : public cv::parallel::ParallelForAPI
{
public:
    void parallel_for(int tasks, FN_parallel_for_body_cb_t body, void* data) override
    {
        onManyThreads([&](int thread) {
            body(tasks * thread / threadCount, tasks * (thread + 1) / threadCount, data);
        });
    }

    int getThreadNum() const override { return 0; }
    int getNumThreads() const override { return threadCount; }
    int setNumThreads(int /*count*/) override { return threadCount; }
    const char* getName() const override { return "plain threads"; }
};

class Threads : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (isThreadSanitized)
            cv::parallel::setParallelForBackend(std::make_shared<PlainThreads>());
    }

private:
    LogCapture m_silence;
};

cv::Mat developed(const Lumarel& profile, const cv::Mat& image)
{
    cv::Mat copy = image.clone();
    EXPECT_TRUE(profile.apply(copy, nullptr));
    return copy;
}

void expectWholeRowsAfterCancelling()
{
    const Lumarel profile = Container::complete().profile();
    const cv::Mat image = awkwardImage(400, 1000);
    const cv::Mat expected = developed(profile, image);

    // The delay closes in on the moment at which some rows are done and some are not.
    std::chrono::duration<double> delay = std::chrono::microseconds(100);
    int stoppedMidway = 0;
    for (int attempt = 0; attempt < 1000 && stoppedMidway < 5; ++attempt) {
        cv::Mat result = image.clone();
        std::atomic<bool> cancel = false;
        const std::jthread canceller([&cancel, delay] {
            std::this_thread::sleep_for(delay);
            cancel = true;
        });
        ASSERT_TRUE(profile.apply(result, &cancel));

        int done = 0;
        for (int y = 0; y < image.rows; ++y) {
            if (differences(result.row(y), expected.row(y)) == 0)
                ++done;
            else
                ASSERT_EQ(differences(result.row(y), image.row(y)), 0) << "row " << y;
        }
        stoppedMidway += done > 0 && done < image.rows;
        delay *= done < image.rows / 2 ? 1.5 : 0.7;
    }
    EXPECT_GT(stoppedMidway, 0);
}

} // namespace

TEST_F(Threads, LoadCopyAndApplyMoreLooksThanTheCacheHolds)
{
    constexpr int lookCount = 120;
    const QString container = Container::complete().file();
    const cv::Mat image = awkwardImage(16, 21);
    QStringList looks;
    QList<Lumarel> shared(lookCount);
    QList<cv::Mat> expected;
    for (Lumarel& profile : shared) {
        looks << Dcp().addLookTable(Table::varied(6, 3, 2, float(looks.size()))).file();
        ASSERT_TRUE(profile.load(looks.last(), container));
        expected << developed(profile, image);
    }

    // Pairs of threads go through the looks in step, so that hits and evictions are mixed.
    onManyThreads([&](int thread) {
        Lumarel profile;
        for (int step = 0; step < lookCount; ++step) {
            const int look = (step + thread / 2 * 31) % lookCount;
            EXPECT_TRUE(profile.load(looks.at(look), container));
            Lumarel copy = step % 4 == 0 ? shared.at(look) : profile;
            copy.setColorMatrix1({});
            copy.loadNoiseProfile(100);
            EXPECT_EQ(differences(developed(copy, image), expected.at(look)), 0) << look;
        }
    });
}

TEST_F(Threads, CancellingLeavesEachRowDoneOrUntouched)
{
    expectWholeRowsAfterCancelling();

    // One thread is given all rows at once, so only a look at the flag between rows can stop it.
    cv::setNumThreads(1);
    expectWholeRowsAfterCancelling();
    cv::setNumThreads(-1);
}
