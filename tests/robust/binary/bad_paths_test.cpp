// The game binary given bad files and strange paths: a device, a pipe or a folder where a file
// should be, files far too big, damaged settings, script lines that ask too much, Windows line
// ends, binary bytes, an endless line on standard input. Each ends in one clear line and the
// defaults (the game plays on) or exit status 2, never in a hang or a runaway: every run stays
// within ten times the memory and the time of a normal run.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "GameRun.h"

namespace fs = std::filesystem;

namespace {

uint32_t crc32(const std::string& data) {
    uint32_t crc = 0xffffffffu;
    for (unsigned char ch : data) {
        crc ^= ch;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A settings file with a right count and checksum around `entries`.
std::string sealed(const std::vector<std::string>& entries) {
    std::string body = "tovalune-settings 1\n";
    for (auto& e : entries) body += e + "\n";
    char end[64];
    std::snprintf(end, sizeof end, "end %zu %08x\n", entries.size(), crc32(body));
    return body + end;
}

// Writes a line of `bytes` bytes without an end, as fast as the game takes it.
test::StdinFeeder endlessLine(size_t bytes) {
    return [bytes](int fd) {
        std::string chunk(1 << 16, 'x');
        for (size_t sent = 0; sent < bytes;) {
            ssize_t n = ::write(fd, chunk.data(), std::min(chunk.size(), bytes - sent));
            if (n <= 0) return;
            sent += size_t(n);
        }
    };
}

test::StdinFeeder text(std::string s) {
    return [s](int fd) { (void)!::write(fd, s.data(), s.size()); };
}

struct BadPaths : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("tovalune-badpaths-" + std::to_string(::getpid()));
    std::string file(const std::string& name) const { return (dir / name).string(); }
    void put(const std::string& name, const std::string& bytes) { std::ofstream(dir / name, std::ios::binary) << bytes; }

    BadPaths() {
        fs::remove_all(dir);
        fs::create_directories(dir / "folder");
        ::mkfifo(file("fifo").c_str(), 0644);
        put("good.script", "wait 1\nquit\n");
    }
    ~BadPaths() override { fs::remove_all(dir); }

    // The game headless on its default renderer, its trace on standard output.
    test::RunResult game(std::vector<std::string> extra, const test::StdinFeeder& feed = {}) const {
        std::vector<std::string> args = {TOVALUNE_BINARY, "--headless", "--assets", TOVALUNE_ASSETS,
                                         "--seed",        "1",          "--trace",  "-"};
        bool settingsGiven = false;
        for (auto& a : extra) settingsGiven = settingsGiven || a == "--settings";
        if (!settingsGiven) extra.insert(extra.end(), {"--settings", file("settings.txt")});
        args.insert(args.end(), extra.begin(), extra.end());
        return test::runGame(args, {}, feed);
    }
};

struct Row {
    const char* what;
    std::vector<std::string> args;
    test::StdinFeeder feed;
    int status;
    std::string line;  // the one line on standard error that says what was wrong
};

TEST_F(BadPaths, EachEndsInOneClearLineAndABoundedRun) {
    put("big.txt", sealed({"int NUMSCEBE 3"}));
    fs::resize_file(dir / "big.txt", 100u << 20);
    put("twice.txt", sealed({"int NUMSCEBE 3", "int NUMSCEBE 4"}));
    put("junk.txt", sealed({"int NUMSCEBE 3"}) + "int NUMSCEBE 4\n");
    put("big.script", std::string(5u << 20, '#'));
    put("long-wait.script", "echo never\nwait 1e18\n");
    put("huge-wait.script", "wait 1e9\n");
    put("drag.script", "drag 100 100 200 200 1e30\n");
    put("binary.script", "wait 0.1\n\x01\xff\x1b[2Jzap 1 2\n");
    const std::string settings = "settings file \"", script = "tovalune: script \"";
    const Row rows[] = {
        {"settings: a device",
         {"--settings", "/dev/zero", "--script", file("good.script")},
         {},
         0,
         settings + "/dev/zero\" is not a regular file; using defaults, kept in memory only"},
        {"settings: a pipe",
         {"--settings", file("fifo"), "--script", file("good.script")},
         {},
         0,
         settings + file("fifo") + "\" is not a regular file; using defaults, kept in memory only"},
        {"settings: a folder",
         {"--settings", file("folder"), "--script", file("good.script")},
         {},
         0,
         settings + file("folder") + "\" is not a regular file; using defaults, kept in memory only"},
        {"settings: 100 MB",
         {"--settings", file("big.txt"), "--script", file("good.script")},
         {},
         0,
         settings + file("big.txt") + "\" is larger than 64 KB; using defaults"},
        {"settings: a key twice",
         {"--settings", file("twice.txt"), "--script", file("good.script")},
         {},
         0,
         settings + file("twice.txt") + "\" is damaged (\"NUMSCEBE\" twice); using defaults"},
        {"settings: more after the end",
         {"--settings", file("junk.txt"), "--script", file("good.script")},
         {},
         0,
         settings + file("junk.txt") + "\" is damaged; using defaults"},
        {"script: a device", {"--script", "/dev/zero"}, {}, 2, script + "/dev/zero\" is not a regular file"},
        {"script: a pipe", {"--script", file("fifo")}, {}, 2, script + file("fifo") + "\" is not a regular file"},
        {"script: a folder", {"--script", file("folder")}, {}, 2, script + file("folder") + "\" is not a regular file"},
        {"script: 5 MB", {"--script", file("big.script")}, {}, 2, script + file("big.script") + "\" is larger than 4 MB"},
        {"script: a wait of 1e18 s",
         {"--script", file("long-wait.script")},
         {},
         2,
         "tovalune: script line 2: wait takes at most 600 seconds"},
        {"script: a wait of 1e9 s",
         {"--script", file("huge-wait.script")},
         {},
         2,
         "tovalune: script line 1: wait takes at most 600 seconds"},
        {"script: a drag of 1e30 s",
         {"--script", file("drag.script")},
         {},
         2,
         "tovalune: script line 1: drag takes at most 60 seconds"},
        {"script: binary bytes",
         {"--script", file("binary.script")},
         {},
         2,
         "tovalune: script line 2: unknown command \"\\x01\\xff\\x1b[2Jzap\""},
        {"stdin: binary bytes",
         {"--script", "-"},
         text("wait 0.1\n\x01\xff\x1b[2Jzap 1 2\n"),
         2,
         "tovalune: script line 2: unknown command \"\\x01\\xff\\x1b[2Jzap\""},
        {"stdin: a 256 MB line",
         {"--script", "-"},
         endlessLine(256u << 20),
         2,
         "tovalune: script line 1: longer than 4096 bytes"},
    };

    const test::RunResult normal = game({"--script", file("good.script")});
    ASSERT_EQ(normal.status, 0) << normal.err;
    EXPECT_TRUE(test::linesWith(normal.err, "warning").empty()) << normal.err;
    const long memoryBound = 10 * normal.peakKb;
    const double timeBound = 10 * normal.seconds;

    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const test::RunResult r = game(row.args, row.feed);
        EXPECT_EQ(r.status, row.status) << r.err;
        // The one line, and nothing else that looks like a complaint.
        const auto said = test::linesWith(r.err, row.line);
        EXPECT_EQ(said.size(), 1u) << r.err;
        EXPECT_EQ(test::linesWith(r.err, "warning").size() + test::linesWith(r.err, "tovalune:").size(), 1u) << r.err;
        for (char c : r.err) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << "raw byte " << int(c) << " in " << r.err;
        // A run that played on got to the first scene.
        if (row.status == 0) {
            EXPECT_FALSE(test::linesWith(r.out, "scene PolicyScene").empty()) << r.out;
        }
        EXPECT_LE(r.peakKb, memoryBound) << "peak " << r.peakKb << " KB against a normal run's " << normal.peakKb;
        EXPECT_LE(r.seconds, timeBound) << r.seconds << " s against a normal run's " << normal.seconds;
    }

    // Nothing was written over what is not a file, and the damaged files are good ones again.
    struct stat st {};
    ASSERT_EQ(::stat("/dev/zero", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    for (const char* name : {"big.txt", "twice.txt", "junk.txt"}) {
        EXPECT_LT(fs::file_size(dir / name), 1024u) << name;
        const test::RunResult again = game({"--settings", file(name), "--script", file("good.script")});
        EXPECT_TRUE(test::linesWith(again.err, "warning").empty()) << name << ": " << again.err;
    }
}

// A script saved with Windows line ends runs as it would with plain ones, from a file and on
// standard input.
TEST_F(BadPaths, WindowsLineEndsRunAsPlainOnes) {
    put("crlf.script", "echo windows\r\nwait 0.5\r\nkey back\r\nquit\r\n");
    for (const auto& r : {game({"--script", file("crlf.script")}),
                          game({"--script", "-"}, text("echo windows\r\nwait 0.5\r\nkey back\r\nquit\r\n"))}) {
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(test::linesWith(r.out, "0.000 echo windows").size(), 1u) << r.out;
        EXPECT_EQ(test::linesWith(r.out, "\r").size(), 0u);
    }
}

// A broken OK button on the notice for parents: missing, a pipe, a header that claims 4096 x
// 4096 pixels, a file cut short. Each is one warning; its placeholder has the button's own size
// (from the sizes shipped with the pictures), so a tap on the button's middle still goes on.
TEST_F(BadPaths, BrokenPicturesKeepTheirSizeAndTheirTouchTarget) {
    const fs::path assets = dir / "assets";
    fs::copy(TOVALUNE_ASSETS, assets, fs::copy_options::recursive);
    const fs::path ok = assets / "polycidialog/bt_OK.png";
    std::string good;
    {
        std::ifstream in(ok, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    put("tap.script", "wait 1\ntree\ntap 400 48\nwait 1.5\nquit\n");
    auto play = [&] { return game({"--assets", assets.string(), "--script", file("tap.script")}); };
    const std::string button = "ImageButton polycidialog/bt_OK.png 315 15 170 66 1";
    const test::RunResult normal = play();
    ASSERT_EQ(normal.status, 0) << normal.err;
    ASSERT_EQ(test::linesWith(normal.out, button).size(), 1u) << normal.out;
    ASSERT_EQ(test::linesWith(normal.out, "scene DevIntroScene").size(), 1u);

    std::string claims = good.substr(0, 16);
    for (uint32_t side : {4096u, 4096u})
        for (int shift = 24; shift >= 0; shift -= 8) claims += char((side >> shift) & 0xff);
    claims += good.substr(24);
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"missing", [&] { fs::remove(ok); }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(ok.c_str(), 0644), 0); }},
        {"4096 x 4096", [&] { std::ofstream(ok, std::ios::binary) << claims; }},
        {"cut short", [&] { std::ofstream(ok, std::ios::binary) << good.substr(0, good.size() / 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(ok);
        c.make();
        const test::RunResult r = play();
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(test::linesWith(r.err, "warning").size(), 1u) << r.err;
        EXPECT_EQ(test::linesWith(r.err, "\"polycidialog/bt_OK.png\"").size(), 1u) << r.err;
        EXPECT_EQ(test::linesWith(r.out, button).size(), 1u) << r.out;
        EXPECT_EQ(test::linesWith(r.out, "scene DevIntroScene").size(), 1u) << "the tap on the button missed";
        EXPECT_LE(r.peakKb, 10 * normal.peakKb) << "peak " << r.peakKb << " KB against a normal run's " << normal.peakKb;
        EXPECT_LE(r.seconds, 10 * normal.seconds) << r.seconds << " s against a normal run's " << normal.seconds;
    }
}

}  // namespace
