// The desktop game: a window with sound and a real-time frame loop, or a headless run driven by
// a script on a virtual clock.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>

#include "app/GameApp.h"
#include "app/host/DesktopHost.h"
#include "scenes/SceneTable.h"
#include "engine/core/Assets.h"
#include "engine/core/BoundedFile.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/sdl/OpenUrl.h"
#include "engine/sdl/SdlAudioPlayer.h"
#include "engine/sdl/SdlFiles.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/WindowHabits.h"
#include "engine/sdl/WindowPlacement.h"
#include "engine/stage/Stage.h"
#include "main/AssetFolderCheck.h"
#include "main/LargeBlocks.h"
#include "main/Options.h"
#include "main/RecordFile.h"
#include "main/RecordHeader.h"
#include "main/WindowIcon.h"
#include "main/WindowLoop.h"
#include "scenes/front/ParentalGate.h"

namespace {

constexpr int kUsageError = 2;
// The window's title and class: the class is the desktop entry's name (its StartupWMClass), so
// that a desktop puts the window under the game's own icon.
constexpr const char* kWindowTitle = "Tovalune";
constexpr const char* kWindowClass = "org.tovalune.Tovalune";

int fail(const std::string& message) {
    std::fprintf(stderr, "tovalune: %s\n", message.c_str());
    return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
    returnLargeBlocksAtOnce();
    Options options;
    std::string error;
    if (!parseOptions(argc, argv, options, error)) return fail(error);
    if (options.help) {
        std::fputs(usageText(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("tovalune %s\n", kVersion);
        return 0;
    }

    // Everything that can be wrong with the command line is found before anything starts.
    std::istringstream scriptText;
    std::istream* script = &scriptText;
    if (options.script == "-") {
        script = &std::cin;
    } else if (!options.script.empty()) {
        std::string whole;
        const engine::FileProblem problem = engine::readFile(options.script, engine::kScriptFileLimit, whole);
        if (problem != engine::FileProblem::None)
            return fail("script \"" + options.script + "\" " + engine::describe(problem, engine::kScriptFileLimit));
        scriptText.str(whole);
        std::ostringstream problems;
        if (!engine::HeadlessRunner::validate(scriptText, problems))
            return fail(problems.str().substr(0, problems.str().find('\n')));
        scriptText.clear();
        scriptText.seekg(0);
    }
    FILE* trace = nullptr;
    if (options.trace == "-") {
        trace = stdout;
    } else if (!options.trace.empty()) {
        trace = std::fopen(options.trace.c_str(), "w");
        if (!trace) return fail("cannot write trace \"" + options.trace + "\"");
    }
    engine::Stage stage;
    engine::Log& log = stage.context().log;
    RecordFile record(log);
    if (!options.record.empty() && !record.open(options.record, error))
        return fail("cannot write record \"" + options.record + "\": " + error);
    if (!options.shots.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.shots, ec);
        if (ec) return fail("cannot make shots folder \"" + options.shots + "\": " + ec.message());
    }

    const char* logLevel = std::getenv("TOVALUNE_LOG");
    log.setDebugShown(options.verbose || (logLevel && std::string_view(logLevel) == "debug"));
    stage.context().assets.setRoot(options.assets.empty() ? engine::defaultAssetRoot() : options.assets);
    if (std::string wrong = checkAssetFolder(stage.context().assets); !wrong.empty()) return fail(wrong);
    const uint64_t seed = options.hasSeed ? options.seed : uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    stage.random().seed(seed);
    if (trace) {
        // Flushed line by line, so that a driver reading the trace sees each event at once.
        log.setTraceSink([trace](const std::string& line) {
            std::fputs(line.c_str(), trace);
            std::fputc('\n', trace);
            std::fflush(trace);
        });
    }
    const engine::PreferenceFile preferred = options.settings.empty() ? engine::defaultSettingsFile("tovalune", "tovalune")
                                                                      : engine::PreferenceFile{options.settings, ""};
    const std::string& settingsFile = preferred.file;
    // Without a preference folder the game still plays; what it would remember is forgotten at exit.
    // A replay of the record starts from the settings this session starts from.
    const std::string settingsCopy = options.record.empty() ? "" : keepSettingsForReplay(log, settingsFile, options.record);
    if (settingsFile.empty()) log.warn("%s; the settings are kept in memory only", preferred.problem.c_str());
    else stage.settings().open(settingsFile);

    GameApp app(stage, &firstScene);
    engine::SurfaceAttributes attributes;
    app.onSurfaceAttributes(attributes);
    const engine::Size design = engine::kDesignSize;
    if (!options.headless) engine::setWindowClass(kWindowClass);
    std::unique_ptr<engine::SdlRenderer> renderer =
        options.headless ? engine::SdlRenderer::createOffscreen(log, options.width, options.height)
                         : engine::SdlRenderer::createWindow(log, kWindowTitle, options.width, options.height, attributes);
    if (!renderer) {
        std::fprintf(stderr, "tovalune: no renderer could be created\n");
        return 1;
    }
    // The window remembers its size and fullscreen in a file of its own beside the settings.
    const std::string placementFile = options.headless ? "" : engine::windowPlacementFile(settingsFile);
    std::optional<engine::WindowPlacement> placement;
    if (!options.headless) {
        engine::applyWindowHabits(renderer->window(), design);
        engine::setWindowIcon(log, renderer->window(), kWindowIcon, kWindowIconSize);
        // The desktop makes its own view, so the game's fallback title for a missing one never shows.
        stage.view().exists = true;
        stage.view().title = kWindowTitle;
        if (!options.sizeGiven && !placementFile.empty()) placement = engine::readWindowPlacement(placementFile);
        if (placement) engine::restoreSize(renderer->window(), *placement);
    }
    stage.setRenderer(renderer.get());
    // Headless runs have no sound at all; the trace still shows every sound the game starts.
    std::unique_ptr<engine::SdlAudioPlayer> audio;
    if (!options.headless) {
        audio = std::make_unique<engine::SdlAudioPlayer>(stage.context());
        stage.setAudioBackend(audio.get());
    }

    // In a window the policy link and the more-games button go through the grown-ups' gate;
    // headless runs keep the host that only traces, unless --gate asks for the window's (which
    // then opens nothing), as the replay of a recorded window session does.
    if (!options.headless || options.gate) {
        DesktopHost::UrlOpener opener;
        if (!options.headless) opener = [&log](const std::string& url) { engine::openUrl(log, url); };
        setHost(std::make_unique<DesktopHost>(ParentalGate::asLeaveGate(), DesktopHost::defaultPolicyUrl(stage.context().assets),
                                              std::move(opener), DesktopHost::defaultMoreGamesUrl()));
    }
    // The script's checks see the trace from the launch on.
    std::optional<engine::HeadlessRunner> runner;
    if (options.headless) {
        runner.emplace(stage, app);
        runner->watchTrace();
    }
    if (!app.onLaunch()) {
        std::fprintf(stderr, "tovalune: the game did not start\n");
        return 1;
    }
    renderer->setDesign(stage.view().design);
    renderer->setTitle(stage.view().title);
    renderer->show();
    if (placement && placement->fullscreen) renderer->fullscreen().toggle(log);

    int status = 0;
    if (runner) {
        if (!options.shots.empty()) runner->setShotsFolder(options.shots);
        std::ostringstream problems;
        status = runner->run(*script, problems);
        if (status != 0) std::fprintf(stderr, "tovalune: %s", problems.str().c_str());
        runner.reset();
    } else {
        std::optional<engine::ScriptWriter> writer;
        if (!options.record.empty()) {
            writer.emplace([&record](const std::string& line) { record.write(line); });
            int width = 0, height = 0;
            renderer->outputSize(width, height);
            for (const std::string& line : recordHeader(options.record, seed, width, height, settingsCopy)) record.write(line);
        }
        runWindow(stage, app, *renderer, {writer ? &*writer : nullptr, options.shots});
        if (!placementFile.empty() &&
            !engine::writeWindowPlacement(placementFile, engine::currentPlacement(renderer->fullscreen())))
            log.warn("cannot write \"%s\"", placementFile.c_str());
    }
    stage.setAudioBackend(nullptr);
    log.setTraceSink({});
    if (trace && trace != stdout) std::fclose(trace);
    return status;
}
