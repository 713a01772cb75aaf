#pragma once

#include <memory>

#include "tests/e2e/GameDriver.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/SntpTestServer.h"

namespace EndToEnd {

/// A player's machine for the whole game: a data directory that outlives each run of the game, the build's
/// content tree on a loopback content server and a loopback time server. `Launch` starts the game on them,
/// as a player starting the program would; destroying the driver quits it.
class PlayThroughFixture : public TestSupport::EngineTest {
protected:
    PlayThroughFixture();
    ~PlayThroughFixture() override;

    std::unique_ptr<GameDriver> Launch(std::vector<std::string> settings = {}, bool offscreen = true);
    /// The player's data directory: "player" in the test's own, unless a test gives another.
    std::filesystem::path DataDir() const {
        return playerDir.empty() ? dataDir.Path() / "player" : playerDir;
    }
    std::filesystem::path playerDir;
    /// The content server's base address, as "BaseCdnUri" names it.
    std::string ContentAddress() const { return server.BaseUrl() + "/Brimlow"; }

    TestSupport::LoopbackHttpServer server;
    std::unique_ptr<TestSupport::SntpTestServer> timeServer;
};

}  // namespace EndToEnd
