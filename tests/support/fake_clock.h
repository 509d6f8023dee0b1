#pragma once
#include <optional>
#include <vector>

#include "glimworth/dialogs/frame_player.h"

namespace glimworth::test {

// A frame clock that ticks only when the test says so and records the
// intervals it was given.
class FakeClock : public FrameClock {
public:
    void Start(int intervalMs) override
    {
        Running = true;
        Intervals.push_back(intervalMs);
    }
    void SetInterval(int intervalMs) override { Intervals.push_back(intervalMs); }
    void Stop() override { Running = false; }
    // One tick, as the timer would fire it; nothing while stopped.
    void Fire()
    {
        if (Running && Tick)
            Tick();
    }
    std::optional<int> Interval() const
    {
        return Intervals.empty() ? std::nullopt : std::optional<int>(Intervals.back());
    }

    bool Running = false;
    std::vector<int> Intervals;
};

} // namespace glimworth::test
