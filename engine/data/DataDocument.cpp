#include "engine/data/DataDocument.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

constexpr std::size_t kNodeBlock = 4096;
constexpr std::size_t kTextBlock = 64 * 1024;

// Walks the text for the JSON library's lexer and keeps how far it has read, so that each value
// can be given its place in the text.
class TrackedIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackedIterator(const char* at, const char** read) noexcept : _at(at), _read(read) {}
    reference operator*() const noexcept { return *_at; }
    // Progress goes through a pointer because the library works on its own copies of the iterator;
    // every copy reports to the same _read in Builder.
    TrackedIterator& operator++() noexcept {
        *_read = ++_at;
        return *this;
    }
    TrackedIterator operator++(int) noexcept {
        TrackedIterator before = *this;
        ++*this;
        return before;
    }
    friend bool operator==(const TrackedIterator& a, const TrackedIterator& b) noexcept {
        return a._at == b._at;
    }

private:
    const char* _at;
    const char** _read;
};

// Line and column of a 0-based byte offset, counted in the text itself.
void LineAndColumn(std::string_view text, std::size_t offset, int& line, int& column) {
    line = 1;
    column = 1;
    const std::size_t end = std::min(offset, text.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}

// The length of the UTF-8 character at the start of `text`, or 0 when it starts with a byte that
// begins none (a stray continuation byte, a character cut short, an overlong or surrogate form).
std::size_t CharacterLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (first < 0x80) {
        return 1;
    } else if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        low = first == 0xE0 ? 0xA0 : 0x80;
        high = first == 0xED ? 0x9F : 0xBF;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        low = first == 0xF0 ? 0x90 : 0x80;
        high = first == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

// The parser's own words, without its exception id and position. It quotes what it read last as
// it was read; a byte of a binary file there would reach a terminal raw, so every byte that is not
// a printable character is written as <0xNN>.
std::string Reason(const std::string& what) {
    auto colon = what.find(": ");
    const std::string_view words = colon == std::string::npos
                                       ? std::string_view(what)
                                       : std::string_view(what).substr(colon + 2);
    std::string shown;
    shown.reserve(words.size());
    for (std::size_t i = 0; i < words.size();) {
        const std::size_t length = CharacterLength(words.substr(i));
        const auto first = static_cast<unsigned char>(words[i]);
        if (length == 0 || (length == 1 && (first < 0x20 || first == 0x7F))) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            shown += "<0x";
            shown += kHex[first >> 4];
            shown += kHex[first & 0xF];
            shown += '>';
            ++i;
        } else {
            shown.append(words.substr(i, length));
            i += length;
        }
    }
    return shown;
}

}  // namespace

// The JSON library's event handler: each value becomes a node as soon as it is read. The values
// of the lists and objects still open wait in one stack; when a list or object closes, its items
// move together into the document, where they stay.
class DataDocument::Builder {
public:
    using Json = nlohmann::json;

    Builder(DataDocument& document, std::string_view text) : _document(&document), _text(text) {
        _read = text.data();
    }

    bool Run() {
        const TrackedIterator first(_text.data(), &_read);
        const TrackedIterator last(_text.data() + _text.size(), &_read);
        const bool ok = Json::sax_parse(first, last, this);
        if (ok && _pending.size() == 1) {
            _document->_root = _pending.front();
        }
        return ok && !_failed;
    }
    [[nodiscard]] const DataSyntaxError& GetError() const noexcept { return _error; }

    // The event interface, as the library calls it.
    bool null() { return Add(Value(Kind::Null)); }
    bool boolean(bool value) {
        DataNode node = Value(Kind::Boolean);
        node._boolean = value;
        return Add(node);
    }
    bool number_integer(Json::number_integer_t value) {
        DataNode node = Value(Kind::Integer, true);
        node._integer = value;
        return Add(node);
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        DataNode node = Value(Kind::Unsigned, true);
        node._unsigned = value;
        return Add(node);
    }
    bool number_float(Json::number_float_t value, const std::string&) {
        DataNode node = Value(Kind::Float, true);
        node._float = value;
        return Add(node);
    }
    bool string(std::string& value) {
        DataNode node = Value(Kind::String);
        node._text = Keep(value);
        node._size = static_cast<std::uint32_t>(value.size());
        return Add(node);
    }
    bool binary(Json::binary_t&) { return false; }  // not in JSON text
    bool key(std::string& value) {
        _key = Keep(value);
        _keySize = static_cast<std::uint32_t>(value.size());
        return true;
    }
    bool start_object(std::size_t) { return Open(Kind::Object); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Kind::List); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& e) {
        if (e.id == 406) {  // out_of_range: a number beyond a double
            _error.message = "number out of range: " + lastToken;
            // The position lies just past the number, so the token's length leads back to its
            // start: in [1e999] the position is 6 and the token has 5 characters, which gives
            // offset 1, column 2.
            const std::size_t start =
                position >= lastToken.size() ? position - lastToken.size() : 0;
            LineAndColumn(_text, start, _error.line, _error.column);
        } else {
            // The position counts from 1 and points just past the offending character.
            _error.message = "malformed JSON: " + Reason(e.what());
            LineAndColumn(_text, position == 0 ? 0 : position - 1, _error.line, _error.column);
        }
        return false;
    }

private:
    using Kind = DataNode::Kind;
    struct OpenValue {
        std::size_t first;  // its items' place in _pending
        DataNode node;
    };

    // Where the token just read ends: the lexer has read one character past a number.
    [[nodiscard]] std::uint32_t Here(bool number) const noexcept {
        // In {"a": 12} the lexer has already read the closing brace when 12 is reported, so read
        // is 9 and the offset 7, the digit 2. A string's offset is that of its closing quote.
        const auto read = static_cast<std::size_t>(_read - _text.data());
        const std::size_t back = number ? 2 : 1;
        return static_cast<std::uint32_t>(read >= back ? read - back : 0);
    }
    DataNode Value(Kind kind, bool number = false) noexcept {
        DataNode node;
        node._kind = kind;
        node._offset = Here(number);
        if (!_open.empty() && _open.back().node._kind == Kind::Object) {
            node._key = _key;
            node._keySize = _keySize;
        }
        return node;
    }
    // The library reuses its string for later tokens, so the characters are copied. No closing
    // zero is added; the length is stored beside the pointer.
    const char* Keep(const std::string& text) {
        char* kept = _document->AllocateText(text.size());
        // A request for zero bytes never makes a block, so kept may be null here, which memcpy
        // must not be given.
        if (!text.empty()) {
            std::memcpy(kept, text.data(), text.size());
        }
        return kept;
    }
    bool Add(const DataNode& node) {
        _pending.push_back(node);
        return true;
    }
    bool Open(Kind kind) {
        // The library reports no error of its own when a handler returns false, so the message and
        // place are filled in here.
        if (_open.size() >= kMaxDepth) {
            _error.message = "values nested more than " + std::to_string(kMaxDepth) + " deep";
            LineAndColumn(_text, Here(false), _error.line, _error.column);
            _failed = true;
            return false;
        }
        // Value runs before the push, so it sees the enclosing object and takes its key now; by
        // the time this value closes, inner keys may have replaced _key.
        _open.push_back({_pending.size(), Value(kind)});
        return true;
    }
    // For {"a": [1, 2]} the stack holds 1 and 2 when the list closes; they move into the document
    // and the list's node takes their place. The object then closes over that one node and is left
    // alone on the stack.
    bool Close() {
        OpenValue open = _open.back();
        _open.pop_back();
        // Stays valid through the merge, which only shrinks the vector and keeps at least the
        // first of these nodes.
        const auto first = _pending.begin() + static_cast<std::ptrdiff_t>(open.first);
        if (open.node._kind == Kind::Object) {
            MergeRepeatedKeys(open.first);
        }
        const std::size_t count = _pending.size() - open.first;
        DataNode* children = _document->AllocateNodes(count);
        std::copy(first, _pending.end(), children);
        _pending.erase(first, _pending.end());
        open.node._children = children;
        open.node._size = static_cast<std::uint32_t>(count);
        _pending.push_back(open.node);
        return true;
    }
    // A key written twice keeps its first place and its last value, as the JSON library's own
    // objects do.
    void MergeRepeatedKeys(std::size_t first) {
        const std::size_t count = _pending.size() - first;
        if (count < 2 || !HasRepeatedKeys(first)) {
            return;
        }
        // a:1, b:2, a:3 becomes a:3, b:2. kept never passes i, so no unread node is overwritten,
        // and the map's keys view text in the document, not the nodes being moved.
        std::unordered_map<std::string_view, std::size_t> places;
        std::size_t kept = first;
        for (std::size_t i = first; i < _pending.size(); ++i) {
            auto [place, fresh] = places.try_emplace(_pending[i].GetKey(), kept);
            if (fresh) {
                _pending[kept++] = _pending[i];
            } else {
                _pending[place->second] = _pending[i];
            }
        }
        _pending.resize(kept);
    }
    // Objects are small: their keys are compared pair by pair, and hashed only when many.
    [[nodiscard]] bool HasRepeatedKeys(std::size_t first) const {
        const std::size_t count = _pending.size() - first;
        // For 16 keys this is at most 120 comparisons, with no allocation.
        if (count <= 16) {
            for (std::size_t i = first + 1; i < _pending.size(); ++i) {
                for (std::size_t j = first; j < i; ++j) {
                    if (_pending[i].GetKey() == _pending[j].GetKey()) {
                        return true;
                    }
                }
            }
            return false;
        }
        std::unordered_set<std::string_view> keys;
        keys.reserve(count);
        for (std::size_t i = first; i < _pending.size(); ++i) {
            if (!keys.insert(_pending[i].GetKey()).second) {
                return true;
            }
        }
        return false;
    }

    DataDocument* _document;
    std::string_view _text;
    const char* _read = nullptr;
    // Finished nodes whose enclosing list or object is still open; the innermost one's items are
    // at the end.
    std::vector<DataNode> _pending;
    std::vector<OpenValue> _open;
    // The key read last, waiting for the value that follows it.
    const char* _key = nullptr;
    std::uint32_t _keySize = 0;
    DataSyntaxError _error;
    bool _failed = false;
};

DataDocument::~DataDocument() = default;

std::unique_ptr<DataDocument> DataDocument::Parse(std::string_view text,
                                                  std::vector<std::uint32_t> lineStarts,
                                                  DataSyntaxError& error) {
    auto document = std::make_unique<DataDocument>();
    Builder builder(*document, text);
    // error is written only on failure, and the half-built document is freed on return.
    if (!builder.Run()) {
        error = builder.GetError();
        return nullptr;
    }
    // These come from the caller and must belong to the same text, since GetLine compares node
    // offsets with them.
    document->_lineStarts = std::move(lineStarts);
    return document;
}

std::vector<std::uint32_t> DataDocument::FindLineStarts(std::string_view text) {
    std::vector<std::uint32_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            starts.push_back(static_cast<std::uint32_t>(i + 1));
        }
    }
    return starts;
}

int DataDocument::GetLine(const DataNode& node) const noexcept {
    const auto after = std::upper_bound(_lineStarts.begin(), _lineStarts.end(), node.GetOffset());
    return 1 + static_cast<int>(after - _lineStarts.begin());
}

// Hands out nodes front to back from the newest block. A request that does not fit abandons the
// rest of that block: with 100 nodes left, asking for 150 makes a block of 4096 and leaves 3946.
// Existing blocks are not moved, so pointers given out stay valid while the document lives.
DataNode* DataDocument::AllocateNodes(std::size_t count) {
    if (count > _nodesLeft) {
        const std::size_t size = std::max(count, kNodeBlock);
        _nodeBlocks.push_back(std::make_unique_for_overwrite<DataNode[]>(size));
        _nodesFree = _nodeBlocks.back().get();
        _nodesLeft = size;
    }
    DataNode* given = _nodesFree;
    _nodesFree += count;
    _nodesLeft -= count;
    return given;
}

// Works as AllocateNodes does, in bytes; the characters are uninitialised until the caller fills
// them.
char* DataDocument::AllocateText(std::size_t bytes) {
    if (bytes > _textLeft) {
        const std::size_t size = std::max(bytes, kTextBlock);
        _textBlocks.push_back(std::make_unique_for_overwrite<char[]>(size));
        _textFree = _textBlocks.back().get();
        _textLeft = size;
    }
    char* given = _textFree;
    _textFree += bytes;
    _textLeft -= bytes;
    return given;
}

}  // namespace Engine
