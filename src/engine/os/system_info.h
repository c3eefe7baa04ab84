#pragma once

#include <string_view>

namespace engine {

// Total memory in MB from the text of /proc/meminfo ("MemTotal: <n> kB"); 0 when it is missing.
int ParseMemTotalMb(std::string_view meminfo);
// Total memory of this machine in MB, from /proc/meminfo or else from sysconf; 0 when unknown.
int ReadSystemMemoryMb();
// True when some interface other than loopback is up and running with an IPv4 or IPv6 address.
bool AnyNetworkInterfaceUp();

}  // namespace engine
