#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/DataNode.h"

namespace Engine {

// Why a text could not be read as one JSON value, and where: a 1-based line and column.
struct DataSyntaxError {
    std::string message;  // "malformed JSON: ...", "number out of range: 1e309", ...
    int line = 0;
    int column = 0;
};

// The values of one data file, read straight from its text with the JSON library's event
// interface into nodes kept side by side in a few large blocks: no tree of separately allocated
// values is built or freed. Values nest at most kMaxDepth deep, so that nothing that walks them
// can run out of stack.
class DataDocument {
public:
    static constexpr std::size_t kMaxDepth = 512;

    DataDocument() = default;
    DataDocument(DataDocument&&) noexcept = default;
    DataDocument& operator=(DataDocument&&) noexcept = default;
    DataDocument(const DataDocument&) = delete;
    DataDocument& operator=(const DataDocument&) = delete;
    ~DataDocument();

    // Reads `text` as one JSON value. `lineStarts` are the offsets in `text` at which the lines
    // after the first begin, in order (DataDocument::FindLineStarts for a text as written; a text
    // whose indentation was taken out keeps them where the line breaks stood). Null with `error`
    // filled in when the text is not one JSON value, or nests too deep; the error's line and
    // column are then those of `text` itself, counted from its line breaks.
    [[nodiscard]] static std::unique_ptr<DataDocument> Parse(std::string_view text,
                                                             std::vector<std::uint32_t> lineStarts,
                                                             DataSyntaxError& error);
    [[nodiscard]] static std::vector<std::uint32_t> FindLineStarts(std::string_view text);

    [[nodiscard]] const DataNode& GetRoot() const noexcept { return _root; }
    // The 1-based line of the file on which this node of the document stands.
    [[nodiscard]] int GetLine(const DataNode& node) const noexcept;

private:
    class Builder;

    // Room for `count` nodes side by side, or for `bytes` of text; never moves once given.
    DataNode* AllocateNodes(std::size_t count);
    char* AllocateText(std::size_t bytes);

    DataNode _root;
    std::vector<std::unique_ptr<DataNode[]>> _nodeBlocks;
    std::vector<std::unique_ptr<char[]>> _textBlocks;
    DataNode* _nodesFree = nullptr;
    std::size_t _nodesLeft = 0;
    char* _textFree = nullptr;
    std::size_t _textLeft = 0;
    std::vector<std::uint32_t> _lineStarts;
};

}  // namespace Engine
