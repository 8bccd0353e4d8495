#pragma once
// Collects what happened, in order, for tests that check the sequence of callbacks.
#include <string>
#include <vector>

namespace testsupport {

struct Recorder {
    std::vector<std::string> events;
    void Add(std::string e) { events.push_back(std::move(e)); }
    void Clear() { events.clear(); }
};

} // namespace testsupport
