#pragma once

#include <functional>

class QWidget;

// The places inside the options dialog's Apply where a failure can strike; the clock's part of
// Apply has the last four. Tests make a failure strike at one of them.
enum class ApplyStep {
    Check2,
    CopyHours,
    CopyFlags,
    CopyWavName,
    CopyColours,
    CopyThinBorder,
    FrameLines,
    Height,
    TopMost,
    Colours
};

// What the other windows may ask of the clock window, so that none of them needs to know its
// insides: the clock registers itself while it exists.
class ClockWindow {
public:
    // The running clock window, or nothing before it is made and after it is gone.
    static ClockWindow* running() { return s_running; }

    // Shows the current settings' frame lines, height, top-most state and fixed colours now, as
    // Apply of the options dialog asks; `beforeStep` runs before each of those steps.
    virtual void applyCurrentOptions(const std::function<void(ApplyStep)>& beforeStep) = 0;
    // Stores the window's position; false when the store could not be written.
    virtual bool SaveSettings() = 0;

protected:
    ClockWindow() { s_running = this; }
    ~ClockWindow()
    {
        if (s_running == this)
            s_running = nullptr;
    }
    ClockWindow(const ClockWindow&) = delete;
    ClockWindow& operator=(const ClockWindow&) = delete;

private:
    static inline ClockWindow* s_running = nullptr;
};
