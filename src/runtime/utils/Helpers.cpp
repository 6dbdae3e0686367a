/*
 * Keeps one wait for each distinct number of seconds; growth of the map leaves its elements in
 * place, so returned references stay valid.
 */
#include "runtime/utils/Helpers.h"

#include <unordered_map>

namespace Zamtor::Runtime::Helpers {

using namespace Engine;

Wait& GetWaitForSeconds(float seconds) {
    static std::unordered_map<float, Wait> waits;
    return waits.try_emplace(seconds, Seconds(seconds)).first->second;
}

}  // namespace Zamtor::Runtime::Helpers
