/*
 * Converts a parsed node into the value a field expects, and words the refusal when it does not
 * fit. ReadValue takes a single value or goes through a list, and ReadOne chooses the conversion
 * by the field's kind. Throughout, an empty string means success and any other is the message for
 * the user. Messages quote the offending value through Shown, which keeps the quote short however
 * large the value is. References are checked only for their form here; whether what they name
 * exists is for the caller to find out.
 */
#include "engine/data/ValueReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/core/Utf8.h"
#include "engine/data/AssetName.h"
#include "engine/registry/ComponentRegistry.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

// Messages quote at most this much of a value.
constexpr std::size_t kShownBytes = 40;

std::string Expected(FieldKind kind, const DataNode& node) {
    return "expected " + std::string(FieldKindDescription(kind)) + ", found " + Shown(node);
}

// Numbers beyond a float's range would not survive the conversion.
bool IsFloat(const DataNode& node) {
    // Only the size counts: 1e39 is refused since a float ends near 3.4e38, while a number that
    // merely loses digits passes, as 16777217 does, becoming 16777216.
    return node.IsNumber() && std::abs(node.GetDouble()) <= std::numeric_limits<float>::max();
}

// A value of the right shape whose numbers a float cannot hold says so, not that it has another
// kind.
std::string ExpectedFloats(FieldKind kind, const DataNode& node) {
    // For a field of three numbers, [0, 0, 1e39] has the right shape, so the message names entry 3
    // and its range instead of claiming that the list is of the wrong kind.
    std::string problem = FloatRangeProblem(node);
    return problem.empty() ? Expected(kind, node) : problem;
}

// The count is compared before anything is written, so a list of another length leaves `out` as it
// was. ReadOne relies on this when it tries a colour with three numbers and then with four.
bool ReadNumbers(const DataNode& node, std::size_t count, float* out) {
    if (!node.IsList() || node.GetCount() != count) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!IsFloat(node[i])) {
            return false;
        }
        out[i] = static_cast<float>(node[i].GetDouble());
    }
    return true;
}

std::string ReadReference(FieldKind kind, const DataNode& node, DataValue& out) {
    // Null leaves `ref` empty, which is how a field says that it refers to nothing. An empty
    // string is refused, so it cannot be mistaken for that.
    if (node.IsNull()) {
        return {};
    }
    if (!node.IsString() || node.GetString().empty()) {
        return Expected(kind, node);
    }
    out.ref = node.GetString();
    // Templates and configs go by bare name, pictures by a path that must stay inside the assets
    // folder. Ids and paths of objects pass unchecked, as they can be judged only when the whole
    // file has been read.
    bool named = kind == FieldKind::TemplateRef || kind == FieldKind::ConfigRef;
    if (named && !IsPlainAssetName(out.ref)) {
        return "\"" + out.ref + "\" is not a plain asset name (no folders, no \"..\")";
    }
    if (kind == FieldKind::Picture && !IsPathInsideAssets(out.ref)) {
        return "\"" + out.ref +
               "\" is not a path inside the assets folder (no leading \"/\", no \"..\")";
    }
    return {};
}

std::string ReadAction(const DataNode& node, const ComponentRegistry& registry, DataValue& out) {
    const DataNode* target = node.Find("target");
    const DataNode* component = node.Find("component");
    const DataNode* action = node.Find("action");
    // With all three keys found, a count of 3 also rules out any further key, so a misspelt extra
    // is refused and not ignored.
    if (target == nullptr || component == nullptr || action == nullptr || node.GetCount() != 3 ||
        !target->IsString() || !component->IsString() || !action->IsString()) {
        return Expected(FieldKind::Action, node);
    }
    out.ref = target->GetString();
    const std::string type(component->GetString());
    // The component type and its action can be settled from the registry alone. Whether the target
    // object exists and has that component is not known yet, so `ref` keeps the text as written.
    out.target = registry.Find(type);
    if (out.target == nullptr) {
        return "unknown component type \"" + type + "\"";
    }
    out.action = action->GetString();
    if (out.target->FindAction(out.action) == nullptr) {
        return type + " has no action \"" + out.action + "\"";
    }
    return {};
}

// Appends a string as JSON writes it, quoted and escaped; of a long one only the start, enough
// to pass `kShownBytes` in all.
void WriteString(std::string_view text, std::string& out) {
    // With nothing written yet the room is 48 bytes, with 30 bytes written 18, and from 40 on it
    // stays at 8. Without the min, a longer `out` would make the unsigned subtraction wrap round
    // to a huge number.
    const std::size_t room = kShownBytes + 8 - std::min(out.size(), kShownBytes);
    if (text.size() > room) {
        // Never inside a character: JSON refuses half of one.
        std::size_t cut = room;
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx. If the first byte
        // to be dropped is one of these, the cut moves back to the start of its character, since
        // dump throws on broken UTF-8.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        text = text.substr(0, cut);
    }
    out += nlohmann::json(std::string(text)).dump();
}

void WriteNumber(const DataNode& node, std::string& out) {
    // Whole numbers do not go through a double, which is exact only up to 2^53: 9007199254740993
    // would be shown as 9007199254740992.
    switch (node.GetKind()) {
        case DataNode::Kind::Integer:
            out += std::to_string(node.GetInteger());
            return;
        case DataNode::Kind::Unsigned:
            out += std::to_string(node.GetUnsigned());
            return;
        default:
            out += nlohmann::json(node.GetDouble()).dump();  // as JSON writes a double
    }
}

// The value as JSON writes it without spaces, up to just past `kShownBytes`: a value of a million
// items or nested a thousand deep costs no more than a short one.
void Write(const DataNode& node, std::string& out) {
    using Kind = DataNode::Kind;
    switch (node.GetKind()) {
        case Kind::Null:
            out += "null";
            return;
        case Kind::Boolean:
            out += node.GetBoolean() ? "true" : "false";
            return;
        case Kind::Integer:
        case Kind::Unsigned:
        case Kind::Float:
            WriteNumber(node, out);
            return;
        case Kind::String:
            WriteString(node.GetString(), out);
            return;
        case Kind::List:
        case Kind::Object: {
            const bool object = node.IsObject();
            out += object ? '{' : '[';
            bool first = true;
            for (const DataNode& child : node.GetChildren()) {
                // Stopping here leaves brackets open, but the text is then over the limit and
                // ShownText does not show it for a list or object. Each level of nesting writes at
                // least its bracket, so this also bounds the recursion.
                if (out.size() > kShownBytes) {
                    return;
                }
                if (!first) {
                    out += ',';
                }
                first = false;
                if (object) {
                    WriteString(child.GetKey(), out);
                    out += ':';
                }
                Write(child, out);
            }
            out += object ? '}' : ']';
            return;
        }
    }
}

void Write(const Json& json, std::string& out) {
    if (json.is_string()) {
        WriteString(json.get_ref<const std::string&>(), out);
    } else if (json.is_array() || json.is_object()) {
        out += json.is_object() ? '{' : '[';
        bool first = true;
        // For an array `items` gives the index as the key, so the key is written for objects only.
        for (const auto& [key, value] : json.items()) {
            if (out.size() > kShownBytes) {
                return;
            }
            if (!first) {
                out += ',';
            }
            first = false;
            if (json.is_object()) {
                WriteString(key, out);
                out += ':';
            }
            Write(value, out);
        }
        out += json.is_object() ? '}' : ']';
    } else {
        out += json.dump();
    }
}

// These pairs of overloads give both node types the same names, so that ShownText can be one
// template for the two.
[[nodiscard]] bool IsList(const DataNode& node) {
    return node.IsList();
}
[[nodiscard]] bool IsList(const Json& json) {
    return json.is_array();
}
[[nodiscard]] bool IsObject(const DataNode& node) {
    return node.IsObject();
}
[[nodiscard]] bool IsObject(const Json& json) {
    return json.is_object();
}
[[nodiscard]] std::size_t CountOf(const DataNode& node) {
    return node.GetCount();
}
[[nodiscard]] std::size_t CountOf(const Json& json) {
    return json.size();
}

template <class Node>
std::string ShownText(const Node& node) {
    std::string text;
    Write(node, text);
    // A value that fits is shown whole, such as [1,2,3]. A longer list or object is only
    // described, as in "a list of 1000000".
    if (text.size() <= kShownBytes) {
        return text;
    }
    if (IsList(node)) {
        return "a list of " + std::to_string(CountOf(node));
    }
    if (IsObject(node)) {
        return "an object";
    }
    // What is left here is a long string: 37 bytes and the three dots make 40 at most. The cut
    // takes off the closing quote.
    return std::string(Utf8::CutToBytes(text, 37)) + "...";
}

std::string ReadOne(const FieldInfo& field, const DataNode& json, const ComponentRegistry& registry,
                    DataValue& out) {
    // The last entry starts at 1 so that a colour given with three channels is opaque: [1, 0.5, 0]
    // becomes (1, 0.5, 0, 1).
    float v[4] = {0, 0, 0, 1};
    switch (field.kind) {
        case FieldKind::Bool:
            if (!json.IsBoolean()) {
                return Expected(field.kind, json);
            }
            out.plain.value = json.GetBoolean();
            return {};
        case FieldKind::Int:
            // The range is compared as doubles, before the cast, as a number that does not fit an
            // int cannot be converted to one. With a 32-bit int, 2147483648 is refused and
            // 2147483647 accepted.
            if (!json.IsInteger() || json.GetDouble() > std::numeric_limits<int>::max() ||
                json.GetDouble() < std::numeric_limits<int>::min()) {
                return Expected(field.kind, json);
            }
            out.plain.value = static_cast<int>(json.GetDouble());
            return {};
        case FieldKind::Float:
            if (!IsFloat(json)) {
                return ExpectedFloats(field.kind, json);
            }
            out.plain.value = static_cast<float>(json.GetDouble());
            return {};
        case FieldKind::String:
            if (!json.IsString()) {
                return Expected(field.kind, json);
            }
            out.plain.value = std::string(json.GetString());
            return {};
        case FieldKind::Vec2:
            if (!ReadNumbers(json, 2, v)) {
                return ExpectedFloats(field.kind, json);
            }
            out.plain.value = glm::vec2(v[0], v[1]);
            return {};
        case FieldKind::Vec3:
            if (!ReadNumbers(json, 3, v)) {
                return ExpectedFloats(field.kind, json);
            }
            out.plain.value = glm::vec3(v[0], v[1], v[2]);
            return {};
        case FieldKind::Vec4:
            if (!ReadNumbers(json, 4, v)) {
                return ExpectedFloats(field.kind, json);
            }
            out.plain.value = glm::vec4(v[0], v[1], v[2], v[3]);
            return {};
        case FieldKind::Colour:
            if (!ReadNumbers(json, 3, v) && !ReadNumbers(json, 4, v)) {
                return ExpectedFloats(field.kind, json);
            }
            // All four entries are checked; with three channels given the fourth is the default 1,
            // which passes.
            for (float c : v) {
                if (c < 0.0f || c > 1.0f) {
                    return "colour channels run from 0 to 1, found " + Shown(json);
                }
            }
            out.plain.value = glm::vec4(v[0], v[1], v[2], v[3]);
            return {};
        case FieldKind::Enum: {
            if (json.IsString()) {
                const std::string_view name = json.GetString();
                // An enum is stored as the position of its name, so the order of `enumNames` has
                // to match the values that the setter expects: of Off, Slow and Fast, "Fast" gives
                // 2. The match is exact, and a number is not accepted.
                for (std::size_t i = 0; i < field.enumNames.size(); ++i) {
                    if (field.enumNames[i] == name) {
                        out.plain.value = static_cast<int>(i);
                        return {};
                    }
                }
            }
            std::string names;
            for (const auto& n : field.enumNames) {
                names += (names.empty() ? "" : ", ") + n;
            }
            return "expected one of " + names + ", found " + Shown(json);
        }
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
        case FieldKind::TemplateRef:
        case FieldKind::ConfigRef:
        case FieldKind::Picture:
            return ReadReference(field.kind, json, out);
        case FieldKind::Action:
            return ReadAction(json, registry, out);
    }
    return Expected(field.kind, json);
}

}  // namespace

// Empty means that no number is too large, not that the node is valid: a string or an object gives
// empty too, and the caller then words its own message. Only the node itself or the entries
// directly in a list are looked at.
std::string FloatRangeProblem(const DataNode& node) {
    constexpr const char* kOutOfRange = "out of range for a 32-bit float: ";
    if (node.IsNumber()) {
        return IsFloat(node) ? std::string() : kOutOfRange + Shown(node);
    }
    if (!node.IsList()) {
        return {};
    }
    for (std::size_t i = 0; i < node.GetCount(); ++i) {
        if (node[i].IsNumber() && !IsFloat(node[i])) {
            // Entries are counted from 1 here, and the first one out of range is the one reported.
            return "entry " + std::to_string(i + 1) + " is " + kOutOfRange + Shown(node[i]);
        }
    }
    return {};
}

std::string Shown(const DataNode& node) {
    return ShownText(node);
}

std::string Shown(const Json& json) {
    return ShownText(json);
}

// After a failure `out` may be partly filled, so a caller must drop it whenever the message is not
// empty.
std::string ReadValue(const FieldInfo& field, const DataNode& json,
                      const ComponentRegistry& registry, DataValue& out) {
    if (!field.list) {
        std::string error = ReadOne(field, json, registry, out);
        // The field's own check runs only on a value that has already been converted, so it can
        // count on the right kind and has the last word.
        if (error.empty() && field.check) {
            return field.check(out.plain);
        }
        return error;
    }
    if (!json.IsList()) {
        return "expected a list of " + std::string(FieldKindDescription(field.kind)) + ", found " +
               Shown(json);
    }
    out.items.reserve(json.GetCount());
    for (std::size_t i = 0; i < json.GetCount(); ++i) {
        DataValue item;
        std::string error = ReadOne(field, json[i], registry, item);
        if (!error.empty()) {
            // Reading stops at the first bad item, counted from 0: for a list of whole numbers,
            // [1, "x"] gives a message that starts with "item 1: ". An empty list is accepted and
            // leaves no items.
            return "item " + std::to_string(i) + ": " + error;
        }
        out.items.push_back(std::move(item));
    }
    return {};
}

}  // namespace Engine
