// The record of one advertisement event: a load, a show, a reward or a revenue report.
#pragma once

#include "engine/scene/Object.h"

#include <string>

namespace Zamtor::Runtime {

// Unavailable: a show was asked for while the format was not ready. Revenue records also carry it.
enum class AdResultType { Unavailable, Success, Failed };
constexpr const char* EnumNames(AdResultType) {
    return "Unavailable Success Failed";
}
const char* ToString(AdResultType type);

struct AdResult {
    AdResultType type = AdResultType::Unavailable;
    std::string adUnitId;
    std::string adFormat;
    std::string networkName;
    std::string placement;  // Show and reward records only.
    float revenue = 0;
    std::string currency = "USD";
    std::string errorCode;
    std::string errorMessage;

    bool operator==(const AdResult&) const = default;
    static void Describe(Engine::Schema<AdResult>& schema);
};

}  // namespace Zamtor::Runtime
