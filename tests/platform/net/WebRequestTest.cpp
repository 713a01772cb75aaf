/*
 * Drives web requests end to end against a loopback HTTP server that can be told to misbehave per
 * path. A test puts a body on the server, may set a fault, creates a request with an optional
 * download handler, sends it and runs engine frames until it is done. It then checks the error
 * class, the error text and what was kept in memory or on disk. The faults cover status codes,
 * broken transfers and content that does not match its expected size or digest. Aborting,
 * destroying a running request and reading local files go through the same request type.
 */
#include "platform/net/WebRequest.h"

#include <gtest/gtest.h>

#include "platform/base/Files.h"
#include "platform/base/Sha256.h"
#include "platform/engine/Settings.h"
#include "platform/net/DownloadHandlerBuffer.h"
#include "platform/net/DownloadHandlerFile.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Uri.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using Fault = TestSupport::LoopbackHttpServer::Fault;
using Net::RequestError;

// Makes a body whose content depends on position: bytes 0, 1 and 2 are 7, 38 and 69, and byte 9
// wraps from 286 to 30. As 31 is odd, all 256 values occur before the sequence repeats, so lost or
// reordered data shows up in a comparison.
std::vector<std::uint8_t> Pattern(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>((i * 31 + 7) & 0xFF);
    return bytes;
}

// Describes the intact body by size and hex SHA-256, so a reply altered by a server fault no
// longer matches it.
Net::ExpectedContent ExpectationOf(const std::vector<std::uint8_t>& bytes) {
    return {bytes.size(), Base::Sha256::ToHex(Base::Sha256::Of(bytes))};
}

// Each test gets a fresh fixture and with it its own server, so the recorded requests hold that
// test's traffic alone.
class WebRequestTest : public TestSupport::EngineTest {
protected:
    /// Runs frames until the request is done (real time bounded: the transfers are real).
    bool RunUntilDone(const Net::WebRequest& request, double seconds = 10.0) {
        return RunUntil([&request] { return request.IsDone(); }, seconds);
    }

    // The path is appended as it stands, so callers pass it with its leading slash.
    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }

    TestSupport::LoopbackHttpServer server;
};

TEST_F(WebRequestTest, GetKeepsTheBodyInMemoryAndSendsTheQuery) {
    auto body = Pattern(300'000);
    server.Put("/Brimlow/Live/AOS_GPS/PatchInfo.json", body);
    auto request = Net::WebRequest::Get(Url("/Brimlow/Live/AOS_GPS/PatchInfo.json?1700000000"));
    request->Send();
    EXPECT_TRUE(request->IsSent());
    ASSERT_TRUE(RunUntilDone(*request));
    EXPECT_EQ(request->Error(), RequestError::None) << request->ErrorText();
    EXPECT_TRUE(request->ErrorText().empty());
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Body(), body);
    EXPECT_EQ(request->DownloadedBytes(), body.size());
    EXPECT_EQ(request->AnnouncedBytes(), body.size());
    EXPECT_EQ(request->DownloadProgress(), 1.0f);
    auto requests = server.Requests();
    // Asserted before indexing, since reading requests[0] of an empty list would be undefined.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].query, "1700000000");
    // A finished request must have left the client's running set, not merely be marked as done.
    EXPECT_EQ(Net::HttpClient::Instance().RunningCount(), 0u);
}

TEST_F(WebRequestTest, ServerFaultsEndAsNetworkOrHttpErrors) {
    // Shortens the stall limit so the Stall row ends well inside the ten seconds RunUntilDone
    // allows.
    Engine::Settings::Set("httpStallTimeoutSeconds", "1");
    // The text need only occur somewhere in the error text, which keeps rows independent of the
    // exact wording. The status is compared for Http rows alone, as broken transfers have no
    // expected code.
    struct Case {
        Fault fault;
        int status;
        RequestError error;
        const char* text;
    } cases[] = {
        {Fault::Status, 404, RequestError::Http, "HTTP/1.1 404 Not Found"},
        {Fault::Status, 500, RequestError::Http, "HTTP/1.1 500 Internal Server Error"},
        {Fault::Status, 503, RequestError::Http, "503"},
        // Redirects are not followed: the answer is the failure.
        {Fault::Status, 302, RequestError::Http, "302"},
        {Fault::Drop, 0, RequestError::Network, ""},
        {Fault::ShortBody, 0, RequestError::Network, ""},
        {Fault::Stall, 0, RequestError::Network, "Timeout"},
    };
    server.Put("/a.bundle", Pattern(200'000));
    for (const auto& c : cases) {
        // Replaces the fault of the previous row, so one path and one body serve the whole table.
        server.SetFault("/a.bundle", c.fault, c.status);
        auto request = Net::WebRequest::Get(Url("/a.bundle"));
        request->Send();
        ASSERT_TRUE(RunUntilDone(*request)) << static_cast<int>(c.fault);
        EXPECT_EQ(request->Error(), c.error) << request->ErrorText();
        EXPECT_NE(request->ErrorText().find(c.text), std::string::npos) << request->ErrorText();
        if (c.error == RequestError::Http)
            EXPECT_EQ(request->ResponseCode(), c.status);
        EXPECT_TRUE(request->Body().empty()) << "a failed answer keeps no body";
    }
}

TEST_F(WebRequestTest, NoServerListeningIsANetworkError) {
    // The address is taken while the server still runs. Stopping it afterwards leaves a
    // well-formed loopback address with nothing listening, so the failure comes from connecting
    // and not from the address policy.
    std::string url = Url("/x");
    server.Stop();
    auto request = Net::WebRequest::Get(url);
    request->Send();
    ASSERT_TRUE(RunUntilDone(*request));
    EXPECT_EQ(request->Error(), RequestError::Network);
    EXPECT_FALSE(request->ErrorText().empty());
}

TEST_F(WebRequestTest, RefusedAddressesFinishAtOnceWithoutAnyTraffic) {
    for (const char* address : {"ftp://127.0.0.1/x", "http://example.com/x", "jar:file:///a.apk!/x",
                                "file://server/share/x", "gopher://127.0.0.1/", "no address"}) {
        auto request = Net::WebRequest::Get(address);
        // No frame is run between Send and the checks, so the refusal has to be complete when Send
        // returns.
        request->Send();
        EXPECT_TRUE(request->IsDone()) << address;
        EXPECT_EQ(request->Error(), RequestError::Other) << address;
        EXPECT_NE(request->ErrorText().find("Refused"), std::string::npos) << request->ErrorText();
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WebRequestTest, FileDownloadIsCheckedAndCommittedOnlyWhenWhole) {
    auto body = Pattern(150'000);
    server.Put("/b.bundle", body);
    std::filesystem::path target = dataDir / "cache" / "b.bundle";
    const std::string old = "previous copy";
    // An older file is put in place first, so the test can tell a failed download that leaves the
    // target alone from one that truncates or replaces it.
    ASSERT_TRUE(Base::Files::WriteAtomic(target, old));

    struct Case {
        Fault fault;
        int status;
        RequestError error;
    } failures[] = {
        {Fault::WrongSize, 0, RequestError::Other},   {Fault::WrongDigest, 0, RequestError::Other},
        {Fault::ShortBody, 0, RequestError::Network}, {Fault::Drop, 0, RequestError::Network},
        {Fault::Status, 404, RequestError::Http},
    };
    for (const auto& c : failures) {
        server.SetFault("/b.bundle", c.fault, c.status);
        auto handler = std::make_unique<Net::DownloadHandlerFile>(target);
        // The expectation has to be set before the handler is moved into the request, because the
        // local pointer is empty afterwards. Each round therefore also needs a new handler.
        handler->Expect(ExpectationOf(body));
        auto request = Net::WebRequest::Get(Url("/b.bundle"), std::move(handler));
        request->Send();
        ASSERT_TRUE(RunUntilDone(*request));
        // Content that arrives but fails the size or digest check ends as Other, while a
        // connection cut short ends as Network.
        EXPECT_EQ(request->Error(), c.error) << request->ErrorText();
        EXPECT_EQ(Base::Files::ReadText(target), old) << "the target stays as it was";
        // Counts the entries of the target's directory. Exactly one, the old file itself, may
        // remain after a failure.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(target.parent_path()),
                                std::filesystem::directory_iterator()),
                  1)
            << "no partial download is left beside it";
    }

    // Without this the 404 of the last row would still apply to the download that is meant to
    // succeed.
    server.ClearFaults();
    auto handler = std::make_unique<Net::DownloadHandlerFile>(target);
    handler->Expect(ExpectationOf(body));
    auto request = Net::WebRequest::Get(Url("/b.bundle"), std::move(handler));
    request->Send();
    ASSERT_TRUE(RunUntilDone(*request));
    EXPECT_EQ(request->Error(), RequestError::None) << request->ErrorText();
    EXPECT_EQ(Base::Files::ReadAll(target), body);
    EXPECT_TRUE(request->Body().empty()) << "the body went to the file";
}

// Both faults share the error class Other, so only the text tells a maintainer or a log reader
// which check failed.
TEST_F(WebRequestTest, ExpectationNamesTheSizeAndDigestFaults) {
    auto body = Pattern(4096);
    server.Put("/c", body);
    struct Case {
        Fault fault;
        const char* text;
    } cases[] = {{Fault::WrongSize, "Wrong size"}, {Fault::WrongDigest, "Wrong SHA-256"}};
    for (const auto& c : cases) {
        server.SetFault("/c", c.fault);
        auto handler = std::make_unique<Net::DownloadHandlerBuffer>();
        handler->Expect(ExpectationOf(body));
        auto request = Net::WebRequest::Get(Url("/c"), std::move(handler));
        request->Send();
        ASSERT_TRUE(RunUntilDone(*request));
        EXPECT_EQ(request->Error(), RequestError::Other);
        EXPECT_NE(request->ErrorText().find(c.text), std::string::npos) << request->ErrorText();
    }
    // A body longer than expected fails as soon as its length is known.
    server.ClearFaults();
    auto handler = std::make_unique<Net::DownloadHandlerBuffer>();
    // The expected size is 100 but the server announces 4096, and the error has to name that
    // announced length.
    handler->Expect({100, std::string(64, '0')});
    auto request = Net::WebRequest::Get(Url("/c"), std::move(handler));
    request->Send();
    ASSERT_TRUE(RunUntilDone(*request));
    EXPECT_EQ(request->Error(), RequestError::Other);
    EXPECT_NE(request->ErrorText().find("announces 4096"), std::string::npos) << request->ErrorText();
}

TEST_F(WebRequestTest, MemoryBodiesHaveALimit) {
    server.Put("/big", Pattern(10'000));
    // No expectation is set here, so the handler's own limit of 1000 is what must stop the 10,000
    // byte body.
    auto request = Net::WebRequest::Get(Url("/big"), std::make_unique<Net::DownloadHandlerBuffer>(1000));
    request->Send();
    ASSERT_TRUE(RunUntilDone(*request));
    EXPECT_EQ(request->Error(), RequestError::Other);
    EXPECT_NE(request->ErrorText().find("longer than 1000"), std::string::npos) << request->ErrorText();
}

TEST_F(WebRequestTest, PostSendsTheJsonBody) {
    server.Put("/v1/userGameData/save/", std::string(R"({"ResultCode":0})"));
    const std::string json = R"({"GameServiceId":"x","KeyID":3})";
    auto request = Net::WebRequest::PostJson(Url("/v1/userGameData/save/"), json);
    request->Send();
    ASSERT_TRUE(RunUntilDone(*request));
    EXPECT_EQ(request->Error(), RequestError::None) << request->ErrorText();
    EXPECT_EQ(request->BodyText(), R"({"ResultCode":0})");
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    // The server's recorded headers are looked up by lower-case name. The list is a non-const
    // local copy because the map-style access needs it.
    EXPECT_EQ(requests[0].headers["content-type"], "application/json");
    EXPECT_EQ(requests[0].body, json);
}

TEST_F(WebRequestTest, AbortStopsARunningDownloadAndDropsItsFile) {
    server.Put("/slow", Pattern(100'000));
    // A stalled transfer delivers part of the body and then stops, which holds the request in a
    // running state with progress strictly between 0 and 1.
    server.SetFault("/slow", Fault::Stall);
    std::filesystem::path target = dataDir / "slow.bin";
    auto request = Net::WebRequest::Get(Url("/slow"), std::make_unique<Net::DownloadHandlerFile>(target));
    request->Send();
    // The result is not used, because the assertion on the next line fails if no bytes came in
    // time.
    RunUntil([&request] { return request->DownloadedBytes() > 0; });
    ASSERT_GT(request->DownloadedBytes(), 0u);
    EXPECT_FALSE(request->IsDone());
    EXPECT_GT(request->DownloadProgress(), 0.0f);
    EXPECT_LT(request->DownloadProgress(), 1.0f);
    // Abort takes effect at once: the request is done and out of the client's running set without
    // another frame.
    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), RequestError::Other);
    EXPECT_EQ(request->ErrorText(), "Request aborted");
    EXPECT_EQ(Net::HttpClient::Instance().RunningCount(), 0u);
    EXPECT_TRUE(std::filesystem::is_empty(dataDir.Path() / "data") || !std::filesystem::exists(target));
    EXPECT_FALSE(std::filesystem::exists(target));
    // Searches for the name as a substring, so a partial download stored as "slow.bin" plus some
    // suffix or prefix is found too.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir.Path()))
        EXPECT_EQ(entry.path().filename().string().find("slow.bin"), std::string::npos) << entry.path();
}

TEST_F(WebRequestTest, DestroyingARunningRequestAbortsIt) {
    server.Put("/slow", Pattern(100'000));
    server.SetFault("/slow", Fault::Stall);
    {
        // The inner scope ends the request's life while its transfer is still running, and the
        // count must fall back to 0 with no explicit Abort.
        auto request = Net::WebRequest::Get(Url("/slow"));
        request->Send();
        Tick();
        EXPECT_EQ(Net::HttpClient::Instance().RunningCount(), 1u);
    }
    EXPECT_EQ(Net::HttpClient::Instance().RunningCount(), 0u);
    // Running on gives any leftover work that still refers to the destroyed request a chance to
    // show itself.
    Tick(3);
}

TEST_F(WebRequestTest, FileAddressesReadALocalTree) {
    auto body = Pattern(70'000);
    // The folder name contains a space, so the address only works if escaping and unescaping
    // agree.
    std::filesystem::path tree = dataDir / "content tree" / "Brimlow" / "Live";
    ASSERT_TRUE(Base::Files::WriteAtomic(tree / "PatchInfo.json", body));
    std::string address = Net::Uri::FromLocalPath(tree / "PatchInfo.json").ToString();

    // The query is not part of the file name. It must be ignored when opening the file, so callers
    // can add one to any address.
    auto request = Net::WebRequest::Get(address + "?1700000000");
    request->Send();
    ASSERT_TRUE(RunUntilDone(*request));
    EXPECT_EQ(request->Error(), RequestError::None) << request->ErrorText();
    EXPECT_EQ(request->Body(), body);
    // No HTTP exchange took place, so the code stays 0 even on success. Callers must judge a local
    // read by Error.
    EXPECT_EQ(request->ResponseCode(), 0);

    // A missing local file reports Network and not Http, since there is no status to go with it.
    auto missing = Net::WebRequest::Get(Net::Uri::FromLocalPath(tree / "missing.json").ToString());
    missing->Send();
    ASSERT_TRUE(RunUntilDone(*missing));
    EXPECT_EQ(missing->Error(), RequestError::Network) << missing->ErrorText();
}

}  // namespace
