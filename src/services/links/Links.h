// Opens web pages in the platform's browser, and nothing but web pages.
#pragma once

#include <functional>
#include <string>

namespace Services {

class Links {
public:
    // Hands an address to the browser and says whether that worked.
    using Browser = std::function<bool(const std::string& url)>;

    // Without a browser, as in tests, an opened link is only logged.
    explicit Links(Browser browser = {}) : browser(std::move(browser)) {}

    // Refuses, with a warning, whatever is not a well-formed http or https address.
    bool Open(const std::string& url) const;

private:
    Browser browser;
};

}  // namespace Services
