#pragma once

#include "scenes/machine/video/video_parts.hpp"

namespace slots {

/// Winds the line show down; completes once it has stopped.
inline stage::Handle windDownLines(VideoParts& parts) {
    stage::Handle stopped = parts.scope.pending();
    parts.lineDrawing.stopLinesShow([stopped] { stopped.complete(); });
    return stopped;
}

/// `time`, or no time at all under `TEST_SPINS`.
inline Millis unlessTesting(const VideoParts& parts, Millis time) {
    return parts.testSpins() ? Millis{} : time;
}

/// Queues a stage that is over when the task that `makeTask` returns has run.
inline void addTaskStage(VideoParts& parts, std::string name, std::function<stage::Task()> makeTask) {
    parts.dialogs.add(std::move(name), [&parts, makeTask = std::move(makeTask)] {
        const stage::Handle task = parts.scope.run(makeTask());
        if (task.isActive())
            task.then(parts.dialogs.next());
        else
            parts.dialogs.showNextDialog();
    });
}

}  // namespace slots
