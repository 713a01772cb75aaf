/*
 * Builds the JSON body of a save request. The constructor fills in the service id, device
 * identifier and key id; the caller sets the account, game data and key before ToJson.
 */
#include "game/data/RequestSaveData.h"

#include "game/data/ApiConfig.h"
#include "platform/engine/SystemInfo.h"

namespace Kestrune::API::UserGameData {

RequestSaveData::RequestSaveData()
    : GameServiceId(ApiConfig::GAME_SERVICE_ID()),
      AppUUID(Engine::SystemInfo::DeviceUniqueIdentifier()),
      KeyID(ApiConfig::ENCRYPTION_KEY_ID) {}

std::string RequestSaveData::ToJson() const {
    // The ordered type keeps the keys in insertion order, where plain json would sort them. The
    // text includes Password, so keep it out of logs.
    nlohmann::ordered_json json;
    json["GameServiceId"] = GameServiceId;
    json["AppUUID"] = AppUUID;
    json["Email"] = Email;
    json["Password"] = Password;
    json["GameData"] = GameData;
    json["Key"] = Key;
    json["KeyID"] = KeyID;
    json["DeviceInfo"] = DeviceInfo.ToJson();
    return json.dump();
}

}  // namespace Kestrune::API::UserGameData
