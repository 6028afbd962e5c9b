/*
 * Runs a complete Stage without a window for the stage tests. Drawing ends in a renderer that
 * records vertices, time passes only when a test steps the stage, and callbacks and unhandled
 * errors are collected as one comma-separated log. Tests compare that log through events(), which
 * also empties it, so each check sees just what is new.
 */
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "stage/group.hpp"
#include "stage/scope.hpp"
#include "stage/stage.hpp"

namespace slots::stage {

struct BlankTexture : platform::Texture {
    explicit BlankTexture(PixelSize pixelSize = {}) : pixels(pixelSize) {}
    PixelSize size() const override { return pixels; }

    PixelSize pixels;
};

/// Keeps the vertices of each call of the last frame. Its letters are squares.
struct RecordingRenderer : platform::Renderer {
    std::shared_ptr<platform::Texture> loadTexture(const std::filesystem::path&) override { return nullptr; }
    std::shared_ptr<platform::Texture> renderText(const platform::TextRequest& request) override {
        const int letters = static_cast<int>(request.text.size());
        return std::make_shared<BlankTexture>(PixelSize{letters * request.pixelSize, request.pixelSize});
    }
    PixelSize outputSize() const override { return output; }
    void beginFrame() override { batches.clear(); }
    void draw(const platform::Texture*, platform::Blend, std::span<const platform::Vertex> vertices,
              std::span<const int>) override {
        // Copied because a span does not own its vertices, which need not outlast the call.
        batches.emplace_back(vertices.begin(), vertices.end());
    }
    void setClip(std::optional<Box>) override {}
    void beginMask() override {}
    void endMask(const platform::Texture&, std::span<const platform::Vertex, 4>) override {}
    void endFrame() override {}

    PixelSize output{1136, 640};
    std::vector<std::vector<platform::Vertex>> batches;
};

class StageFixture : public testing::Test {
protected:
    StageFixture() {
        stage.setErrorListener([this](const UnhandledError& error) { note("error: " + error.errorMessage); });
    }

    void run(Millis time) {
        // The tolerance keeps rounding in the summed frame times from adding a step: 400 ms takes
        // 24 frames, not 25. The game must not be held here, or the loop would not end.
        for (const Millis end = stage.now() + time; stage.now() + TIME_TOLERANCE < end;) stage.step();
    }
    // Tests give points in content units, while the stage expects screen positions.
    void touch(TouchPhase phase, Point at, int id = 0) { stage.touch({id, phase, stage.toScreen(at)}); }
    void tap(Point at) {
        touch(TouchPhase::began, at);
        touch(TouchPhase::ended, at);
    }

    /// A frame told apart by its width.
    Frame frame(double width = 80) const { return {texture, {0, 0, 1, 1}, {width, 80}}; }

    void note(const std::string& event) { log += (log.empty() ? "" : ", ") + event; }
    Callback noting(const std::string& event) {
        return [this, event] { note(event); };
    }
    /// What was noted since the last call.
    std::string events() { return std::exchange(log, {}); }

    // Declared first and so destroyed last: anything noted while the scope and stage are torn down
    // still has a string to go to. The renderer and the queue likewise have to outlive the stage
    // that is built on them.
    std::string log;
    RecordingRenderer renderer;
    CallQueue answers;
    Stage stage{renderer, answers, Scaling::letterbox};
    Scope scope{stage};
    Group& top = stage.topLayer();
    std::shared_ptr<BlankTexture> texture = std::make_shared<BlankTexture>();
};

}  // namespace slots::stage
