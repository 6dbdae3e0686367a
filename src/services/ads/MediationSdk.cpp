/*
 * Turns an advertisement error code into text for messages.
 */
#include "services/ads/MediationSdk.h"

namespace Services {

std::string ToString(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::Unspecified: return "Unspecified";
        case AdErrorCode::NoFill: return "NoFill";
        case AdErrorCode::NotReady: return "NotReady";
        case AdErrorCode::AlreadyShowing: return "AlreadyShowing";
        case AdErrorCode::DisplayFailed: return "DisplayFailed";
    }
    // Reached by a code without an enumerator: a provider's 42 comes out as "42".
    return std::to_string(static_cast<int>(code));
}

}  // namespace Services
