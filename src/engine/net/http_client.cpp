#include "engine/net/http_client.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

bool SameHeaderName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (SameHeaderName(key, name)) return value;
  return std::nullopt;
}

HttpClient& InstallHttpClient(World& world, std::unique_ptr<HttpClient> client) {
  HttpClient& installed = world.SetService<HttpClient>(std::move(client));
  world.AddHook(FramePhase::BeforeUpdate, [&installed] { installed.Poll(); });
  return installed;
}

}  // namespace engine
