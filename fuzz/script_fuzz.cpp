// libFuzzer target: any bytes as a headless script. Every line parses or says what is wrong;
// a parsed line has finite numbers and times from 0 to the longest wait; a check has something
// to look for and an opacity from 0 to 255.
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/headless/Script.h"
#include "engine/headless/ScriptLimits.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string line, error;
    engine::ScriptCommand c;
    while (std::getline(in, line)) {
        error.clear();
        if (!engine::parseScriptLine(line, c, error)) {
            if (error.empty()) __builtin_trap();
            continue;
        }
        for (float v : {c.x1, c.y1, c.x2, c.y2, c.seconds})
            if (!std::isfinite(v)) __builtin_trap();
        if (c.seconds < 0 || c.seconds > engine::kMaxWaitSeconds) __builtin_trap();
        if (c.kind == engine::ScriptCommand::Expect) {
            const engine::Expectation& e = c.expectation;
            if (e.text.empty() || !(e.within >= 0 && e.within <= engine::kMaxWaitSeconds)) __builtin_trap();
            if (!std::isfinite(e.x) || !std::isfinite(e.y) || e.opacity < 0 || e.opacity > 255) __builtin_trap();
        }
    }
    return 0;
}
