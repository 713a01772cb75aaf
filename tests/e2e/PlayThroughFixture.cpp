/*
 * Starts the content and time servers once per test and points each launched game at them, so a
 * second run meets the same servers and clock. The time server answers each request with one fixed
 * moment.
 */
#include "tests/e2e/PlayThroughFixture.h"

#include "tests/support/TempDir.h"

namespace EndToEnd {

PlayThroughFixture::PlayThroughFixture() {
    server.ServeDirectory(TestSupport::BuildDir() / "content-tree");
    timeServer = std::make_unique<TestSupport::SntpTestServer>(
        [](const std::vector<std::uint8_t>&) -> std::optional<std::vector<std::uint8_t>> {
            // 2026-01-01 00:00:00 UTC in seconds since 1900.
            return TestSupport::SntpTestServer::MakeAnswer(3976300800u, 0);
        });
}

PlayThroughFixture::~PlayThroughFixture() = default;

std::unique_ptr<GameDriver> PlayThroughFixture::Launch(std::vector<std::string> settings, bool offscreen) {
    GameDriver::Setup setup;
    setup.dataDir = DataDir();
    setup.contentAddress = ContentAddress();
    setup.timePort = timeServer->Port();
    setup.settings = std::move(settings);
    setup.offscreen = offscreen;
    auto driver = std::make_unique<GameDriver>(setup, clock);
    // A failed start is recorded without ending the test, and the caller still gets the driver.
    EXPECT_TRUE(driver->IsRunning());
    return driver;
}

}  // namespace EndToEnd
