#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/data/Encryption.h"
#include "game/data/RequestLoadData.h"
#include "game/data/RequestSaveData.h"
#include "game/data/ResponseData.h"

namespace Net {
class WebRequest;
}

namespace Kestrune::API::UserGameData {

/// A client of the game-data server: saves a text of game data under an account and loads it back, as JSON
/// over an HTTPS POST to "<URL>/v1/userGameData/save/" or ".../load/", proving the game's identity with a key
/// made from the configured secrets. One request at a time; its callback runs on the main thread with the
/// server's answer or the client's own failure code. No flow of the game uses it.
///
/// Nothing secret reaches the log: not the secrets, the key, the account, nor either body (only the answer's
/// status and length are written).
class UserGameDataContainer {
public:
    static constexpr std::int32_t RESPONSE_RESULT_OK = 200;
    using ResponseCallback = std::function<void(const ResponseData& response)>;

    UserGameDataContainer();
    /// Aborts a request in flight; its callback is not called.
    ~UserGameDataContainer();
    UserGameDataContainer(const UserGameDataContainer&) = delete;
    UserGameDataContainer& operator=(const UserGameDataContainer&) = delete;

    void SetAccount(std::string myEmail, std::string myPassword);
    void Save(std::string myGameData, ResponseCallback myOnCallBackSave);
    void Load(ResponseCallback myOnCallBackLoad);

    /// A request is in flight.
    bool IsBusy() const;
    const std::string& SaveUrl() const { return _saveUrl; }
    const std::string& LoadUrl() const { return _loadUrl; }

private:
    /// What a request in flight shares with the routine that waits for its answer.
    struct InFlight {
        std::shared_ptr<Net::WebRequest> _request;
        ResponseCallback callback;
    };

    /// The request key: the pass phrase deciphered from the configured key, then the service id enciphered
    /// with it.
    Base::Result<std::string> MakeKey();
    void Send(const std::string& url, std::string body, ResponseCallback callback);

    Library::Encryption _encryption;
    std::shared_ptr<InFlight> inFlight_;
    RequestSaveData _requestSaveData;
    RequestLoadData _requestLoadData;
    std::string _email;
    std::string _password;
    std::string _saveUrl;
    std::string _loadUrl;
};

}  // namespace Kestrune::API::UserGameData
