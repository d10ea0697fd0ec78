#include "engine/data/JsonFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

namespace Engine {
namespace {

// nlohmann's byte position counts from 1 and points just past the offending character.
void LineAndColumn(const std::string& text, std::size_t byte, int& line, int& column) {
    line = 1;
    column = 1;
    std::size_t end = byte == 0 ? 0 : std::min(byte - 1, text.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}

// The parser's own words, without its exception id and position.
std::string Reason(const std::string& what) {
    auto colon = what.find(": ");
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

enum CharClass : unsigned char { kOther, kSpace, kStructural, kQuote };

constexpr std::array<unsigned char, 256> kClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (const unsigned char c : {' ', '\t', '\n', '\r'}) {
        classes[c] = kSpace;
    }
    for (const unsigned char c : {'{', '}', '[', ']', ',', ':'}) {
        classes[c] = kStructural;
    }
    classes['"'] = kQuote;
    return classes;
}();

unsigned char ClassOf(char c) {
    return kClasses[static_cast<unsigned char>(c)];
}

// Indentation comes in long runs of spaces: eight at a time, then one by one.
const char* SkipSpaces(const char* p, const char* end) {
    constexpr std::uint64_t kEightSpaces = 0x2020202020202020ull;
    std::uint64_t word = 0;
    while (end - p >= 8 && (std::memcpy(&word, p, 8), word == kEightSpaces)) {
        p += 8;
    }
    while (p != end && ClassOf(*p) == kSpace) {
        ++p;
    }
    return p;
}

// Just past the quote that closes a string whose text starts at `p`: the first quote after an
// even run of backslashes. `end` when there is none.
const char* StringEnd(const char* p, const char* end) {
    while (const void* found = std::memchr(p, '"', static_cast<std::size_t>(end - p))) {
        const char* const quote = static_cast<const char*>(found);
        const char* run = quote;
        while (run != p && run[-1] == '\\') {
            --run;
        }
        if ((quote - run) % 2 == 0) {
            return quote + 1;
        }
        p = quote + 1;
    }
    return end;
}

// nlohmann's lexer pays per character, and indentation is most of a designer's file. A structural
// character ends a token by itself, so whitespace beside one goes without joining or splitting
// tokens: the result parses to the same value, or fails as the text does.
// In place: the text only shrinks, and a fresh buffer of a large file costs its page faults.
void RemoveIndentation(std::string& text) {
    char* w = text.data();
    bool afterStructural = false;
    const char* p = text.data();
    const char* const end = p + text.size();
    const auto keep = [&w](const char* from, const char* to) {
        const auto n = static_cast<std::size_t>(to - from);
        std::memmove(w, from, n);  // w may be `from` itself
        w += n;
    };
    while (p != end) {
        const unsigned char c = ClassOf(*p);
        if (c == kSpace) {
            const char* const start = p;
            p = SkipSpaces(p, end);
            if (!afterStructural && (p == end || ClassOf(*p) != kStructural)) {
                keep(start, p);
            }
        } else if (c == kQuote) {
            const char* const start = p;
            p = StringEnd(p + 1, end);
            keep(start, p);
            afterStructural = false;
        } else {
            afterStructural = c == kStructural;
            *w++ = *p++;
        }
    }
    text.resize(static_cast<std::size_t>(w - text.data()));
}

// The whole file in one read of its size.
bool ReadText(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!in || ec) {
        return false;
    }
    text.resize(static_cast<std::size_t>(size));
    in.read(text.data(), static_cast<std::streamsize>(size));
    if (in.bad()) {
        return false;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    return true;
}

}  // namespace

std::optional<nlohmann::ordered_json> ReadJsonFile(const std::filesystem::path& folder,
                                                   const std::string& relative,
                                                   std::vector<DataProblem>& problems) {
    const std::filesystem::path path = folder / relative;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        problems.push_back({relative, "", "", "no such file", 0, 0});
        return std::nullopt;
    }
    std::string text;
    if (!ReadText(path, text)) {
        problems.push_back({relative, "", "", "cannot be read", 0, 0});
        return std::nullopt;
    }
    RemoveIndentation(text);
    auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!json.is_discarded()) {
        return json;
    }
    // Read again as written, so that a failure's line and column are the ones its reader sees.
    if (!ReadText(path, text)) {
        problems.push_back({relative, "", "", "cannot be read", 0, 0});
        return std::nullopt;
    }
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        DataProblem p{relative, "", "", "malformed JSON: " + Reason(e.what()), 0, 0};
        LineAndColumn(text, e.byte, p.line, p.column);
        problems.push_back(std::move(p));
    }
    return std::nullopt;
}

}  // namespace Engine
