#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Engine {

class DataDocument;

// One JSON value of a data file as the loader reads it: its kind and value, its key when it is a
// member of an object, and where it stands in the file. Nodes live in their DataDocument, which
// keeps the items of a list and the members of an object side by side.
class DataNode {
public:
    enum class Kind : std::uint8_t {
        Null,
        Boolean,
        Integer,
        Unsigned,
        Float,
        String,
        List,
        Object
    };

    [[nodiscard]] Kind GetKind() const noexcept { return _kind; }
    [[nodiscard]] bool IsNull() const noexcept { return _kind == Kind::Null; }
    [[nodiscard]] bool IsBoolean() const noexcept { return _kind == Kind::Boolean; }
    // Integer (a whole number below 0), Unsigned (one of 0 or more) or Float.
    [[nodiscard]] bool IsNumber() const noexcept {
        return _kind == Kind::Integer || _kind == Kind::Unsigned || _kind == Kind::Float;
    }
    // A number written without fraction or exponent.
    [[nodiscard]] bool IsInteger() const noexcept {
        return _kind == Kind::Integer || _kind == Kind::Unsigned;
    }
    [[nodiscard]] bool IsString() const noexcept { return _kind == Kind::String; }
    [[nodiscard]] bool IsList() const noexcept { return _kind == Kind::List; }
    [[nodiscard]] bool IsObject() const noexcept { return _kind == Kind::Object; }

    [[nodiscard]] bool GetBoolean() const noexcept { return _kind == Kind::Boolean && _boolean; }
    // Any number as a double; 0 for what is not a number.
    [[nodiscard]] double GetDouble() const noexcept;
    // The exact value of a whole number: Kind::Integer, and Kind::Unsigned.
    [[nodiscard]] std::int64_t GetInteger() const noexcept {
        return _kind == Kind::Integer ? _integer : 0;
    }
    [[nodiscard]] std::uint64_t GetUnsigned() const noexcept {
        return _kind == Kind::Unsigned ? _unsigned : 0;
    }
    // The text of a string; empty for anything else.
    [[nodiscard]] std::string_view GetString() const noexcept {
        return _kind == Kind::String ? std::string_view(_text, _size) : std::string_view();
    }

    // The items of a list or the members of an object, in the order written; none otherwise.
    [[nodiscard]] std::span<const DataNode> GetChildren() const noexcept {
        return IsList() || IsObject() ? std::span<const DataNode>(_children, _size)
                                      : std::span<const DataNode>();
    }
    [[nodiscard]] std::size_t GetCount() const noexcept { return GetChildren().size(); }
    [[nodiscard]] const DataNode& operator[](std::size_t index) const noexcept {
        return _children[index];
    }
    // The member's key, for the members of an object; empty otherwise.
    [[nodiscard]] std::string_view GetKey() const noexcept { return {_key, _keySize}; }
    // The first member with this key, or null (also when this is not an object).
    [[nodiscard]] const DataNode* Find(std::string_view key) const noexcept;

    // Where the value stands: a byte offset into the text it was read from (see
    // DataDocument::GetLine).
    [[nodiscard]] std::uint32_t GetOffset() const noexcept { return _offset; }

private:
    friend class DataDocument;

    Kind _kind = Kind::Null;
    bool _boolean = false;
    std::uint32_t _keySize = 0;
    std::uint32_t _size = 0;  // bytes of a string, items of a list, members of an object
    std::uint32_t _offset = 0;
    const char* _key = nullptr;
    union {
        std::int64_t _integer = 0;
        std::uint64_t _unsigned;
        double _float;
        const char* _text;
        const DataNode* _children;
    };
};

}  // namespace Engine
