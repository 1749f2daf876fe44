#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Common/Network/Http/HttpManager.h"
#include "engine/testing/harness.h"
#include "tests/network/FakePipelineHost.h"
#include "tests/network/GameServerStub.h"

namespace Zavel::TestSupport {

// A headless runtime, a fake app framework and the stub server, with the
// process-wide state of the pipeline reset for each test.
class PipelineFixture : public ::testing::Test {
protected:
    PipelineFixture();
    ~PipelineFixture() override;

    // Steps frames without moving the clock until `condition` holds or a few
    // seconds of real time pass (the server answers on its own thread).
    bool Pump(const std::function<bool()>& condition);
    // Pumps until the server has seen `count` calls.
    bool PumpUntilCalls(std::size_t count);

    // The common part the stub answers with by default.
    static std::string Answer(const std::string& common, const std::string& response = "{}");

    std::function<StubAnswer(const ServerCall&)> answer = [](const ServerCall&) {
        return StubAnswer::Json(Answer("{}"));
    };
    GameServerStub server{[this](const ServerCall& call) { return answer(call); }};
    std::shared_ptr<FakePipelineHost> host = std::make_shared<FakePipelineHost>();
    engine::testing::Harness harness;
    std::filesystem::path prefsPath;
};

}  // namespace Zavel::TestSupport
