// Measures apply() and load() against their yardsticks in one run, and prints the ratios.

#include "heapwatch.h"

#include <lumarel/application/lumarel.h>

#include <support/reference.h>
#include <support/temporaryfile.h>

#include <QLoggingCategory>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>

#define ZLIB_CONST
#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <map>

namespace {

// The reference and the loaded profiles share this value, so that plain and apply do the same
// work.
constexpr float exposure = 0.35f;
constexpr int manyThreads = 8;

/// Slowly changing colour under noise, like a photograph.
cv::Mat photograph()
{
    cv::Mat_<cv::Vec3w> image(4000, 6000);
    // A default RNG starts from a fixed seed, so each run of the program develops the same image.
    cv::RNG random;
    for (int y = 0; y < image.rows; ++y) {
        for (int x = 0; x < image.cols; ++x) {
            for (int c = 0; c < 3; ++c) {
                const double wave = std::sin(x * 0.0007 * (c + 1) + y * 0.0005 * (3 - c) + 2 * c);
                // The value stays from 28000 - 24000 - 1000 = 3000 to just under 53000, so the
                // cast to 16 bits cannot wrap.
                image(y, x)[c] = quint16(28000 + 24000 * wave + random.uniform(-1000, 1000));
            }
        }
    }
    return image;
}

// The inputs that the benchmarks share. Members are initialised in the order of their declaration:
// lookFile is made from lookBytes, and that from look, so they must stay in this order.
struct Scene {
    cv::Mat image = photograph();
    Table look = Table::varied(90, 16, 16);
    QByteArray lookBytes = Dcp::complete().addLookTable(look).bytes();
    QByteArray lookFile = gzip(lookBytes);
    QString containerPath = Container{.json = Container::complete().json}.file();
};

const Scene& scene()
{
    // Built by the first call. Each benchmark makes one before its timed loop, so the building is
    // not measured.
    static const Scene instance;
    return instance;
}

Lumarel loaded(const QString& lookPath)
{
    Lumarel profile;
    // load() also succeeds on the container alone when the look cannot be read, so its result is
    // not enough: the look table must be there too.
    if (!profile.load(lookPath, scene().containerPath) || !profile.data().hasLookUpTableData())
        qFatal("The look did not load");
    profile.setBaseLineExposure(exposure);
    return profile;
}

template <typename Develop>
void developFreshCopies(benchmark::State& state, Develop develop)
{
    cv::Mat image = scene().image.clone();
    for ([[maybe_unused]] auto iteration : state) {
        develop(image);
        // Developing works in place. Without a fresh copy the next iteration would develop its own
        // output, and the copying must not count as developing.
        state.PauseTiming();
        scene().image.copyTo(image);
        state.ResumeTiming();
    }
}

void plain(benchmark::State& state)
{
    developFreshCopies(state,
                       [](cv::Mat& image) { reference::apply(image, scene().look, exposure); });
}

void apply(benchmark::State& state, int threads, bool wide)
{
    cv::setNumThreads(threads);
    // With false, checkHardwareSupport() denies AVX2 and ParallelLUT takes its path of four lanes.
    // Both settings hold for the whole process, so each run sets them again.
    cv::setUseOptimized(wide);
    const Lumarel profile = loaded(temporaryFile(scene().lookFile));
    developFreshCopies(state, [&](cv::Mat& image) { profile.apply(image, nullptr); });
}

void inflateOnly(benchmark::State& state)
{
    const QByteArray& input = scene().lookFile;
    // Has the exact size of the unpacked look, so that a single inflate() call with Z_FINISH can
    // reach the end of the stream.
    std::vector<Bytef> output(std::size_t(scene().lookBytes.size()));
    for ([[maybe_unused]] auto iteration : state) {
        z_stream stream{};
        stream.next_in = reinterpret_cast<const Bytef*>(input.constData());
        stream.avail_in = uInt(input.size());
        stream.next_out = output.data();
        stream.avail_out = uInt(output.size());
        // Adding 32 to the window bits makes zlib recognise a gzip or a zlib header by itself.
        inflateInit2(&stream, MAX_WBITS + 32);
        if (inflate(&stream, Z_FINISH) != Z_STREAM_END)
            qFatal("The look did not inflate");
        inflateEnd(&stream);
    }
}

/// Takes turns among `lookCount` paths. With more than the cache holds, every load is a first one.
void load(benchmark::State& state, int lookCount)
{
    QStringList paths;
    while (paths.size() < lookCount)
        paths << temporaryFile(scene().lookFile);

    // This load caches the last path. With one path, the loop therefore finds its record each
    // time. With 101 paths, numbers 0 to 98 fill the cache up to its 100 records, 99 pushes out
    // 100, and so each path is gone again when its turn comes.
    Lumarel profile = loaded(paths.last());
    qsizetype next = 0;
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(profile.load(paths[next++ % lookCount], scene().containerPath));
}

/// Keeps the best time of each benchmark: other work on the machine only ever adds to it.
class BestTimes : public benchmark::ConsoleReporter
{
public:
    BestTimes() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Aggregates over repetitions, such as the mean, are not times of a run and would
            // distort the minimum.
            if (run.run_type != Run::RT_Iteration)
                continue;
            const double time = run.GetAdjustedRealTime();
            // Inserts the time only if the name is new, and otherwise yields the stored one for
            // the comparison below. The function name lacks suffixes such as "/real_time", so
            // printRatio() can look it up as registered.
            double& best = m_times.try_emplace(run.run_name.function_name, time).first->second;
            best = std::min(best, time);
        }
    }

    // Prints nothing if either benchmark did not run, for example because a filter on the command
    // line left it out. The unit cancels out, as all are registered with the same one.
    void printRatio(const char* label, const char* slower, const char* faster) const
    {
        if (m_times.contains(slower) && m_times.contains(faster))
            std::printf("%-58s %8.1f\n", label, m_times.at(slower) / m_times.at(faster));
    }

private:
    std::map<std::string, double> m_times;
};

double kibibytesOfApply()
{
    cv::setNumThreads(manyThreads);
    const Lumarel profile = loaded(temporaryFile(scene().lookFile));
    // Cloned before the watch begins, so that the image does not count towards the growth.
    cv::Mat image = scene().image.clone();
    return double(peakHeapGrowth([&] { profile.apply(image, nullptr); })) / 1024;
}

} // namespace

int main(int argc, char** argv)
{
    // Takes the flags it knows out of argv, so whatever is left for the next check is unknown.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // load() and apply() log with qDebug() on each call, which would be timed along with them and
    // flood the table.
    QLoggingCategory::setFilterRules("default.debug=false");

    for (auto* registered : {
             benchmark::RegisterBenchmark("plain", plain),
             benchmark::RegisterBenchmark("apply/baseline", apply, 1, false),
             benchmark::RegisterBenchmark("apply/one", apply, 1, true),
             benchmark::RegisterBenchmark("apply/many", apply, manyThreads, true),
             benchmark::RegisterBenchmark("inflate", inflateOnly),
             benchmark::RegisterBenchmark("load/first", load, 101),
             benchmark::RegisterBenchmark("load/cached", load, 1),
         })
        registered->UseRealTime()->Unit(benchmark::kMicrosecond);

    BestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);

    std::printf("\n");
    times.printRatio("apply on one thread, times as fast as plain", "plain", "apply/one");
    times.printRatio("  the same without wide instructions", "plain", "apply/baseline");
    // The label spells out the number of threads, so it must change together with manyThreads.
    times.printRatio("apply on 8 threads, times as fast as on one", "apply/one", "apply/many");
    std::printf("%-58s %8.1f\n", "heap that apply takes beyond the image, KiB", kibibytesOfApply());
    times.printRatio("first load, times as long as bare inflation", "load/first", "inflate");
    times.printRatio("cached load, times as fast as a first one", "load/first", "load/cached");
}
