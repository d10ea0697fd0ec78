#pragma once
// How the saving thread sees its store.

#include <cstdint>

#include "framework/savable/DataSource.h"

namespace Template::Scripts::Savable {

class ISavableContainer {
public:
    virtual ~ISavableContainer() = default;

    // The change counter. Safe to call from the saving thread.
    [[nodiscard]] virtual std::uint64_t SavedTimes() const = 0;
    // A consistent copy of the tables (every count matching its arrays). Safe to call from the
    // saving thread.
    [[nodiscard]] virtual Savable::DataSource DataSource() const = 0;
};

}  // namespace Template::Scripts::Savable
