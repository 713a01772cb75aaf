/*
 * Builds a mailto link and hands it to the engine to open. The body is first put together as plain
 * text, device details before the invitation to write, and is escaped as a whole only when the
 * link is formed. Subject and body go through the same EscapeURL.
 */
#include "game/core/utils/EmailUtils.h"

#include "platform/base/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Settings.h"
#include "platform/engine/SystemInfo.h"
#include "platform/l10n/LocalizationManager.h"

std::string EmailUtils::EscapeURL(std::string_view url) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    // Each byte becomes at most three characters, so the string does not have to grow in the loop.
    escaped.reserve(url.size() * 3);
    for (char c : url) {
        // Made unsigned so that bytes above 0x7F give table indexes from 0 to 15 below.
        auto byte = static_cast<unsigned char>(c);
        bool keep = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                    (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' || byte == '*';
        if (keep) {
            escaped += c;
        } else if (byte == ' ') {
            // Blanks get their final form directly; a plus sign falls to the branch below and
            // becomes "%2B".
            escaped += "%20";
        } else {
            escaped += '%';
            // High half first, then low: byte 0xC3 gives 12 and 3, written as "%C3".
            escaped += Hex[byte >> 4];
            escaped += Hex[byte & 0x0F];
        }
    }
    return escaped;
}

void EmailUtils::SendEmailForFeedback(std::string_view subject, std::string_view writeHere) {
    const std::string address = Engine::Settings::GetString(SupportMailAddressSetting);
    if (address.empty()) {
        Base::Log::Error(std::string("No support mail address (setting '") + SupportMailAddressSetting +
                         "'): the feedback mail is not opened");
        return;
    }
    constexpr const char* Rule = "________________________";
    constexpr const char* NewLine = "\n";
    std::string body;
    auto line = [&body](std::string_view text) {
        body += text;
        body += NewLine;
    };
    line(Rule);
    line("Model : " + Engine::SystemInfo::DeviceModel());
    line("OS : " + Engine::SystemInfo::OperatingSystem());
    line("ID : " + Engine::SystemInfo::DeviceUniqueIdentifier());
    line("Version : " + Engine::Application::Version());
    line("Language : " + L10n::LocalizationManager::CurrentLanguage());
    line("LanguageCode : " + L10n::LocalizationManager::CurrentLanguageCode());
    line(Rule);
    // With the newline that the helper adds, this leaves three empty lines before the invitation.
    line("\n\n");
    body += writeHere;
    // Escaping turns line breaks into "%0A" and "&" into "%26", so no text in the body can end its
    // field early.
    Engine::Application::OpenURL("mailto:" + address + "?subject=" + EscapeURL(subject) +
                                 "&body=" + EscapeURL(body));
}
