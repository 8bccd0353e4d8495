#pragma once
// The client's own version, reported to the server's version check and shown in the options.
namespace Norvik {
inline constexpr const char* kClientVersion = "1.0.0";
}
