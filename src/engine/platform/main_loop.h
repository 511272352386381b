#pragma once

namespace brinewick {

class Display;
class Engine;

/// Runs and shows frames, at most at the host's target rate, until the window is closed or the process is told to
/// end. While the window is minimised the engine is paused and the process sleeps.
void RunMainLoop(Engine& engine, Display& display);

}  // namespace brinewick
