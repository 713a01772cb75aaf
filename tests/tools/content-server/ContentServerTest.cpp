/*
 * Runs the content server on a loopback port over a small tree and fetches from it, first with a
 * plain HTTP client and then with the engine's own web request. The fixture writes the tree,
 * binds, and lets a second thread sit in Listen while the test body sends requests. The tests
 * cover lengths and types, paths that must give 404, and a whole download.
 */
#include "tools/content-server/ContentServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "platform/base/Files.h"
#include "platform/net/WebRequest.h"
#include "tests/support/EngineTest.h"

namespace {

// Member order matters: `server` is built from `tree`, so `tree` has to be declared before it.
// Both exist before the constructor body writes the files.
class ContentServerTest : public TestSupport::EngineTest {
protected:
    ContentServerTest() {
        Base::Files::WriteAtomic(tree / "Brimlow/Live/AOS_GPS/PatchInfo.json",
                                 std::string(R"({"VersionInfos":[]})"));
        Base::Files::WriteAtomic(tree / "Brimlow/Live/AOS_GPS/12/table.bundle", std::string(200'000, 'b'));
        // The secret lies beside the tree, not in it; the link gives it a name inside the tree.
        Base::Files::WriteAtomic(dataDir / "secret.txt", std::string("secret"));
        std::filesystem::create_symlink(dataDir / "secret.txt", tree / "Brimlow/link.txt");
        // Port 0 lets the system choose. Binding comes before the thread starts, so the port is
        // known when the client is built.
        EXPECT_TRUE(server.Bind(0));
        serving = std::thread([this] { server.Listen(); });
        client = std::make_unique<httplib::Client>("127.0.0.1", server.Port());
        client->set_connection_timeout(5);
    }
    ~ContentServerTest() override {
        // Stop has to come before the join, because the thread stays in Listen until then.
        server.Stop();
        serving.join();
    }

    std::filesystem::path tree = dataDir / "tree";
    ContentServer::ContentServer server{tree};
    std::thread serving;
    std::unique_ptr<httplib::Client> client;
};

TEST_F(ContentServerTest, ServesFilesWithTheirLengthIgnoringTheQuery) {
    auto patch = client->Get("/Brimlow/Live/AOS_GPS/PatchInfo.json?1700000000");
    ASSERT_TRUE(patch);
    EXPECT_EQ(patch->status, 200);
    EXPECT_EQ(patch->body, R"({"VersionInfos":[]})");
    EXPECT_EQ(patch->get_header_value("Content-Length"), std::to_string(patch->body.size()));
    EXPECT_EQ(patch->get_header_value("Content-Type"), "application/json");

    auto bundle = client->Get("/Brimlow/Live/AOS_GPS/12/table.bundle");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->status, 200);
    EXPECT_EQ(bundle->body, std::string(200'000, 'b'));
    EXPECT_EQ(bundle->get_header_value("Content-Length"), "200000");

    auto head = client->Head("/Brimlow/Live/AOS_GPS/12/table.bundle");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_TRUE(head->body.empty());
}

TEST_F(ContentServerTest, AnswersNothingOutsideTheTree) {
    // Besides a missing file and two directories, the list climbs out with plain and
    // percent-encoded dots: from tree/Brimlow two steps up is dataDir, where secret.txt lies. The
    // doubled slash gets 404 too, though the file it seems to name exists.
    for (const char* path : {"/Brimlow/Live/AOS_GPS/missing.json", "/Brimlow/Live", "/", "/../secret.txt",
                             "/Brimlow/../../secret.txt", "/Brimlow/%2e%2e/%2e%2e/secret.txt",
                             "/Brimlow/link.txt", "/Brimlow//Live/AOS_GPS/PatchInfo.json"}) {
        auto answer = client->Get(path);
        ASSERT_TRUE(answer) << path;
        EXPECT_EQ(answer->status, 404) << path;
        EXPECT_EQ(answer->body.find("secret"), std::string::npos) << path;
    }
    auto post = client->Post("/Brimlow/Live/AOS_GPS/PatchInfo.json", "{}", "application/json");
    ASSERT_TRUE(post);
    EXPECT_NE(post->status, 200);
}

TEST_F(ContentServerTest, TheGameClientFetchesFromIt) {
    auto request = Net::WebRequest::Get("http://127.0.0.1:" + std::to_string(server.Port()) +
                                        "/Brimlow/Live/AOS_GPS/12/table.bundle");
    request->Send();
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The request is driven by Tick on this thread; the time limit turns a stuck download into a
    // failed assertion instead of a hang.
    while (!request->IsDone() && std::chrono::steady_clock::now() < end) {
        Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), Net::RequestError::None) << request->ErrorText();
    EXPECT_EQ(request->AnnouncedBytes(), 200'000u);
    EXPECT_EQ(request->Body().size(), 200'000u);
}

}  // namespace
