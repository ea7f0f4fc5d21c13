#pragma once

namespace ampacity::test {

// The most this process has held in memory since it started (VmHWM), in kB; -1 if unknown.
long PeakResidentKb();

}  // namespace ampacity::test
