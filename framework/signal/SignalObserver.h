#pragma once

#include <functional>
#include <string>
#include <typeinfo>

#include "framework/signal/SignalFieldSink.h"
#include "framework/signal/SignalFieldWriter.h"

namespace Template::Scripts::Signal {

// One fired record as an observer sees it: its type and a walk over its fields. It refers to the
// record as fired, so it is only good during the observer's call.
class FiredSignal {
public:
    template <class T>
    [[nodiscard]] static FiredSignal Of(const T& record) noexcept {
        static_assert(
            ShowsSignalFields<T> || !requires(T & r, SignalFieldWriter & w) { r.VisitFields(w); },
            "VisitFields must be const, or the record's fields go unseen");
        return FiredSignal(typeid(T), &record, [](const void* fired, SignalFieldSink& sink) {
            if constexpr (ShowsSignalFields<T>) {
                SignalFieldWriter writer(sink);
                static_cast<const T*>(fired)->VisitFields(writer);
            } else {
                (void)fired;
                (void)sink;
            }
        });
    }

    // The record's own name, without namespaces or enclosing classes.
    [[nodiscard]] std::string Type() const;
    [[nodiscard]] const std::type_info& TypeInfo() const noexcept { return *_type; }
    // Hands the record's fields to the sink in declaration order; none for a record that shows
    // no fields.
    void VisitFields(SignalFieldSink& sink) const { _walk(_record, sink); }

private:
    using Walk = void (*)(const void* record, SignalFieldSink& sink);
    FiredSignal(const std::type_info& type, const void* record, Walk walk) noexcept
        : _type(&type), _record(record), _walk(walk) {}

    const std::type_info* _type;
    const void* _record;
    Walk _walk;
};

// The one hook that watches every signal fired on any bus, before its delivery: the headless
// simulator prints them, tests record them. Nothing is watched while no hook is set.
class SignalObserver {
public:
    using Hook = std::function<void(const FiredSignal&)>;

    // Replaces the hook; an empty one stops watching.
    static void Set(Hook hook);
    [[nodiscard]] static bool IsActive() noexcept { return _active; }
    static void Notify(const FiredSignal& fired);

    // "Quiet" for Outer::Quiet.
    [[nodiscard]] static std::string ShortName(const std::type_info& type);

private:
    static inline bool _active = false;
};

}  // namespace Template::Scripts::Signal
