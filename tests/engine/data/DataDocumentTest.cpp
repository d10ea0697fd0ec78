/*
 * Parses JSON text into a document of nodes and checks what the nodes keep: kind, key, order and
 * source line. Texts are parsed through the helper `Parse`, which returns the document together
 * with the error, so a test can look at either. The rest covers refusals with their line and
 * column, the nesting limit, and the short form in which a value is quoted in messages.
 */
#include "engine/data/DataDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/ValueReader.h"

namespace {

using Kind = Engine::DataNode::Kind;

// `document` is null when the text was refused, and `error` then says why and where.
struct Parsed {
    std::unique_ptr<Engine::DataDocument> document;
    Engine::DataSyntaxError error;
};

// The line starts are taken from the same text, so the lines reported are those of the text as
// written.
Parsed Parse(const std::string& text) {
    Parsed parsed;
    parsed.document =
        Engine::DataDocument::Parse(text, Engine::DataDocument::FindLineStarts(text), parsed.error);
    return parsed;
}

// Puts `depth` lists around `inner`: Nested(2) is "[[1]]".
std::string Nested(std::size_t depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

}  // namespace

TEST(DataDocument, KeepsEveryValueWithItsKindKeyAndPlace) {
    const Parsed p = Parse(R"({"name": "Wall",
  "count": 3, "below": -2, "big": 18446744073709551615, "size": 1.5,
  "on": true, "none": null, "list": [1, "two", [3]], "empty": {}})");
    ASSERT_NE(p.document, nullptr) << p.error.message;
    const Engine::DataNode& root = p.document->GetRoot();
    ASSERT_TRUE(root.IsObject());
    ASSERT_EQ(root.GetCount(), 9u);
    EXPECT_EQ(root[0].GetKey(), "name");
    EXPECT_EQ(root.Find("name")->GetString(), "Wall");
    EXPECT_EQ(root.Find("count")->GetKind(), Kind::Unsigned);
    EXPECT_TRUE(root.Find("count")->IsInteger());
    EXPECT_EQ(root.Find("below")->GetInteger(), -2);
    // This is 2^64 - 1, the largest unsigned 64-bit number. A double cannot hold it exactly, so it
    // has to be kept as an integer.
    EXPECT_EQ(root.Find("big")->GetUnsigned(), 18446744073709551615u);
    EXPECT_FALSE(root.Find("size")->IsInteger());
    EXPECT_DOUBLE_EQ(root.Find("size")->GetDouble(), 1.5);
    EXPECT_TRUE(root.Find("on")->GetBoolean());
    EXPECT_TRUE(root.Find("none")->IsNull());
    const Engine::DataNode& list = *root.Find("list");
    ASSERT_EQ(list.GetCount(), 3u);
    EXPECT_EQ(list[1].GetString(), "two");
    EXPECT_TRUE(list[1].GetKey().empty());
    // A number written as an integer can also be read as a double.
    EXPECT_DOUBLE_EQ(list[2][0].GetDouble(), 3.0);
    EXPECT_EQ(root.Find("empty")->GetCount(), 0u);
    EXPECT_EQ(root.Find("absent"), nullptr);
    EXPECT_EQ(list.Find("name"), nullptr) << "a list has no members";
    EXPECT_EQ(p.document->GetLine(*root.Find("name")), 1);
    EXPECT_EQ(p.document->GetLine(*root.Find("size")), 2);
    EXPECT_EQ(p.document->GetLine(list[2][0]), 3);
}

TEST(DataDocument, AKeyWrittenTwiceKeepsItsFirstPlaceAndItsLastValue) {
    const Parsed p = Parse(R"({"a": 1, "b": 2, "a": 3})");
    ASSERT_NE(p.document, nullptr);
    const Engine::DataNode& root = p.document->GetRoot();
    ASSERT_EQ(root.GetCount(), 2u);
    EXPECT_EQ(root[0].GetKey(), "a");
    // The later value 3 takes over the place of the first "a", ahead of "b".
    EXPECT_DOUBLE_EQ(root[0].GetDouble(), 3.0);
    EXPECT_EQ(root[1].GetKey(), "b");

    // The same rule in a wide object: 41 members are written, but "k7" comes twice, so 40 remain.
    std::string many = "{";
    for (int i = 0; i < 40; ++i) {
        many += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
    }
    many += "\"k7\": 70}";
    const Parsed wide = Parse(many);
    ASSERT_NE(wide.document, nullptr);
    EXPECT_EQ(wide.document->GetRoot().GetCount(), 40u);
    EXPECT_DOUBLE_EQ(wide.document->GetRoot().Find("k7")->GetDouble(), 70.0);
}

TEST(DataDocument, RefusesWhatIsNotOneJsonValueSayingWhere) {
    struct Case {
        std::string text;
        std::string message;  // its start
        int line;
        int column;
    };
    // Columns count bytes from 1: in the last case the two bytes of é put the bad byte at 8. In
    // the deep case the object is the first level, so the 512th bracket opens level 513; one space
    // stands before the brackets, which puts it in column 513.
    const Case cases[] = {
        {"{\n  \"a\": 1,\n}", "malformed JSON: syntax error while parsing object key", 3, 1},
        {"", "malformed JSON: syntax error while parsing value", 1, 1},
        {"{} {}", "malformed JSON: syntax error while parsing value - unexpected '{'", 1, 4},
        {"{\"fov\":\n   1e309}", "number out of range: 1e309", 2, 4},
        {"[-1e400]", "number out of range: -1e400", 1, 2},
        {"{\"deep\":\n " + Nested(100000) + "}", "values nested more than 512 deep", 2, 513},
        // What was read last is quoted, but never a byte that is not a printable character.
        {"\x7f"
         "ELF",
         "malformed JSON: syntax error while parsing value - invalid literal; last read: '<0x7F>'",
         1, 1},
        {"{\"a\": \xc3}",
         "malformed JSON: syntax error while parsing value - invalid literal; last read: '\"a\": "
         "<0xC3>'",
         1, 7},
        {"[\"\xc3\xa9\", \xff]",
         "malformed JSON: syntax error while parsing value - invalid literal; last read: "
         "'\"\xc3\xa9\", <0xFF>'",
         1, 8},
    };
    for (const Case& c : cases) {
        // One text is over 200000 characters long, so the trace shows just its start.
        SCOPED_TRACE(c.text.substr(0, 40));
        const Parsed p = Parse(c.text);
        EXPECT_EQ(p.document, nullptr);
        // Compares the start alone, so the expected text may leave out the end of a longer
        // message.
        EXPECT_EQ(p.error.message.substr(0, c.message.size()), c.message) << p.error.message;
        EXPECT_EQ(p.error.line, c.line);
        EXPECT_EQ(p.error.column, c.column);
    }
}

// Exactly kMaxDepth lists must pass, and the number inside the innermost does not count as a
// further level.
TEST(DataDocument, NestsValuesUpToItsLimit) {
    const Parsed p = Parse(Nested(Engine::DataDocument::kMaxDepth));
    ASSERT_NE(p.document, nullptr) << p.error.message;
    const Engine::DataNode* node = &p.document->GetRoot();
    // Steps into the single entry of each list; after the last step `node` is the number.
    for (std::size_t i = 0; i < Engine::DataDocument::kMaxDepth; ++i) {
        ASSERT_TRUE(node->IsList());
        node = &(*node)[0];
    }
    EXPECT_DOUBLE_EQ(node->GetDouble(), 1.0);
}

TEST(DataDocument, KeepsLinesWhereTheTextWasShrunk) {
    // As the loader passes a text whose indentation it took out: where each line began.
    const std::string shrunk = R"({"a":1,"b":[2,3]})";
    Engine::DataSyntaxError error;
    auto document = Engine::DataDocument::Parse(shrunk, {6, 6, 14}, error);
    ASSERT_NE(document, nullptr);
    const Engine::DataNode& root = document->GetRoot();
    EXPECT_EQ(document->GetLine(root), 1);
    EXPECT_EQ(document->GetLine(root[0]), 1);
    EXPECT_EQ(document->GetLine(root[1]), 3);
    EXPECT_EQ(document->GetLine(root[1][0]), 3);
    EXPECT_EQ(document->GetLine(root[1][1]), 4);
}

TEST(DataDocument, QuotesValuesInAFewWordsWithoutWritingThemWhole) {
    struct Case {
        std::string text;
        std::string shown;
    };
    // A value that is short enough is written compactly. A long string is cut: the quote, 36
    // characters and three dots make 40. A long list or object is not cut but described, as a
    // piece of it would say little.
    const Case cases[] = {
        {"3", "3"},
        {"-3", "-3"},
        {"1e300", "1e+300"},
        {"2.0", "2.0"},
        {"\"wide\"", "\"wide\""},
        {"\"tab\\tquote\\\"\"", "\"tab\\tquote\\\"\""},
        {"[1,\"up\",0]", "[1,\"up\",0]"},
        {"{\"a\": [true, null]}", "{\"a\":[true,null]}"},
        {"\"" + std::string(60, 'x') + "\"", "\"" + std::string(36, 'x') + "..."},
        {"[" + std::string(20, '1') + "," + std::string(20, '2') + "]", "a list of 2"},
        {"{\"k\": \"" + std::string(50, 'v') + "\"}", "an object"},
        {Nested(500), "a list of 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        const Parsed p = Parse(c.text);
        ASSERT_NE(p.document, nullptr) << p.error.message;
        EXPECT_EQ(Engine::Shown(p.document->GetRoot()), c.shown);
        // As the JSON library's own values are quoted.
        EXPECT_EQ(Engine::Shown(nlohmann::ordered_json::parse(c.text)), c.shown);
    }
}

TEST(DataDocument, QuotesAValueNestedFarDeeperThanAFileMayWithoutWritingItOut) {
    // The JSON library's own values nest as deep as they come; writing this one out whole would
    // run out of stack.
    const auto deep = nlohmann::ordered_json::parse(Nested(100000));
    // The count is that of the outermost list, whose one entry is again a list.
    EXPECT_EQ(Engine::Shown(deep), "a list of 1");
}
