#pragma once

#include <string_view>

namespace App {

/// Whether an address may go to the system's handler: web pages over https and mail. Anything else (file:,
/// store schemes no desktop handles, program launchers) stays in the log.
bool MaySystemOpen(std::string_view url);

/// The desktop's URL opener: hands an allowed address to the system's browser or mail program through SDL;
/// a refused or failed address is logged.
void OpenWithSystem(std::string_view url);

}  // namespace App
