#pragma once
// Counts the time the game is played (the window's frames while not paused) and backs the store
// up each time `backups.interval_minutes` of it have passed.
namespace gs {

class PlayTimeBackups {
  public:
    // Adds one frame's real time; makes a copy when the interval is full. A copy that fails is
    // tried again on the next interval, not every frame.
    void Advance(double seconds);

  private:
    double played_ = 0.0;
};

}  // namespace gs
