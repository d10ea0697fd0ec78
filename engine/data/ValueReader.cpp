#include "engine/data/ValueReader.h"

#include <cmath>
#include <limits>

#include "engine/core/Utf8.h"
#include "engine/data/AssetName.h"
#include "engine/registry/ComponentRegistry.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

std::string Expected(FieldKind kind, const Json& json) {
    return "expected " + std::string(FieldKindDescription(kind)) + ", found " + Shown(json);
}

// Numbers beyond a float's range would not survive the conversion.
bool IsFloat(const Json& json) {
    return json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max();
}

bool ReadNumbers(const Json& json, std::size_t count, float* out) {
    if (!json.is_array() || json.size() != count) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!IsFloat(json[i])) {
            return false;
        }
        out[i] = json[i].get<float>();
    }
    return true;
}

std::string ReadReference(FieldKind kind, const Json& json, DataValue& out) {
    if (json.is_null()) {
        return {};
    }
    if (!json.is_string() || json.get<std::string>().empty()) {
        return Expected(kind, json);
    }
    out.ref = json.get<std::string>();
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

std::string ReadAction(const Json& json, const ComponentRegistry& registry, DataValue& out) {
    if (!json.is_object() || !json.contains("target") || !json.contains("component") ||
        !json.contains("action") || json.size() != 3 || !json["target"].is_string() ||
        !json["component"].is_string() || !json["action"].is_string()) {
        return Expected(FieldKind::Action, json);
    }
    out.ref = json["target"].get<std::string>();
    const auto type = json["component"].get<std::string>();
    out.target = registry.Find(type);
    if (out.target == nullptr) {
        return "unknown component type \"" + type + "\"";
    }
    out.action = json["action"].get<std::string>();
    if (out.target->FindAction(out.action) == nullptr) {
        return type + " has no action \"" + out.action + "\"";
    }
    return {};
}

std::string ReadOne(const FieldInfo& field, const Json& json, const ComponentRegistry& registry,
                    DataValue& out) {
    float v[4] = {0, 0, 0, 1};
    switch (field.kind) {
        case FieldKind::Bool:
            if (!json.is_boolean()) {
                return Expected(field.kind, json);
            }
            out.plain.value = json.get<bool>();
            return {};
        case FieldKind::Int:
            if (!json.is_number_integer() || json.get<double>() > std::numeric_limits<int>::max() ||
                json.get<double>() < std::numeric_limits<int>::min()) {
                return Expected(field.kind, json);
            }
            out.plain.value = json.get<int>();
            return {};
        case FieldKind::Float:
            if (!IsFloat(json)) {
                return Expected(field.kind, json);
            }
            out.plain.value = json.get<float>();
            return {};
        case FieldKind::String:
            if (!json.is_string()) {
                return Expected(field.kind, json);
            }
            out.plain.value = json.get<std::string>();
            return {};
        case FieldKind::Vec2:
            if (!ReadNumbers(json, 2, v)) {
                return Expected(field.kind, json);
            }
            out.plain.value = glm::vec2(v[0], v[1]);
            return {};
        case FieldKind::Vec3:
            if (!ReadNumbers(json, 3, v)) {
                return Expected(field.kind, json);
            }
            out.plain.value = glm::vec3(v[0], v[1], v[2]);
            return {};
        case FieldKind::Vec4:
            if (!ReadNumbers(json, 4, v)) {
                return Expected(field.kind, json);
            }
            out.plain.value = glm::vec4(v[0], v[1], v[2], v[3]);
            return {};
        case FieldKind::Colour:
            if (!ReadNumbers(json, 3, v) && !ReadNumbers(json, 4, v)) {
                return Expected(field.kind, json);
            }
            for (float c : v) {
                if (c < 0.0f || c > 1.0f) {
                    return "colour channels run from 0 to 1, found " + Shown(json);
                }
            }
            out.plain.value = glm::vec4(v[0], v[1], v[2], v[3]);
            return {};
        case FieldKind::Enum: {
            if (json.is_string()) {
                const auto name = json.get<std::string>();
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

std::string Shown(const Json& json) {
    std::string text = json.dump();
    if (text.size() <= 40) {
        return text;
    }
    if (json.is_array()) {
        return "a list of " + std::to_string(json.size());
    }
    if (json.is_object()) {
        return "an object";
    }
    return std::string(Utf8::CutToBytes(text, 37)) + "...";
}

std::string ReadValue(const FieldInfo& field, const Json& json, const ComponentRegistry& registry,
                      DataValue& out) {
    if (!field.list) {
        std::string error = ReadOne(field, json, registry, out);
        if (error.empty() && field.check) {
            return field.check(out.plain);
        }
        return error;
    }
    if (!json.is_array()) {
        return "expected a list of " + std::string(FieldKindDescription(field.kind)) + ", found " +
               Shown(json);
    }
    for (std::size_t i = 0; i < json.size(); ++i) {
        DataValue item;
        std::string error = ReadOne(field, json[i], registry, item);
        if (!error.empty()) {
            return "item " + std::to_string(i) + ": " + error;
        }
        out.items.push_back(std::move(item));
    }
    return {};
}

}  // namespace Engine
