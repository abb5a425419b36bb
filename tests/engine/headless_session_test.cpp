// The session helper: a settings file of its own that goes with it, the seed, the trace.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/headless/HeadlessSession.h"

namespace {

namespace fs = std::filesystem;

TEST(HeadlessSession, AFreshSettingsFileIsItsOwnAndGoesWithIt) {
    std::string first, second;
    {
        engine::HeadlessSession a(engine::SessionSetup{});
        engine::HeadlessSession b(engine::SessionSetup{});
        first = a.settingsFile();
        second = b.settingsFile();
        EXPECT_NE(first, second) << "two sessions at once never share a file";
        a.stage().settings().setInt("NUMSCEBE", 3);
        a.stage().settings().flush();
        EXPECT_TRUE(fs::exists(first));
        EXPECT_EQ(b.stage().settings().getInt("NUMSCEBE", -1), -1);
    }
    EXPECT_FALSE(fs::exists(first));
    EXPECT_FALSE(fs::exists(second));

    // A named file is the caller's: read as it is and left behind.
    const fs::path named = fs::temp_directory_path() / ("tovalune-named-session-" + std::to_string(::getpid()) + ".txt");
    fs::remove(named);
    {
        engine::HeadlessSession s(engine::SessionSetup().withSettingsFile(named.string()));
        s.stage().settings().setInt("idao", 4);
        s.stage().settings().flush();
    }
    {
        engine::HeadlessSession again(engine::SessionSetup().withSettingsFile(named.string()));
        EXPECT_EQ(again.stage().settings().getInt("idao", 0), 4);
    }
    EXPECT_TRUE(fs::exists(named));
    fs::remove(named);
}

TEST(HeadlessSession, SeedsTheStageAndKeepsItsOwnTraceFromZero) {
    engine::HeadlessSession s(engine::SessionSetup().withSeed(42).keepingTrace());
    engine::Random expected(42);
    EXPECT_EQ(s.stage().random().next(), expected.next());
    s.stage().context().log.trace("echo one");
    EXPECT_EQ(s.trace(), std::vector<std::string>{"0.000 echo one"});
    {
        // A session made while another runs has a trace of its own; the other's comes back after.
        engine::HeadlessSession inner(engine::SessionSetup().keepingTrace());
        inner.stage().context().log.trace("echo two");
        EXPECT_EQ(inner.trace(), std::vector<std::string>{"0.000 echo two"});
    }
    s.stage().context().log.trace("echo three");
    EXPECT_EQ(s.trace(), (std::vector<std::string>{"0.000 echo one", "0.000 echo three"}));
}

}  // namespace
