#include "engine/data/JsonFile.h"

#include <fstream>
#include <sstream>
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
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;  // whole blocks at a time, not a character at a time
    buffer << in.rdbuf();
    const std::string text = std::move(buffer).str();
    if (!in.good() && !in.eof()) {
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
