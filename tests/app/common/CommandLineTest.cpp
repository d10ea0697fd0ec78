/*
 * Tests the command line parser through a small program that has one option of each kind, and then
 * the helpers that turn option text into values. Building a Program declares the options, parses
 * the arguments and keeps the results, so a test only constructs one and reads its members. A
 * parse that returns no exit code means the program should go on; 2 means the arguments were
 * refused and 0 that help was printed.
 */
#include "app/common/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/common/OptionValues.h"

namespace {

using Wallsmash::CommandLine;

// A program with one option of each kind, and what a parse of its arguments gave.
struct Program {
    bool verbose = false;
    std::string name;
    int count = 0;
    std::string kind;
    std::vector<std::string> pairs;
    std::optional<int> exit;
    std::string out;
    std::string err;

    // The options write into the members by reference or through this. The parser is local and
    // runs before the constructor ends, so these links are not used after it.
    explicit Program(const std::vector<std::string>& args) {
        CommandLine line("prog", "Does a thing.", "A footer.\n", {"it failed", "bad input"});
        line.Flag("--verbose", "say more", verbose);
        line.Text("--name", "TEXT", "a name", name);
        line.Value("--count", "N", "how many", "a whole number from 1 to 9",
                   [this](const std::string& text) {
                       // Both "ten" and "10" come back empty here; returning false makes the
                       // parser refuse the value, using the wording given above.
                       const auto n = Wallsmash::OptionValues::ToWhole(text, 1, 9);
                       count = n.value_or(0);
                       return n.has_value();
                   });
        line.OptionalValue("--kind", "KIND", "a kind", "a or b", [this](const std::string& text) {
            // Empty text stands for an option given without its value, which here means "a".
            kind = text.empty() ? "a" : text;
            return kind == "a" || kind == "b";
        });
        line.Values("--pair", "K V", "a pair", 2,
                    [this](const std::vector<std::string>& values) -> std::optional<std::string> {
                        // Unlike Value, this callback returns its own complaint, or nothing to
                        // accept. The 2 above sets how many values each use takes, so both indexes
                        // exist.
                        if (values[0] == "bad") {
                            return "--pair: no key may be 'bad'";
                        }
                        pairs.push_back(values[0] + "=" + values[1]);
                        return std::nullopt;
                    });
        std::ostringstream o;
        std::ostringstream e;
        exit = line.Parse(args, o, e);
        out = o.str();
        err = e.str();
    }
};

}  // namespace

TEST(CommandLine, ReadsEveryKindOfOptionAndGoesOn) {
    // Covers the less obvious forms: a value joined with "=", a "--kind" whose value is left out
    // because another option follows, and "-1", which is taken as the second value of a pair
    // although it starts with a dash.
    const Program p({"--verbose", "--name", "x y", "--count=3", "--kind", "--pair", "k", "-1",
                     "--pair", "j", "2"});
    EXPECT_EQ(p.exit, std::nullopt) << p.err;
    EXPECT_TRUE(p.verbose);
    EXPECT_EQ(p.name, "x y");
    EXPECT_EQ(p.count, 3);
    EXPECT_EQ(p.kind, "a") << "a value left out";
    EXPECT_EQ(p.pairs, (std::vector<std::string>{"k=-1", "j=2"})) << "each use, in order";
    EXPECT_TRUE(p.err.empty());
}

TEST(CommandLine, TheLastUseOfAnOptionCounts) {
    // Unlike "--pair", which adds to a list, these options overwrite: a count of 2 and then 7
    // leaves 7.
    const Program p({"--count", "2", "--count", "7", "--kind", "b", "--name", "a", "--name", "b"});
    EXPECT_EQ(p.exit, std::nullopt) << p.err;
    EXPECT_EQ(p.count, 7);
    EXPECT_EQ(p.kind, "b");
    EXPECT_EQ(p.name, "b");
}

TEST(CommandLine, RefusesWhatIsWrongOnOneLineAndExitsWithTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // The rows hold only the part that differs; the ending they share is added in the comparison
    // below. The pair with one value shows that too few values are reported like none at all.
    const Case cases[] = {
        {{"--count", "ten"}, "prog: --count wants a whole number from 1 to 9, not 'ten'"},
        {{"--count", "10"}, "prog: --count wants a whole number from 1 to 9, not '10'"},
        {{"--kind", "c"}, "prog: --kind wants a or b, not 'c'"},
        {{"--name"}, "prog: --name needs a value"},
        {{"--verbose", "--pair", "k"}, "prog: --pair needs a value"},
        {{"--pair", "bad", "v"}, "prog: --pair: no key may be 'bad'"},
        {{"--colour"}, "prog: unknown option '--colour'"},
        {{"-x"}, "prog: unknown option '-x'"},
        {{"--count", "2", "stray"}, "prog: unexpected argument 'stray'"},
    };
    for (const Case& c : cases) {
        const Program p(c.args);
        EXPECT_EQ(p.exit, 2) << c.err;
        EXPECT_EQ(p.err, c.err + " (see --help)\n");
        EXPECT_TRUE(p.out.empty()) << c.err;
    }
}

TEST(CommandLine, HelpListsTheOptionsAndTheExitCodesAndExitsWithZero) {
    for (const char* help : {"--help", "-h"}) {
        // A valid option comes first, to show that help still takes over after other arguments.
        const Program p({"--count", "2", help});
        EXPECT_EQ(p.exit, 0);
        EXPECT_TRUE(p.err.empty());
        // Searching backwards from position 0 can match only at the very start, so this checks how
        // the text begins.
        EXPECT_EQ(p.out.rfind("usage: prog [options]\nDoes a thing.\n", 0), 0u) << p.out;
        // The last two entries end in the two phrases given to the constructor, the first for exit
        // code 1 and the second for 2.
        for (const char* said :
             {"--count N", "how many", "--kind [KIND]", "--pair K V", "A footer.", "0  done",
              "1  the game or a check failed: it failed", "2  bad arguments or data: bad input"}) {
            EXPECT_NE(p.out.find(said), std::string::npos) << said << "\n" << p.out;
        }
    }
}

TEST(OptionValues, ReadSizesNumbersAndFramesTheOneWay) {
    using namespace Wallsmash::OptionValues;
    struct SizeCase {
        const char* text;
        bool ok;
    };
    // The edges are in pairs: 16384 passes and 16385 does not. A capital X is accepted, while a
    // zero, a negative or a missing side and anything after the height are refused.
    const SizeCase sizes[] = {{"1080x1920", true}, {"540X960", true}, {"16384x1", true},
                              {"16385x10", false}, {"0x10", false},   {"10", false},
                              {"10x", false},      {"-5x10", false},  {"10x10x", false}};
    for (const SizeCase& c : sizes) {
        EXPECT_EQ(ToSize(c.text).has_value(), c.ok) << c.text;
    }
    EXPECT_EQ(ToSize("540X960")->height, 960);
    // Some of these would pass a plain conversion: "nan" and "inf" are read as numbers by the
    // standard functions, which also skip a leading space. 1e400 is beyond the range of a double.
    for (const char* text : {"nan", "inf", "", " 1", "1s", "1e400"}) {
        EXPECT_FALSE(ToNumber(text, 0.0, 1e300)) << text;
    }
    EXPECT_EQ(ToNumber("2.5", 0.0, 3.0), 2.5);
    EXPECT_FALSE(ToFrameDuration("0.00001"));
    EXPECT_FALSE(ToFrameDuration("0.3334"));
    EXPECT_FALSE(ToFrameDuration("1"));
    // Checked with ASSERT, because the next line reads the value. The decimal lies slightly above
    // a third but rounds to the same float as 1.0f / 3.0f, so it is accepted, while 0.3334 is too
    // long.
    ASSERT_TRUE(ToFrameDuration("0.33333334"));
    EXPECT_EQ(*ToFrameDuration("0.33333334"), 1.0f / 3.0f) << "the engine's longest frame";
}
