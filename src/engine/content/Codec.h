// How values are written in content. To teach it a type of your own, do one of these:
//  - an enumeration: declare `constexpr const char* EnumNames(E)` beside it, the names in order from 0;
//  - a record: give it `static void Describe(Schema<T>&)`;
//  - anything else: specialise `Codec<T>` with `Read`, and with `Redirect` if it holds handles.
#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/scene/Node.h"

#include <array>
#include <optional>

namespace Engine {

template <class T>
struct Codec;

template <class T>
concept Readable = requires(T& value, const Data& data, ReadContext& context) {
    Codec<T>::Read(value, data, context);
};

template <class T>
void ReadValue(T& value, const Data& data, ReadContext& context) {
    Codec<T>::Read(value, data, context);
}

// Points the handles inside a copied value at the copies of their targets.
template <class T>
void RedirectValue(T& value, const Redirection& redirection) {
    if constexpr (requires { Codec<T>::Redirect(value, redirection); })
        Codec<T>::Redirect(value, redirection);
}

void ReadPlain(bool& value, const Data& data);
void ReadPlain(float& value, const Data& data);
void ReadPlain(double& value, const Data& data);
void ReadPlain(std::string& value, const Data& data);
// A list of the components, or one number for all of them.
void ReadPlain(Vec2& value, const Data& data);
void ReadPlain(Vec3& value, const Data& data);
void ReadPlain(Vec4& value, const Data& data);
// Euler angles.
void ReadPlain(Quat& value, const Data& data);
// "#rrggbb" and its kin, a colour's name, or a list of three or four numbers.
void ReadPlain(Color& value, const Data& data);
// One number, smooth [time, value] points, or [time, value, slope] and [time, value, in, out] keys.
void ReadPlain(Curve& value, const Data& data);

long long ReadSigned(const Data& data, long long min, long long max);
unsigned long long ReadUnsigned(const Data& data, unsigned long long max);
// The position of the name among the space-separated `names`. That number itself is accepted too.
int ReadEnum(const Data& data, std::string_view names);
// A path that starts with "." (from the node being read) or "/" (from the top of the file).
Node& ReadNodePath(const Data& data, std::string_view path, ReadContext& context);
// A content path, or the asset's fields written in place (with `type:` unless it is a `wanted`).
std::shared_ptr<Asset> ReadAsset(const Data& data, ReadContext& context, const std::type_info& wanted);

template <class T>
requires requires(T& value, const Data& data) {
    ReadPlain(value, data);
}
struct Codec<T> {
    static void Read(T& value, const Data& data, ReadContext&) { ReadPlain(value, data); }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct Codec<T> {
    static void Read(T& value, const Data& data, ReadContext&) {
        using Limits = std::numeric_limits<T>;
        if constexpr (Limits::is_signed) {
            value = static_cast<T>(ReadSigned(data, Limits::min(), Limits::max()));
        } else {
            value = static_cast<T>(ReadUnsigned(data, Limits::max()));
        }
    }
};

template <class T>
requires(std::is_enum_v<T>&& requires { EnumNames(T{}); }) struct Codec<T> {
    static void Read(T& value, const Data& data, ReadContext&) {
        value = static_cast<T>(ReadEnum(data, EnumNames(T{})));
    }
};

// A node, or the first T on the node at the path.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Data& data, ReadContext& context) {
        value = nullptr;
        if (data.IsNull()) return;
        Node& node = ReadNodePath(data, data.Text(), context);
        if constexpr (std::is_same_v<T, Node>) {
            value = &node;
        } else {
            value = node.Get<T>();
            if (!value) data.Expected("a node with a " + ReadableName(typeid(T)));
        }
    }
    static void Redirect(Ref<T>& value, const Redirection& redirection) {
        value = static_cast<T*>(redirection(value.Get()));
    }
};

template <class T>
requires std::is_base_of_v<Asset, T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Data& data, ReadContext& context) {
        value = nullptr;
        if (data.IsNull()) return;
        value = std::dynamic_pointer_cast<T>(ReadAsset(data, context, typeid(T)));
        if (!value) data.Expected("a " + ReadableName(typeid(T)));
    }
};

template <Readable T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& values, const Data& data, ReadContext& context) {
        values.clear();
        for (const Data& item : data.Items()) {
            if (item.IsNull()) item.Expected("a value");
            T value{};
            ReadValue(value, item, context);
            values.push_back(std::move(value));
        }
    }
    static void Redirect(std::vector<T>& values, const Redirection& redirection) {
        if constexpr (!std::is_arithmetic_v<T>) {
            for (T& value : values) RedirectValue(value, redirection);
        }
    }
};

template <Readable T, size_t N>
struct Codec<std::array<T, N>> {
    static void Read(std::array<T, N>& values, const Data& data, ReadContext& context) {
        for (size_t i = 0; i < N; ++i) ReadValue(values[i], data.Items(N)[i], context);
    }
    static void Redirect(std::array<T, N>& values, const Redirection& redirection) {
        for (T& value : values) RedirectValue(value, redirection);
    }
};

template <Readable T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Data& data, ReadContext& context) {
        value.reset();
        if (!data.IsNull()) ReadValue(value.emplace(), data, context);
    }
    static void Redirect(std::optional<T>& value, const Redirection& redirection) {
        if (value) RedirectValue(*value, redirection);
    }
};

// Names with values, in the order written. A later file changes the entries it names and keeps the rest.
template <class T>
using Named = std::vector<std::pair<std::string, T>>;

template <Readable T>
struct Codec<Named<T>> {
    static void Read(Named<T>& values, const Data& data, ReadContext& context) {
        for (const Data& entry : data.Entries()) {
            size_t i = 0;
            while (i < values.size() && values[i].first != entry.Key()) ++i;
            if (i == values.size()) values.emplace_back(entry.Key(), T{});
            ReadValue(values[i].second, entry, context);
        }
    }
    static void Redirect(Named<T>& values, const Redirection& redirection) {
        for (auto& entry : values) RedirectValue(entry.second, redirection);
    }
};

}  // namespace Engine
