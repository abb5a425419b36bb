#pragma once
// The window's frame loop in real time: the same fixed steps as a headless run.
#include "engine/sdl/SdlRenderer.h"
#include "engine/stage/Application.h"
#include "engine/stage/Stage.h"

// Runs until the game ends or the window is closed.
void runWindow(engine::Stage& stage, engine::Application& app, engine::SdlRenderer& renderer);
