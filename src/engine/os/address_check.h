#pragma once

#include <string>
#include <string_view>

namespace engine {

// The verdict on an address the game asks to open.
struct AddressCheck {
  bool allowed = false;
  std::string target;  // what the desktop opens: the address itself, or the store's web page
  std::string reason;  // why it was refused
};

// Allows http:// and https:// addresses with a host, and store pages "market://details?id=<package>",
// which open as the store's web page (a desktop has no store app to take them). Refuses every
// other scheme, control characters, spaces, non-ASCII bytes (they must be percent-encoded),
// user names before the host, and addresses longer than 2048 characters.
AddressCheck CheckAddress(std::string_view address);

}  // namespace engine
