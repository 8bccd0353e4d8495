#include "AppSettings.h"

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    app::AppSettings settings;
    std::string error;
    int exitCode = 0;
    if (!app::ParseSettings(argc, argv, settings, error, exitCode)) return exitCode;
    engine::Log("app").Info("starting");
    return 0;
}
