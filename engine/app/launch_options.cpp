/*
 * Keeps one process-wide set of launch options, default-built on first use and replaced whole by
 * the setter.
 */
#include "engine/app/launch_options.h"

namespace engine {
namespace {
LaunchOptions& Stored() {
    static LaunchOptions options;
    return options;
}
}  // namespace

const LaunchOptions& GetLaunchOptions() {
    return Stored();
}

void SetLaunchOptions(const LaunchOptions& options) {
    Stored() = options;
}

}  // namespace engine
