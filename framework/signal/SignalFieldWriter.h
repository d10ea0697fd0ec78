#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include <glm/fwd.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "framework/signal/SignalFieldSink.h"

namespace Engine {
class Picture;
}

namespace Template::Scripts::Signal {

// Hands each field a record shows to a sink, by its type. A record shows its fields with a member
// template that visits them in declaration order:
//
//     struct OnFinishLevel {
//         bool Win = false;
//         bool FinisWin = false;
//         template <class Visit>
//         void VisitFields(Visit&& visit) const { visit("Win", Win); visit("FinisWin", FinisWin); }
//     };
//
// Fields may be bool, int, float, std::string, glm::vec2, glm::vec3, a picture (shown by its asset
// path) or a handle to an engine object (shown by its scene path, "Canvas/Grid/Cell2").
class SignalFieldWriter {
public:
    explicit SignalFieldWriter(SignalFieldSink& sink) noexcept : _sink(&sink) {}

    template <class V>
    void operator()(std::string_view name, const V& value) const {
        if constexpr (std::is_same_v<V, bool>) {
            _sink->Bool(name, value);
        } else if constexpr (std::is_same_v<V, int> || std::is_same_v<V, std::int32_t>) {
            _sink->Int(name, static_cast<std::int32_t>(value));
        } else if constexpr (std::is_same_v<V, float>) {
            _sink->Float(name, value);
        } else if constexpr (std::is_same_v<V, std::string>) {
            _sink->Text(name, value);
        } else if constexpr (std::is_same_v<V, glm::vec2>) {
            _sink->Vec2(name, value);
        } else if constexpr (std::is_same_v<V, glm::vec3>) {
            _sink->Vec3(name, value);
        } else if constexpr (std::is_same_v<V, std::shared_ptr<const Engine::Picture>>) {
            ShowPicture(name, value.get());
        } else if constexpr (IsHandle<V>::value) {
            ShowObject(name, value.Get());
        } else {
            static_assert(IsHandle<V>::value, "a record field of a type that tracing cannot show");
        }
    }

private:
    template <class V>
    struct IsHandle : std::false_type {};
    template <class U>
    struct IsHandle<Engine::Handle<U>> : std::true_type {};

    void ShowPicture(std::string_view name, const Engine::Picture* picture) const;
    void ShowObject(std::string_view name, const Engine::Object* object) const;

    SignalFieldSink* _sink;
};

// A record type that shows its fields.
template <class T>
concept ShowsSignalFields = requires(const T& record, SignalFieldWriter writer) {
    record.VisitFields(writer);
};

}  // namespace Template::Scripts::Signal
