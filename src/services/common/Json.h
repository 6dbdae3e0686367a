// Values as JSON text, the form in which the local services keep their files.
#pragma once

#include "services/common/Value.h"

namespace Services::Json {

enum class Layout { OneLine, Indented };

// Numbers that are not finite become null, and bytes that are not UTF-8 the replacement character.
std::string Write(const Value& value, Layout layout);

// Nothing when the text is anything but one well-formed JSON object.
std::optional<Value::Map> ReadObject(std::string_view text);

}  // namespace Services::Json
