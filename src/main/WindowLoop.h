#pragma once
// The window's frame loop in real time: the same fixed steps as a headless run.
#include <string>

#include "engine/headless/ScriptWriter.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/stage/Application.h"
#include "engine/stage/Stage.h"

// A session being recorded: the writer its input goes to, and where F12's shots go (none
// when empty: the record still gets the `shot` line).
struct Recording {
    engine::ScriptWriter* writer = nullptr;
    std::string shotsFolder;
};

// Runs until the game ends or the window is closed; a recording is finished as it ends.
void runWindow(engine::Stage& stage, engine::Application& app, engine::SdlRenderer& renderer, const Recording& recording = {});
