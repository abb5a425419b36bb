#pragma once
// The game's application object: the stage calls it at launch and around background periods.
namespace engine {

struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class Application {
public:
    virtual ~Application() = default;
    // Once, when the engine is ready; returns false to give up.
    virtual bool onLaunch() = 0;
    virtual void onBackground() {}
    virtual void onForeground() {}
    virtual void onSurfaceAttributes(SurfaceAttributes&) {}
    // The player's key that switches all sound on or off (M on the desktop).
    virtual void onSoundKey() {}
};

}  // namespace engine
