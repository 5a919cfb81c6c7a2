/*
 * Tests how a Lumarel loads its record from a container and a look, and how records are cached
 * between objects. A load first asks a cache that the whole process shares, so most tests make new
 * files and read from the log whether a file was parsed or the cache answered. The others cover
 * setters on a loaded object and the paths that are built from a camera's name.
 */
#include <lumarel/application/lumarel.h>

#include <support/builders.h>
#include <support/fakemetadata.h>
#include <support/logcapture.h>
#include <support/printers.h>
#include <support/resourcetree.h>

#include <gtest/gtest.h>

namespace {

const std::string noLook = R"(warning: Could not open DCP file for reading: "")";
const std::string lookFailed = "debug: DCP Reader Success Status false";

/// A load that is served from the cache logs nothing, and every other does.
bool isCached(const QString& dcpPath)
{
    LogCapture log;
    // Asking changes the answer: this load itself puts the record into the cache, or makes it the
    // most recently used one.
    Lumarel().load(dcpPath, {});
    return log.take().empty();
}

} // namespace

TEST(Lumarel, LaysTheLookOverTheContainer)
{
    LogCapture log;
    const LumarelData expected = Dcp::complete().reader().parse(Container::complete().record());
    Lumarel profile;
    EXPECT_FALSE(profile.isValid());
    EXPECT_TRUE(profile.load(Dcp::complete().file(), Container::complete().file()));
    EXPECT_EQ(describe(profile.data()), describe(expected));

    log.take();
    profile.load(Dcp().file(), Container().file());
    EXPECT_EQ(log.take(), (Lines{"debug: Size is 11", "debug: DCP Reader Success Status true"}));
}

TEST(Lumarel, FindsARecordAgainByItsLookAlone)
{
    LogCapture log;
    for (const QString& container : {Container::complete().file(), QString("missing")}) {
        // Each call of file() gives a new path. With the same path, the second round would get the
        // record that the first one cached.
        const QString look = Dcp::complete().file();
        Lumarel first;
        Lumarel second;
        EXPECT_EQ(first.load(look, container), container != "missing");

        log.take();
        // The container differs from the first load's but is not looked at. A record that failed
        // to load is served from the cache as well, and stays invalid.
        EXPECT_EQ(second.load(look, Container().file()), first.isValid());
        EXPECT_EQ(log.take(), Lines());
        EXPECT_EQ(describe(second.data()), describe(first.data()));
    }
}

TEST(Lumarel, CachesARecordWithoutALookUnderItsContainer)
{
    const QString container = Container::complete().file();
    {
        LogCapture log;
        // The second round logs the same lines as the first, so an empty look path does not find
        // the record again.
        for (int round = 0; round < 2; ++round) {
            EXPECT_TRUE(Lumarel().load({}, container));
            EXPECT_EQ(log.take(), (Lines{noLook, lookFailed}));
        }
    }
    // The record is stored under the container's path, which is why asking for that path as if it
    // were a look finds it.
    EXPECT_TRUE(isCached(container));
}

TEST(Lumarel, AFailedLoadDoesNotSpoilLaterOnes)
{
    const LogCapture log;
    Lumarel profile;
    EXPECT_TRUE(profile.load({}, Container().file()));
    EXPECT_FALSE(profile.load({}, {}));
    EXPECT_TRUE(profile.load({}, Container().file()));
}

TEST(Lumarel, DropsTheLeastRecentlyUsedOfAHundredRecords)
{
    QStringList looks;
    while (looks.size() < 101)
        looks << Dcp().file();
    // A hundred new looks push out whatever earlier tests have left in the cache.
    for (const QString& look : looks.first(100))
        ASSERT_FALSE(isCached(look));

    // This makes the first look the most recent and leaves looks[1] as the oldest, so loading
    // looks[100] drops that one.
    EXPECT_TRUE(isCached(looks[0]));
    EXPECT_FALSE(isCached(looks[100]));
    EXPECT_TRUE(isCached(looks[0]));
    EXPECT_TRUE(isCached(looks[2]));
    // Comes last, because asking for the dropped look loads it again and pushes out another.
    EXPECT_FALSE(isCached(looks[1]));
}

TEST(Lumarel, SettersChangeOneObjectUntilItsNextLoad)
{
    LogCapture log;
    const QString look = Dcp::complete().file();
    Lumarel profile;
    profile.load(look, Container::complete().file());
    // Taken before the setters run, so it also shows that they do not reach a copy.
    const Lumarel copy = profile;

    log.take();
    profile.setBaseLineExposure(0.1f);
    EXPECT_EQ(log.take(), Lines{"debug: Setting BLE to 0.1"});
    profile.loadNoiseProfile(100);
    profile.setColorMatrix1({{1, 1}});
    profile.setColorMatrix2({{2, 1}});
    profile.setForwardMatrix1({{3, 1}});
    profile.setForwardMatrix2({{4, 1}});
    profile.setCalibrationIlluminant1(5);
    profile.setCalibrationIlluminant2(60000);
    // A reference into the profile, which shows the setters' values here and the reloaded record
    // further down.
    const LumarelData& record = profile.data();
    EXPECT_EQ(fractions(record.colorMatrix1() + record.colorMatrix2() + record.forwardMatrix1() +
                        record.forwardMatrix2()),
              "1/1 2/1 3/1 4/1");
    EXPECT_EQ(record.calibrationIlluminant1(), 5);
    EXPECT_EQ(record.calibrationIlluminant2(), 60000);

    // The load brings back the record as it was cached, untouched by the setters. Exposure and
    // noise text are not part of it and survive.
    profile.load(look, {});
    EXPECT_EQ(describe(record), describe(copy.data()));
    // 0.1f widens to about 0.1000000015, which does not equal the double 0.1.
    EXPECT_EQ(profile.getBaseLineExposure(), double(0.1f));
    EXPECT_EQ(profile.getNoiseProfile(), "0.0003 5e-007");
}

TEST(Lumarel, ACameraNameThatSpellsALookDoesNotSpoilIt)
{
    const QString look = lookPath("Canon", "Canon Spelled", "Standard");
    const ResourceTree tree({{look, gzip(Dcp().bytes())}});
    const LogCapture silence;
    // With ":/profiles/" before it and ".gz" after it, this name spells the path of the look. The
    // look is then read as a container, which fails, and that failure must not be cached under the
    // look's path.
    const FakeMetadata metadata("Canon/Canon Spelled/Canon Spelled Camera Standard.dcp");
    EXPECT_FALSE(Lumarel(metadata).isValid());
    EXPECT_TRUE(Lumarel().load(look, Container().file()));
}

TEST(Lumarel, LoadsTheContainerThatMetadataNamesAndNoneOutsideTheDatabase)
{
    const QByteArray container = gzip(Container().bytes());
    const ResourceTree tree({{":/profiles/Fixture 100%1.gz", container},
                             {":/profiles/Fixture A/B...gz", container},
                             {":/outside.gz", container}});
    LogCapture log;
    // Both names must be used as spelt: %1 is also a place marker of QString::arg(), and dots at
    // the end of a name are no step to the parent folder.
    for (const char* name : {"Fixture 100%1", "Fixture A/B.."}) {
        EXPECT_TRUE(Lumarel(FakeMetadata(name)).isValid());
        EXPECT_EQ(log.take(), (Lines{noLook, lookFailed}));
    }
    // The first file does not exist. The other two paths lead to ":/outside.gz", which does exist
    // and holds a good container, so they fail only because they leave the folder.
    for (const std::string name : {"Fixture 0", "../outside", "Fixture A/../../outside"}) {
        EXPECT_FALSE(Lumarel(FakeMetadata(name.c_str())).isValid());
        EXPECT_EQ(
            log.take(),
            (Lines{"warning: Could not open camera profile: \":/profiles/" + name + ".gz\"", noLook,
                   lookFailed, "warning: Could not load camera profile: \"" + name + '"'}));
    }
}
