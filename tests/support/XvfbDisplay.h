#pragma once
// A private X display for window tests: starts `Xvfb` on the first free display number and points
// DISPLAY at it; the server is stopped and DISPLAY restored when the object ends.
#include <string>
#include <sys/types.h>

namespace testsupport {

class XvfbDisplay {
public:
    XvfbDisplay() = default;
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // False with `why` set when Xvfb is missing or will not start.
    bool Start(int width, int height, std::string& why);
    int Number() const { return m_number; }

private:
    void Stop();
    pid_t m_pid = -1;
    int m_number = -1;
    std::string m_previousDisplay;
    bool m_hadDisplay = false;
};

} // namespace testsupport
