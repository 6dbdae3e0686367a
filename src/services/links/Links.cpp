/*
 * Checks an address by its characters, scheme and first host character before handing it,
 * unaltered, to the browser callback.
 */
#include "services/links/Links.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>

namespace Services {
namespace {

// Anything else is percent-encoded in a proper address.
bool IsAddressCharacter(unsigned char c) {
    constexpr std::string_view kPunctuation = "-._~:/?#[]@!$&'()*+,;=%";
    // The range test comes first because isalnum may accept bytes above 0x7F in some locales.
    return (c < 0x80 && std::isalnum(c)) || kPunctuation.find(static_cast<char>(c)) != kPunctuation.npos;
}

bool IsWebAddress(std::string url) {
    if (!std::ranges::all_of(url, IsAddressCharacter)) return false;
    for (char& c : url) c = static_cast<char>(std::tolower(c));
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (url.starts_with(scheme) && url.size() > scheme.size()) {
            const char hostStart = url[scheme.size()];
            return std::isalnum(hostStart) || hostStart == '[';
        }
    }
    return false;
}

}  // namespace

bool Links::Open(const std::string& url) const {
    if (!IsWebAddress(url)) {
        Engine::Log::Warning("Refused to open a link that is not an http or https address");
        return false;
    }
    Engine::Log::Info("Opening {}", url);
    if (browser && !browser(url)) {
        Engine::Log::Warning("No browser could open {}", url);
        return false;
    }
    return true;
}

}  // namespace Services
