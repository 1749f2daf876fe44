/*
 * Gives each test its own pipeline state: the constructor points the process-wide settings store,
 * HTTP settings and host at this fixture's file, stub server and fake host, and resets the token,
 * retry key and user. The destructor detaches the host and deletes the file. In between, a test
 * drives client and server through Pump.
 */
#include "tests/network/PipelineFixture.h"

#include "Common/Network/Http/HttpManagerImplement/CommonTokenManager.h"
#include "Common/Network/Http/HttpManagerImplement/RetryKeyManager.h"
#include "Common/User/UserManager.h"
#include "engine/core/log.h"
#include "engine/storage/stored_settings.h"
#include "tests/support/stored_settings_files.h"
#include "tests/support/wait_until.h"

namespace Zavel::TestSupport {

using namespace Zavel::Common::Network::Http;

PipelineFixture::PipelineFixture() {
    engine::Log::SetEcho(false);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    prefsPath = std::filesystem::path(::testing::TempDir()) /
                (std::string("network_") + info->test_suite_name() + "_" + info->name());
    // A run that ended before its destructor can leave this file behind, since the path depends on
    // the test's name alone.
    TestSupport::RemoveStoredSettings(prefsPath);
    engine::StoredSettings::SetSharedPath(prefsPath);
    HttpSettings::SetCurrent(server.ClientSettings());
    IHttpPipelineHost::SetCurrent(host);
    HttpManagerImplement::CommonTokenManager::Reset();
    HttpManagerImplement::RetryKeyManager::SetRetryKey(0);
    Zavel::Common::User::UserManager::Reset();
}

PipelineFixture::~PipelineFixture() {
    IHttpPipelineHost::SetCurrent(nullptr);
    TestSupport::RemoveStoredSettings(prefsPath);
}

bool PipelineFixture::Pump(const std::function<bool()>& condition) {
    return engine::loopback::WaitUntil(
        [&] {
            // The frame runs before the check, so even a condition that already holds costs one
            // frame.
            harness.StepFrames(1, 0.0);
            return condition();
        },
        10.0);
}

bool PipelineFixture::PumpUntilCalls(std::size_t count) {
    return Pump([&] { return server.CallCount() >= count; });
}

// Both parts are pasted in unescaped, so each must already be valid JSON: Answer("{}") gives
// {"common":{},"response":{}}.
std::string PipelineFixture::Answer(const std::string& common, const std::string& response) {
    return R"({"common":)" + common + R"(,"response":)" + response + "}";
}

}  // namespace Zavel::TestSupport
