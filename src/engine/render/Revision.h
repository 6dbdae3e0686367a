// Lets the graphics device follow an asset that knows nothing of it: whether it changed, and whether it still
// exists. The asset may be made and dropped on any thread.
#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

class Revision {
public:
    Revision() = default;
    Revision(const Revision&) = delete;
    Revision& operator=(const Revision&) = delete;

    void Advance() { ++*number; }
    // Never 0.
    std::uint64_t Number() const { return *number; }
    // Expires with the asset. No other asset gets its address while a weak pointer to it remains.
    const std::shared_ptr<std::uint64_t>& Identity() const { return number; }

private:
    std::shared_ptr<std::uint64_t> number = std::make_shared<std::uint64_t>(1);
};

}  // namespace Engine
