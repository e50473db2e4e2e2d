#include "engine/render/RenderDevice.h"

#include <atomic>

namespace mm {

RenderDevice::RenderDevice() {
    static std::atomic<uint64_t> serial{1};
    _Serial = serial++;
}

}  // namespace mm
