/*
 * Describes `AdResult` to the schema, and turns it into a `Services::Value` and back. One table of
 * text members drives all three, so a name always stands for the same member; `type` and `revenue`
 * are handled by hand beside it. Reading is strict where writing is complete: a record comes back
 * whole or not at all.
 */
#include "runtime/ad/AdResult.h"

#include "engine/content/Schema.h"
#include "runtime/ad/AdResultEvents.h"

namespace Zamtor::Runtime {
namespace {

// A text member added here is described, written and read at once. Values stored without it are
// then refused by `Read`, which asks for each name in the table.
constexpr std::pair<const char*, std::string AdResult::*> kTexts[] = {
    {"adUnitId", &AdResult::adUnitId},         {"adFormat", &AdResult::adFormat},
    {"networkName", &AdResult::networkName},   {"placement", &AdResult::placement},
    {"currency", &AdResult::currency},         {"errorCode", &AdResult::errorCode},
    {"errorMessage", &AdResult::errorMessage},
};

}  // namespace

// A number outside the enumeration also ends as "Unavailable", because `break` and an unmatched
// value both reach the last return.
const char* ToString(AdResultType type) {
    switch (type) {
        case AdResultType::Success: return "Success";
        case AdResultType::Failed: return "Failed";
        case AdResultType::Unavailable: break;
    }
    return "Unavailable";
}

void AdResult::Describe(Engine::Schema<AdResult>& schema) {
    schema.Field("type", &AdResult::type).Field("revenue", &AdResult::revenue);
    for (const auto& [name, text] : kTexts) schema.Field(name, text);
}

}  // namespace Zamtor::Runtime

namespace Services {

using Zamtor::Runtime::AdResult;
using Zamtor::Runtime::AdResultType;

Value ValueFormat<AdResult>::Write(const AdResult& result) {
    Value::Map fields{{"type", static_cast<int>(result.type)}, {"revenue", result.revenue}};
    for (const auto& [name, text] : Zamtor::Runtime::kTexts) fields.emplace_back(name, result.*text);
    return fields;
}

std::optional<AdResult> ValueFormat<AdResult>::Read(const Value& value) {
    const auto type = value.Member<unsigned>("type");
    const auto revenue = value.Member<float>("revenue");
    // `Failed` is the last enumerator, so 0 to 2 pass and 3 is refused. An enumerator added after
    // it needs this bound moved.
    if (!type || *type > static_cast<unsigned>(AdResultType::Failed) || !revenue) return std::nullopt;

    AdResult result{.type = static_cast<AdResultType>(*type), .revenue = *revenue};
    for (const auto& [name, text] : Zamtor::Runtime::kTexts) {
        const auto stored = value.Member<std::string>(name);
        // Only an absent text refuses the record; one that is present but empty is kept.
        if (!stored) return std::nullopt;
        result.*text = *stored;
    }
    return result;
}

}  // namespace Services
