// How content writes this library's own element types. Include it where one of them is described.
#pragma once

#include "engine/content/Codec.h"
#include "quorvane/Elements.h"

namespace Engine {

template <>
struct Codec<char32_t> {
    static void Read(char32_t& value, const Data& data, ReadContext& context);
};

template <>
struct Codec<Quorvane::Color32> {
    static void Read(Quorvane::Color32& value, const Data& data, ReadContext& context);
};

template <>
struct Codec<Quorvane::LayerMask> {
    static void Read(Quorvane::LayerMask& value, const Data& data, ReadContext& context);
};

template <>
struct Codec<Quorvane::ObjectRef> {
    static void Read(Quorvane::ObjectRef& value, const Data& data, ReadContext& context);
    static void Redirect(Quorvane::ObjectRef& value, const Redirection& redirection);
};

}  // namespace Engine
