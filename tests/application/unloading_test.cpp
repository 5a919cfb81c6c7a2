// A program of its own, since it must not link the library.

#include <support/logcapture.h>

#include <QFile>

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

bool isInMemory(const char* library)
{
    // RTLD_NOLOAD gives a handle only if the library is already loaded, but that handle counts as
    // a use. It has to be closed again, or the question itself would keep the library in memory.
    void* const handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    return handle != nullptr && dlclose(handle) == 0;
}

std::pair<bool, bool> treesExist()
{
    return {QFile::exists(":/profiles"), QFile::exists(":/RLumarel/qmldir")};
}

} // namespace

TEST(Unloading, RemovesBothTreesAndEmptiesTheCache)
{
    LogCapture log;
    // The second round shows that nothing outlives the unloading: the trees are gone, and the
    // first load logs again because the cache starts empty.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(treesExist(), std::pair(false, false));
        void* const plugin = dlopen(PLUGIN, RTLD_NOW);
        ASSERT_NE(plugin, nullptr) << dlerror();
        EXPECT_TRUE(isInMemory(LIBRARY));
        EXPECT_EQ(treesExist(), std::pair(true, true));
        EXPECT_EQ(log.take(), Lines());

        // A load that is served from the cache logs nothing.
        const auto load = reinterpret_cast<void (*)()>(dlsym(plugin, "findAndLoad"));
        load();
        EXPECT_NE(log.take(), Lines());
        load();
        EXPECT_EQ(log.take(), Lines());

        dlclose(plugin);
        EXPECT_FALSE(isInMemory(LIBRARY));
        EXPECT_EQ(log.take(), Lines());
    }
    EXPECT_EQ(treesExist(), std::pair(false, false));
}
