/*
 * Runs UserGameDataContainer against a loopback HTTP server and checks both the JSON it posts and
 * the result code its callback receives. The fixture writes the server address and key settings
 * before a test builds its container; the test then prepares an answer or a fault, calls Save or
 * Load, and runs frames until the callback has filled an optional. Refusals made inside the client
 * arrive during the call itself, so those tests run no frames. Account, key and body contents must
 * also stay out of the log.
 */
#include "game/data/UserGameDataContainer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/data/Encryption.h"
#include "platform/engine/Settings.h"
#include "platform/engine/SystemInfo.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using Fault = TestSupport::LoopbackHttpServer::Fault;
using namespace Kestrune::API::UserGameData;

constexpr const char* ServiceId = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr const char* Password = "Kx7#pQ2!zR";
/// "pass phrase 15b" enciphered with the password (openssl, see EncryptionTest).
constexpr const char* EncryptionKey = "kAzMXdBE2NLcWB29324IuQ==";
/// The service id enciphered with the pass phrase.
constexpr const char* RequestKey = "G2Gm3YXxIX9NSj00mtXwuy/srU4VmVp8H6OTCcRflwoSOQ9x3B9+WvGjpC+GBCzq";

class UserGameDataContainerTest : public TestSupport::EngineTest {
protected:
    UserGameDataContainerTest() {
        // The server is a member, so it is already constructed when this body asks for its
        // address. The setting ends in a slash, and the container appends v1/userGameData/save/ or
        // the load path to it.
        Engine::Settings::Set("gameDataServerUrl", server.BaseUrl() + "/api/");
        Engine::Settings::Set("gameDataServiceId", ServiceId);
        Engine::Settings::Set("gameDataEncryptionKey", EncryptionKey);
        Engine::Settings::Set("gameDataPassword", Password);
    }

    /// Runs frames until the callback has run.
    bool Wait(const std::optional<ResponseData>& answer) {
        // The optional is captured by reference, so the predicate sees the value the callback
        // stores during a later frame.
        return RunUntil([&answer] { return answer.has_value(); });
    }

    // Uses EXPECT_TRUE because ASSERT_TRUE cannot be used in a function that returns a value. If
    // no answer comes, a default ResponseData is returned instead of reading an empty optional.
    ResponseData SaveAnswer(UserGameDataContainer& container, const std::string& data = "progress") {
        std::optional<ResponseData> answer;
        container.Save(data, [&](const ResponseData& r) { answer = r; });
        EXPECT_TRUE(Wait(answer));
        return answer.value_or(ResponseData{});
    }

    TestSupport::LoopbackHttpServer server;
};

TEST_F(UserGameDataContainerTest, SavePostsTheRecordWithTheKeyAndReadsTheAnswer) {
    server.Put("/api/v1/userGameData/save/", R"({"ResultCode": 0, "Description": "saved", "GameData": ""})");
    UserGameDataContainer container;
    EXPECT_EQ(container.SaveUrl(), server.BaseUrl() + "/api/v1/userGameData/save/");
    // Has to come before Save, whose body carries this account in its Email and Password fields.
    container.SetAccount("player@example.org", "hunter2");
    ResponseData answer = SaveAnswer(container, "level=3");
    EXPECT_EQ(answer.ResultCode, ResultCode::SUCCESS);
    EXPECT_EQ(answer.Description, "saved");

    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].headers["content-type"], "application/json");
    // The ordered variant keeps the keys as they were sent; plain nlohmann::json would sort them
    // by name and hide a change of order.
    auto body = nlohmann::ordered_json::parse(requests[0].body);
    std::vector<std::string> keys;
    for (auto it = body.begin(); it != body.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"GameServiceId", "AppUUID", "Email", "Password", "GameData",
                                              "Key", "KeyID", "DeviceInfo"}));
    EXPECT_EQ(body["GameServiceId"], ServiceId);
    EXPECT_EQ(body["AppUUID"], Engine::SystemInfo::DeviceUniqueIdentifier());
    EXPECT_EQ(body["Email"], "player@example.org");
    EXPECT_EQ(body["Password"], "hunter2");
    EXPECT_EQ(body["GameData"], "level=3");
    EXPECT_EQ(body["Key"], RequestKey);
    EXPECT_EQ(body["KeyID"], 3);
    EXPECT_TRUE(body["DeviceInfo"].contains("DeviceModel"));
    EXPECT_TRUE(body["DeviceInfo"].contains("OSType"));

    // Neither the secrets, the account nor the bodies reach the log; the answer's status and length do.
    for (const char* secret : {Password, EncryptionKey, ServiceId, RequestKey, "hunter2",
                               "player@example.org", "pass phrase 15b", "saved"})
        EXPECT_FALSE(log.Contains(secret)) << secret;
    EXPECT_TRUE(log.Contains("status 200"));
}

TEST_F(UserGameDataContainerTest, LoadCarriesNoGameDataAndReturnsTheStoredOne) {
    // This answer has no Description, and the load still counts as a success, so that field is
    // optional.
    server.Put("/api/v1/userGameData/load/", R"({"ResultCode": 0, "GameData": "level=9"})");
    UserGameDataContainer container;
    std::optional<ResponseData> answer;
    container.Load([&](const ResponseData& r) { answer = r; });
    ASSERT_TRUE(Wait(answer));
    EXPECT_EQ(answer->ResultCode, ResultCode::SUCCESS);
    EXPECT_EQ(answer->GameData, "level=9");
    auto body = nlohmann::json::parse(server.Requests().at(0).body);
    // The field has to be absent, not just empty, while Email and Password are sent even though no
    // account was set.
    EXPECT_FALSE(body.contains("GameData"));
    EXPECT_EQ(body["Email"], "");
    EXPECT_EQ(body["Password"], "");
}

TEST_F(UserGameDataContainerTest, FailuresArriveAsTheClientsOwnCodes) {
    // Rows without a fault get their code from the body: ResultCode 5 maps to InvalidAccount,
    // while a missing code, a string "0" or text that is not JSON all become RESPONSE_ERROR. An
    // HTTP status of 500 and a dropped connection each have a code that does not depend on the
    // body.
    struct Case {
        const char* name;
        Fault fault;
        int status;
        std::string body;
        ResultCode code;
    } cases[] = {
        {"server answer", Fault::None, 0, R"({"ResultCode": 5, "Description": "no such account"})",
         ResultCode::InvalidAccount},
        {"no result code", Fault::None, 0, R"({"Description": "ok?"})", ResultCode::RESPONSE_ERROR},
        {"not JSON", Fault::None, 0, "<html>busy</html>", ResultCode::RESPONSE_ERROR},
        {"code of another type", Fault::None, 0, R"({"ResultCode": "0"})", ResultCode::RESPONSE_ERROR},
        {"HTTP error", Fault::Status, 500, "", ResultCode::HTTP_ERROR},
        {"dropped", Fault::Drop, 0, "", ResultCode::NETWORK_ERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The server is shared by all the cases, so a fault set for one would otherwise also hit
        // the next.
        server.ClearFaults();
        server.Put("/api/v1/userGameData/save/", c.body);
        if (c.fault != Fault::None)
            server.SetFault("/api/v1/userGameData/save/", c.fault, c.status);
        // A new container for each case keeps the state of one request from reaching the next.
        UserGameDataContainer container;
        EXPECT_EQ(SaveAnswer(container).ResultCode, c.code);
    }
}

TEST_F(UserGameDataContainerTest, ASecondRequestWhileOneIsInFlightGetsItsOwnInternalError) {
    server.Put("/api/v1/userGameData/save/", R"({"ResultCode": 0})");
    // The stalled answer keeps the first request open for as long as the test needs it.
    server.SetFault("/api/v1/userGameData/save/", Fault::Stall);
    UserGameDataContainer container;
    std::optional<ResponseData> first, second;
    container.Save("a", [&](const ResponseData& r) { first = r; });
    container.Load([&](const ResponseData& r) { second = r; });
    // No frame has run yet, so the refusal must have been delivered inside Load. It goes to the
    // second callback only; the first stays unanswered and the container stays busy with it.
    ASSERT_TRUE(second);
    EXPECT_EQ(second->ResultCode, ResultCode::INTERNAL_ERROR);
    EXPECT_FALSE(first);
    EXPECT_TRUE(container.IsBusy());
}

TEST_F(UserGameDataContainerTest, RequestsTimeOut) {
    Engine::Settings::Set("gameDataServerTimeoutSeconds", "1");
    Engine::Settings::Set("httpStallTimeoutSeconds", "0");
    server.Put("/api/v1/userGameData/save/", R"({"ResultCode": 0})");
    server.SetFault("/api/v1/userGameData/save/", Fault::Stall);
    UserGameDataContainer container;
    // A time-out has no code of its own and looks the same to the caller as a dropped connection.
    EXPECT_EQ(SaveAnswer(container).ResultCode, ResultCode::NETWORK_ERROR);
}

TEST_F(UserGameDataContainerTest, AKeyThatCannotBeMadeIsAnInternalErrorAndNothingIsSent) {
    // Not Base64, enciphered with another password, empty.
    const char* keys[] = {"not base64", RequestKey, ""};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        // Set before the container is built, so each round starts from the key under test.
        Engine::Settings::Set("gameDataEncryptionKey", key);
        UserGameDataContainer container;
        std::optional<ResponseData> answer;
        container.Save("x", [&](const ResponseData& r) { answer = r; });
        // The callback has to run within Save, since no frames are run here.
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->ResultCode, ResultCode::INTERNAL_ERROR);
    }
    // Checked after the whole loop, so a request sent for any of the three keys would show.
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
