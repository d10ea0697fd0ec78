#pragma once

#include <stdexcept>
#include <string>

namespace Template::Scripts::Signal {

// Raised to the publisher when a record type's subscriber list changes while it is being delivered.
class CollectionModifiedError : public std::logic_error {
public:
    explicit CollectionModifiedError(const std::string& what) : std::logic_error(what) {}
};

}  // namespace Template::Scripts::Signal
