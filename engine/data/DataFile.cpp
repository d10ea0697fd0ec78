#include "engine/data/DataFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/core/FileText.h"

namespace Engine {
namespace {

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

// Indentation comes in long runs of spaces: eight at a time where it can, else one by one. The
// offset from `start` of each line break passed goes to `breaks`.
const char* SkipSpaces(const char* start, const char* end, std::vector<std::uint32_t>& breaks) {
    constexpr std::uint64_t kEightSpaces = 0x2020202020202020ull;
    const char* p = start;
    std::uint64_t word = 0;
    for (;;) {
        while (end - p >= 8 && (std::memcpy(&word, p, 8), word == kEightSpaces)) {
            p += 8;
        }
        if (p == end || ClassOf(*p) != kSpace) {
            return p;
        }
        if (*p == '\n') {
            breaks.push_back(static_cast<std::uint32_t>(p - start));
        }
        ++p;
    }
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
// Where each line break stood is kept in `lineStarts`, as the offset in the shrunk text of what
// followed it, so that a value found there can still be given its line.
void RemoveIndentation(std::string& text, std::vector<std::uint32_t>& lineStarts) {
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
            const std::size_t firstBreak = lineStarts.size();
            p = SkipSpaces(p, end, lineStarts);
            const bool kept = !afterStructural && (p == end || ClassOf(*p) != kStructural);
            const auto at = static_cast<std::uint32_t>(w - text.data());
            for (std::size_t i = firstBreak; i < lineStarts.size(); ++i) {
                lineStarts[i] = kept ? at + lineStarts[i] + 1 : at;
            }
            if (kept) {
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

DataProblem Unreadable(const std::string& relative, const FileText& read) {
    DataProblem p{relative, "", "", read.error, 0, 0};
    p.unreadable = !read.IsMissing();
    return p;
}

}  // namespace

DataFile DataFile::Read(const std::filesystem::path& folder, const std::string& relative,
                        std::vector<DataProblem>& problems) {
    const std::filesystem::path path = folder / relative;
    DataFile file;
    FileText read = FileText::Read(path, kMaxBytes);
    if (!read.IsOk()) {
        file.missing = read.IsMissing();
        problems.push_back(Unreadable(relative, read));
        return file;
    }
    std::vector<std::uint32_t> lineStarts;
    RemoveIndentation(read.text, lineStarts);
    DataSyntaxError error;
    file.document = DataDocument::Parse(read.text, std::move(lineStarts), error);
    if (file.document) {
        return file;
    }
    // Read again as written, so that a failure's line and column are the ones its reader sees.
    read = FileText::Read(path, kMaxBytes);
    if (!read.IsOk()) {
        problems.push_back(Unreadable(relative, read));
        return file;
    }
    file.document = DataDocument::Parse(read.text, DataDocument::FindLineStarts(read.text), error);
    if (!file.document) {
        problems.push_back({relative, "", "", error.message, error.line, error.column});
    }
    return file;
}

}  // namespace Engine
