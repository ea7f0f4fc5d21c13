/*
 * Scans the kernel's status lines for the peak entry; stol skips the blanks before its number and
 * stops at the unit.
 */
#include "tests/support/peak_memory.h"

#include <fstream>
#include <string>

namespace ampacity::test {

long PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

}  // namespace ampacity::test
