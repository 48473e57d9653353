#pragma once

namespace engine {

/// The game as the engine sees it. The director calls these on the engine thread, between frames.
class Application {
public:
    virtual ~Application() = default;

    /// Sets up the view and runs the first scene. False ends the run.
    virtual bool onLaunchFinished() = 0;
    virtual void onEnteredBackground() = 0;
    virtual void onWillEnterForeground() = 0;
};

}  // namespace engine
