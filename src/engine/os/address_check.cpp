#include "engine/os/address_check.h"

#include <cctype>

namespace engine {

namespace {

constexpr size_t kMaxLength = 2048;
constexpr std::string_view kStorePage = "https://play.google.com/store/apps/details?id=";

bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

AddressCheck Refuse(std::string reason) { return {false, "", std::move(reason)}; }

// The part after "scheme:" of an http or https address: "//host[:port][/path][?query][#part]".
AddressCheck CheckWeb(std::string_view address, std::string_view rest) {
  if (rest.substr(0, 2) != "//") return Refuse("malformed address: no \"//\" after the scheme");
  rest.remove_prefix(2);
  const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  bool hasName = false;
  for (char c : host) {
    if (IsAlnum(c))
      hasName = true;
    else if (c != '.' && c != '-' && c != ':' && c != '[' && c != ']')
      return Refuse("malformed address: unexpected character in the host");
  }
  if (!hasName) return Refuse("malformed address: no host");
  return {true, std::string(address), ""};
}

AddressCheck CheckStore(std::string_view rest) {
  constexpr std::string_view kDetails = "//details?id=";
  if (rest.substr(0, kDetails.size()) != kDetails)
    return Refuse("malformed store address: expected details?id=");
  const std::string_view package = rest.substr(kDetails.size());
  if (package.empty()) return Refuse("malformed store address: no package");
  for (char c : package)
    if (!IsAlnum(c) && c != '.' && c != '_') return Refuse("malformed store address: bad package name");
  return {true, std::string(kStorePage) + std::string(package), ""};
}

}  // namespace

AddressCheck CheckAddress(std::string_view address) {
  if (address.empty()) return Refuse("empty address");
  if (address.size() > kMaxLength) return Refuse("address too long");
  for (char ch : address) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7f) return Refuse("control character in the address");
    if (c == ' ') return Refuse("space in the address");
    if (c >= 0x80) return Refuse("non-ASCII character in the address");
  }
  const size_t colon = address.find(':');
  if (colon == std::string_view::npos || colon == 0) return Refuse("malformed address: no scheme");
  for (char c : address.substr(0, colon))
    if (!IsAlnum(c) && c != '+' && c != '-' && c != '.') return Refuse("malformed address: bad scheme");
  const std::string scheme = Lower(address.substr(0, colon));
  const std::string_view rest = address.substr(colon + 1);
  if (scheme == "http" || scheme == "https") return CheckWeb(address, rest);
  if (scheme == "market") return CheckStore(rest);
  return Refuse("scheme \"" + scheme + ":\" is not allowed");
}

}  // namespace engine
