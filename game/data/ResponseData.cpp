/*
 * Turns a server's answer text into a ResponseData, or builds one locally for a client failure, so
 * callers handle both alike. Parse checks size, JSON form, result code and texts in that order and
 * returns a failed status at the first problem, so no half-filled answer gets out.
 */
#include "game/data/ResponseData.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Kestrune::API::UserGameData {
namespace {

using Json = nlohmann::json;

/// The answer's own values sit at depth 1; nothing needs to nest deeper than this.
constexpr int MaxDepth = 16;

}  // namespace

const char* ToString(ResultCode code) {
    // No default case, so compilers can warn when a new enumerator is left out. Values cast from a
    // server number may match no case and reach the return at the end.
    switch (code) {
        case ResultCode::UNKNOWN_ERROR:
            return "UNKNOWN_ERROR";
        case ResultCode::INTERNAL_ERROR:
            return "INTERNAL_ERROR";
        case ResultCode::SERVER_ERROR:
            return "SERVER_ERROR";
        case ResultCode::RESPONSE_ERROR:
            return "RESPONSE_ERROR";
        case ResultCode::HTTP_ERROR:
            return "HTTP_ERROR";
        case ResultCode::NETWORK_ERROR:
            return "NETWORK_ERROR";
        case ResultCode::SUCCESS:
            return "SUCCESS";
        case ResultCode::EmptyGameData:
            return "EmptyGameData";
        case ResultCode::InvalidGameServiceID:
            return "InvalidGameServiceID";
        case ResultCode::InvalidGameServiceAuthID:
            return "InvalidGameServiceAuthID";
        case ResultCode::InvalidGameServiceAuth:
            return "InvalidGameServiceAuth";
        case ResultCode::InvalidAccount:
            return "InvalidAccount";
        case ResultCode::RequestInvalid:
            return "RequestInvalid";
        case ResultCode::ConnectionOverflow:
            return "ConnectionOverflow";
    }
    return "UNKNOWN_ERROR";
}

ResponseData ResponseData::CreateErrorData(UserGameData::ResultCode myErrorCode, std::string myDescription,
                                           std::string myGameData) {
    // Inside the class the member ResultCode hides the type of that name, hence the UserGameData::
    // on the parameter.
    ResponseData data;
    data.ResultCode = myErrorCode;
    data.Description = std::move(myDescription);
    data.GameData = std::move(myGameData);
    return data;
}

Base::Result<ResponseData> ResponseData::Parse(std::string_view text) {
    // Checked before parsing, so an oversized text costs no parsing work; exactly 16777216 bytes
    // still pass.
    if (text.size() > MaxTextBytes)
        return Base::Status::Fail("The answer is longer than " + std::to_string(MaxTextBytes) + " bytes");
    Json root;
    try {
        // The callback sees the depth of each element as it is parsed. A value inside 16 nested
        // containers passes, one inside 17 throws, and the catch below reports it like malformed
        // JSON. Returning true keeps the element.
        root = Json::parse(text.begin(), text.end(), [](int depth, Json::parse_event_t, Json&) {
            if (depth > MaxDepth)
                throw std::runtime_error("nested too deep");
            return true;
        });
    } catch (const std::exception&) {
        return Base::Status::Fail("The answer is not JSON");
    }
    if (!root.is_object())
        return Base::Status::Fail("The answer is not a JSON object");
    ResponseData data;
    auto code = root.find("ResultCode");
    // A code written as 1.0 or "1" is refused too, since neither is stored as an integer.
    if (code == root.end() || !code->is_number_integer())
        return Base::Status::Fail("The answer has no whole-number ResultCode");
    auto value = code->get<std::int64_t>();
    // Must precede the cast, as the enum is held in an int: 3000000000 is refused here. A value in
    // range but without a name, such as 42, is kept, and ToString gives "UNKNOWN_ERROR" for it.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return Base::Status::Fail("The answer's ResultCode is out of range");
    data.ResultCode = static_cast<UserGameData::ResultCode>(value);
    for (auto [key, field] :
         {std::pair{"Description", &data.Description}, std::pair{"GameData", &data.GameData}}) {
        auto found = root.find(key);
        // An absent or null text leaves the field empty and is no error.
        if (found == root.end() || found->is_null())
            continue;
        if (!found->is_string())
            return Base::Status::Fail(std::string("The answer's ") + key + " is not a text");
        *field = found->get<std::string>();
    }
    return data;
}

}  // namespace Kestrune::API::UserGameData
