/*
 * Finds the machine's memory size and network state. The memory figure is parsed from
 * /proc/meminfo, and a page count from sysconf stands in whenever that yields 0.
 */
#include "engine/os/system_info.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {

int ParseMemTotalMb(std::string_view meminfo) {
  constexpr std::string_view kLabel = "MemTotal:";
  size_t at = meminfo.find(kLabel);
  // Only a label at the start of a line counts; a match inside a longer name is passed over.
  while (at != std::string_view::npos && at != 0 && meminfo[at - 1] != '\n')
    at = meminfo.find(kLabel, at + 1);
  if (at == std::string_view::npos) return 0;
  std::string_view rest = meminfo.substr(at + kLabel.size());
  // find_first_not_of gives npos when only blanks are left; min turns that into the full size,
  // which remove_prefix needs.
  rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
  long long kb = 0;
  auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), kb);
  if (error != std::errc() || kb <= 0) return 0;
  std::string_view unit(end, static_cast<size_t>(rest.data() + rest.size() - end));
  unit.remove_prefix(std::min(unit.find_first_not_of(" \t"), unit.size()));
  if (unit.substr(0, 2) != "kB") return 0;
  // Whole MB, rounded down: 16384000 kB gives 16000.
  return static_cast<int>(kb / 1024);
}

int ReadSystemMemoryMb() {
  std::ifstream file("/proc/meminfo");
  if (file) {
    std::ostringstream text;
    text << file.rdbuf();
    if (int mb = ParseMemTotalMb(text.str()); mb > 0) return mb;
  }
  const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

bool AnyNetworkInterfaceUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
    // The list has one entry per interface and address, and an entry without an address has a null
    // ifa_addr.
    if (!i->ifa_addr || (i->ifa_addr->sa_family != AF_INET && i->ifa_addr->sa_family != AF_INET6)) continue;
    const unsigned flags = i->ifa_flags;
    up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return up;
}

}  // namespace engine
