/*
 * Raises two glibc malloc limits to 32 and 64 MB; without glibc, does nothing.
 */
#include "engine/platform/Memory.h"

#include <malloc.h>

namespace Engine {

void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
#endif
}

}  // namespace Engine
