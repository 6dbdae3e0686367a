// The event, listener, variable and reference that carry an `AdResult`.
#pragma once

#include "quorvane/GameEventListener.h"
#include "quorvane/Reference.h"
#include "runtime/ad/AdResult.h"

// Has to be declared before anything makes the compiler instantiate the general format for
// `AdResult`, so it stands ahead of the aliases.
template <>
struct Services::ValueFormat<Zamtor::Runtime::AdResult> {
    static Value Write(const Zamtor::Runtime::AdResult& result);
    // Gives nothing, not a partly filled record, when a member is missing or `type` is out of
    // range.
    static std::optional<Zamtor::Runtime::AdResult> Read(const Value& value);
};

namespace Zamtor::Runtime {

using AdResultGameEvent = Quorvane::GameEventOf<AdResult>;
using AdResultGameEventListener = Quorvane::GameEventListenerOf<AdResult>;
using AdResultEvent = Engine::Callbacks<AdResult>;
using AdResultVariable = Quorvane::Variable<AdResult>;
using AdResultReference = Quorvane::BaseReference<AdResult>;

}  // namespace Zamtor::Runtime
