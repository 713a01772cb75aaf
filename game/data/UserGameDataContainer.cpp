/*
 * Sends one save or load request at a time to the game-data server and turns its outcome into a
 * `ResponseData`. `Save` and `Load` make a key, fill their request and pass its JSON to `Send`,
 * which posts it and starts a routine that checks for the answer once a frame. The container owns
 * the in-flight record and the routine refers to it only weakly, so a container destroyed during
 * the wait leaves the callback uncalled. `SetAccount` has to come before a request, which copies
 * the account as it is made.
 */
#include "game/data/UserGameDataContainer.h"

#include "game/data/ApiConfig.h"
#include "platform/engine/Debug.h"
#include "platform/mvvm/RoutineExecutor.h"
#include "platform/net/WebRequest.h"

namespace Kestrune::API::UserGameData {
namespace {

// Adds every slash itself, so `path` must neither start nor end with one.
std::string Address(const std::string& path) {
    return ApiConfig::URL() + "/" + ApiConfig::VERSION + "/" + path + "/";
}

// Checks the transport first, then the status, then the body, so only an error-free 200 answer is
// parsed. The code inside a parsed body is passed on as it is.
ResponseData ResultOf(const Net::WebRequest& request) {
    switch (request.Error()) {
        case Net::RequestError::Network:
            return ResponseData::CreateErrorData(ResultCode::NETWORK_ERROR, request.ErrorText(), "");
        case Net::RequestError::Http:
            return ResponseData::CreateErrorData(ResultCode::HTTP_ERROR, request.ErrorText(), "");
        case Net::RequestError::Other:
        case Net::RequestError::None:
            break;
    }
    if (request.Error() != Net::RequestError::None ||
        request.ResponseCode() != UserGameDataContainer::RESPONSE_RESULT_OK)
        return ResponseData::CreateErrorData(ResultCode::RESPONSE_ERROR, request.ErrorText(), "");
    // An answer without a code or that is not JSON is no success.
    auto parsed = ResponseData::Parse(request.BodyText());
    if (!parsed)
        return ResponseData::CreateErrorData(ResultCode::RESPONSE_ERROR, parsed.Message(), "");
    return std::move(parsed).Value();
}

// The parameters are taken by value because the coroutine runs on after the call has returned;
// references could dangle after the first wait.
Engine::Routine WaitForAnswer(std::weak_ptr<void> owner, std::shared_ptr<Net::WebRequest> request,
                              std::function<void()> finish) {
    while (!request->IsDone())
        co_await Engine::NextFrame{};
    // `owner` is the in-flight record, so this drops the answer once the container has let go of
    // it.
    if (!owner.expired())
        finish();
}

}  // namespace

UserGameDataContainer::UserGameDataContainer()
    : _saveUrl(Address("userGameData/save")), _loadUrl(Address("userGameData/load")) {}

UserGameDataContainer::~UserGameDataContainer() {
    if (inFlight_ && inFlight_->_request)
        inFlight_->_request->Abort();
}

void UserGameDataContainer::SetAccount(std::string myEmail, std::string myPassword) {
    _email = std::move(myEmail);
    _password = std::move(myPassword);
}

bool UserGameDataContainer::IsBusy() const {
    // The record stays after an answer with its `_request` cleared, so both have to be tested.
    return inFlight_ && inFlight_->_request;
}

// Either step can fail; the caller gets the message of the one that did.
Base::Result<std::string> UserGameDataContainer::MakeKey() {
    auto passPhrase = _encryption.Decrypt(ApiConfig::ENCRYPTION_KEY(), ApiConfig::PASSWORD());
    if (!passPhrase)
        return Base::Status::Fail("The configured encryption key cannot be deciphered: " +
                                  passPhrase.Message());
    return _encryption.Encrypt(ApiConfig::GAME_SERVICE_ID(), passPhrase.Value());
}

void UserGameDataContainer::Save(std::string myGameData, ResponseCallback myOnCallBackSave) {
    // A refusal calls the new callback before `Save` returns and leaves the running request alone.
    if (IsBusy()) {
        if (myOnCallBackSave)
            myOnCallBackSave(ResponseData::CreateErrorData(ResultCode::INTERNAL_ERROR,
                                                           "A request is already in flight", ""));
        return;
    }
    // The key comes before any request field is touched, so a failure here sends nothing.
    auto key = MakeKey();
    if (!key) {
        if (myOnCallBackSave)
            myOnCallBackSave(ResponseData::CreateErrorData(ResultCode::INTERNAL_ERROR, key.Message(), ""));
        return;
    }
    // Starts from an empty request so that no field of the last save carries over.
    _requestSaveData = RequestSaveData();
    _requestSaveData.Email = _email;
    _requestSaveData.Password = _password;
    _requestSaveData.GameData = std::move(myGameData);
    _requestSaveData.Key = std::move(key).Value();
    Send(_saveUrl, _requestSaveData.ToJson(), std::move(myOnCallBackSave));
}

void UserGameDataContainer::Load(ResponseCallback myOnCallBackLoad) {
    if (IsBusy()) {
        if (myOnCallBackLoad)
            myOnCallBackLoad(ResponseData::CreateErrorData(ResultCode::INTERNAL_ERROR,
                                                           "A request is already in flight", ""));
        return;
    }
    // The same order as in `Save`: refuse when busy, make the key, then fill a fresh request.
    auto key = MakeKey();
    if (!key) {
        if (myOnCallBackLoad)
            myOnCallBackLoad(ResponseData::CreateErrorData(ResultCode::INTERNAL_ERROR, key.Message(), ""));
        return;
    }
    _requestLoadData = RequestLoadData();
    _requestLoadData.Email = _email;
    _requestLoadData.Password = _password;
    _requestLoadData.Key = std::move(key).Value();
    Send(_loadUrl, _requestLoadData.ToJson(), std::move(myOnCallBackLoad));
}

// Must be called only when not busy: replacing `inFlight_` frees the earlier record, and that
// request's callback would never run.
void UserGameDataContainer::Send(const std::string& url, std::string body, ResponseCallback callback) {
    auto inFlight = std::make_shared<InFlight>();
    inFlight->_request = Net::WebRequest::PostJson(url, std::move(body));
    inFlight->_request->SetTimeoutSeconds(ApiConfig::TimeoutSeconds());
    inFlight->callback = std::move(callback);
    inFlight_ = inFlight;
    std::shared_ptr<Net::WebRequest> request = inFlight->_request;
    request->Send();
    // A strong pointer in the lambda would keep the record alive after the container is gone, and
    // the callback would still be called.
    std::weak_ptr<InFlight> weak = inFlight;
    Mvvm::RoutineExecutor().RunOnCoroutine(WaitForAnswer(inFlight, request, [weak] {
        auto done = weak.lock();
        if (!done || !done->_request)
            return;
        Net::WebRequest& answer = *done->_request;
        Engine::Debug::Log("UserGameData answer: status " + std::to_string(answer.ResponseCode()) + ", " +
                           std::to_string(answer.Body().size()) + " bytes");
        ResponseData result = ResultOf(answer);
        // The callback is moved out and `_request` cleared before the call, so `IsBusy` is already
        // false and the callback can start the next request itself.
        ResponseCallback callback = std::move(done->callback);
        done->_request.reset();
        if (callback)
            callback(result);
    }));
}

}  // namespace Kestrune::API::UserGameData
