#pragma once

#include <string>
#include <string_view>

/// The feedback mail's helpers.
class EmailUtils {
public:
    /// The setting that holds the support mail address.
    static constexpr const char* SupportMailAddressSetting = "supportMailAddress";

    /// Opens a mail to the support address with the subject and a body of device information (model, OS,
    /// installation identifier, app version, current language and its code) followed by `writeHere`, the
    /// invitation to write. The caller passes both texts in the current language. Without a support
    /// address nothing opens (an error line says so).
    static void SendEmailForFeedback(std::string_view subject, std::string_view writeHere);

    /// URL form escaping (letters, digits and "-_.*" stay, a blank becomes "+", every other byte %XX),
    /// then every "+" replaced by "%20"; a plus sign of the input is escaped first, so it stays "%2B".
    static std::string EscapeURL(std::string_view url);
};
