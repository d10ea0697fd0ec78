#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ObjectRegistry.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace Engine {

namespace Detail {
[[nodiscard]] std::size_t NextServiceSlot() noexcept;
// One number per service type, drawn the first time the type is asked for.
template <class T>
[[nodiscard]] std::size_t ServiceSlot() noexcept {
    static const std::size_t slot = NextServiceSlot();
    return slot;
}
}  // namespace Detail

// How a run starts; the programs fill it from their options.
struct RuntimeSettings {
    std::filesystem::path dataFolder;  // where the run keeps its files; empty: in memory only
    int screenWidth = 1080;
    int screenHeight = 1920;
    PlatformKind platform = PlatformKind::Desktop;
};

// What one run needs, owned by its runtime and released with it, so that two runtimes in one
// process share nothing: the object registry, the screen, the data folder, and the services of
// the areas above core (the registries, the preference store, the SDK layers, the worker pool),
// which core knows only as types. A service is made the first time it is asked for and lives
// until these services go. They go in the reverse order in which they were ready, so one that
// another asked for while it was being made outlives it; the object registry goes last. Nothing
// reaches them but through what holds them: a runtime, a scene, a component, a subsystem, or a
// caller that was given them. Main thread only.
class RuntimeServices {
public:
    explicit RuntimeServices(RuntimeSettings settings = {});
    ~RuntimeServices();
    RuntimeServices(const RuntimeServices&) = delete;
    RuntimeServices& operator=(const RuntimeServices&) = delete;

    [[nodiscard]] ObjectRegistry& GetObjects() noexcept { return _objects; }
    [[nodiscard]] ScreenState& GetScreen() noexcept { return _screen; }
    [[nodiscard]] const ScreenState& GetScreen() const noexcept { return _screen; }
    // The run's clock, which its runtime advances.
    [[nodiscard]] FrameClock& GetClock() noexcept { return _clock; }
    [[nodiscard]] const FrameClock& GetClock() const noexcept { return _clock; }
    [[nodiscard]] const std::filesystem::path& GetDataFolder() const noexcept {
        return _dataFolder;
    }

    // The service of type T, made on first use: from these services when T takes them
    // (`T(RuntimeServices&)`), else by its default constructor.
    template <class T>
    T& Get() {
        const std::size_t slot = Detail::ServiceSlot<T>();
        if (slot < _slots.size() && _slots[slot] != nullptr) {
            return *static_cast<T*>(_slots[slot]);
        }
        auto held = std::make_unique<Held<T>>(*this);
        T& service = held->value;
        Keep(slot, &service, std::move(held));
        return service;
    }
    // The service of type T if it has been made, else nullptr.
    template <class T>
    [[nodiscard]] T* TryGet() const noexcept {
        const std::size_t slot = Detail::ServiceSlot<T>();
        return slot < _slots.size() ? static_cast<T*>(_slots[slot]) : nullptr;
    }

private:
    struct HeldBase {
        virtual ~HeldBase() = default;
    };
    template <class T>
    struct Held final : HeldBase {
        explicit Held(RuntimeServices& services) : value(Make(services)) {}
        static T Make(RuntimeServices& services) {
            if constexpr (std::is_constructible_v<T, RuntimeServices&>) {
                return T(services);
            } else {
                return T();
            }
        }
        T value;
    };

    void Keep(std::size_t slot, void* service, std::unique_ptr<HeldBase> held);

    ObjectRegistry _objects;  // first in, last out: services may hold objects
    ScreenState _screen;
    FrameClock _clock;
    std::filesystem::path _dataFolder;
    std::vector<void*> _slots;                                             // by service slot
    std::vector<std::pair<std::size_t, std::unique_ptr<HeldBase>>> _held;  // in the order made
};

}  // namespace Engine
