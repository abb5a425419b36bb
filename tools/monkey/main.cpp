// The monkey: random input against the whole game from launch, headless, with checks after
// every event. Prints the events sent, the scenes visited and, for a failure, the seed and the
// command line that replays it.
//
//   monkey [--events N] [--seed S] [--seeds K] [--rescue-every N] [--assets DIR] [--trace FILE]
//
// --trace writes the game's trace (as the game binary's --trace does), for looking at a replay.
// --events is the total over all seeds (split evenly); seeds S, S+1, ... S+K-1.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameSession.h"
#include "Monkey.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/store/ReplaceFile.h"

extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace {

uint64_t g_seed = 0;

// A sanitizer report ends the process; say which seed to replay.
void onSanitizerDeath() {
    std::fprintf(stderr, "monkey: the sanitizer stopped seed %llu; replay: monkey --seed %llu\n", (unsigned long long)g_seed,
                 (unsigned long long)g_seed);
}

int usage() {
    std::fprintf(stderr, "usage: monkey [--events N] [--seed S] [--seeds K] [--rescue-every N] [--assets DIR] [--trace FILE]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    long events = 20000, rescueEvery = 40;
    uint64_t firstSeed = 1;
    long seeds = 1;
    std::string traceFile;
#ifdef TOVALUNE_ASSETS
    std::string assets = TOVALUNE_ASSETS;
#else
    std::string assets = "assets";
#endif
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 >= argc) return usage();
        std::string v = argv[++i];
        char* end = nullptr;
        long long n = std::strtoll(v.c_str(), &end, 10);
        bool number = end && *end == 0 && n >= 0;
        if (a == "--events" && number) events = long(n);
        else if (a == "--seed" && number) firstSeed = uint64_t(n);
        else if (a == "--seeds" && number && n > 0) seeds = long(n);
        else if (a == "--rescue-every" && number) rescueEvery = long(n);
        else if (a == "--assets") assets = v;
        else if (a == "--trace") traceFile = v;
        else return usage();
    }
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(onSanitizerDeath);
    monkey::RunSetup& setup = monkey::runSetup();
    setup.assetRoot = std::filesystem::absolute(assets).string();
    FILE* trace = traceFile.empty() ? nullptr : std::fopen(traceFile.c_str(), "w");
    if (trace) setup.trace = [trace](const std::string& line) { std::fprintf(trace, "%s\n", line.c_str()); };
    // In memory where there is such a folder: the game syncs every settings write to disk.
    std::filesystem::path scratch =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    auto folder = scratch / ("tovalune-monkey-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    if (::chdir(folder.c_str()) != 0) return 2;
    // The scenes' debug lines would flood the output; warnings are counted and shown once.
    std::vector<std::string> warnings;
    setup.log = [&](const std::string& line) {
        if (line.rfind("warning:", 0) == 0) warnings.push_back(line);
    };

    auto started = std::chrono::steady_clock::now();
    long total = 0, failures = 0;
    std::map<std::string, long> visits;
    for (long s = 0; s < seeds; ++s) {
        g_seed = firstSeed + uint64_t(s);
        long share = events / seeds + (s < events % seeds ? 1 : 0);
        // A relative path in a folder of this run: a rescue's copy of the game writes elsewhere.
        std::string file = "settings-" + std::to_string(g_seed) + ".txt";
        std::filesystem::remove(file);
        monkey::Report r;
        {
            monkey::Monkey m(g_seed, file);
            r = m.run(share, rescueEvery);
        }
        std::filesystem::remove(file);
        engine::removeStaleTemporaries(file);
        total += r.events;
        std::string scenes;
        for (auto& [name, n] : r.visits) {
            scenes += " " + name + "=" + std::to_string(n);
            visits[name] += n;
        }
        std::printf("monkey: seed %llu: %ld events, %ld launches, %ld rescues; visits:%s\n", (unsigned long long)g_seed, r.events,
                    r.launches, r.rescues, scenes.c_str());
        if (r.failed) {
            ++failures;
            std::printf("monkey: FAIL seed %llu after event %ld: %s\nmonkey: replay: monkey --seed %llu --events %ld\n",
                        (unsigned long long)g_seed, r.failedAt, r.failure.c_str(), (unsigned long long)g_seed, r.failedAt);
            std::printf("%s", r.tree.c_str());
        }
        std::fflush(stdout);
    }
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("monkey: %ld events over %ld seeds in %.1f s, %ld failed; scenes visited: %zu\n", total, seeds, took, failures,
                visits.size());
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    setup = {};
    if (trace) std::fclose(trace);
    for (auto& w : warnings) std::printf("monkey: %s\n", w.c_str());
    return failures ? 1 : 0;
}
