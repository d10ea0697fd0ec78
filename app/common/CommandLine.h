#pragma once
// The command line of a program of the game: its options, their help, and one way of refusing
// what is wrong (a line naming the option on standard error, and exit code 2).

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/ExitCode.h"

namespace CLI {
class App;
}  // namespace CLI

namespace Wallsmash {

class CommandLine {
public:
    // Reads the values of one use of an option; gives the message that refuses them, or nothing.
    using Reader = std::function<std::optional<std::string>(const std::vector<std::string>&)>;

    // `about` follows the usage line of the help, `footer` the options; the exit codes close it.
    CommandLine(std::string program, const std::string& about, const std::string& footer,
                const ExitMeanings& exits);
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    void Flag(const std::string& name, const std::string& help, bool& target);
    void Text(const std::string& name, const std::string& valueName, const std::string& help,
              std::string& target);
    // `read` turns the text into the target and says whether it could; the refusal reads
    // "NAME wants WANTS, not 'TEXT'". Given twice, the last use counts.
    void Value(const std::string& name, const std::string& valueName, const std::string& help,
               const std::string& wants, std::function<bool(const std::string&)> read);
    // As Value, but the value may be left out: `read` then gets an empty text.
    void OptionalValue(const std::string& name, const std::string& valueName,
                       const std::string& help, const std::string& wants,
                       std::function<bool(const std::string&)> read);
    // An option of `count` values that may be given many times; `read` sees each use in order.
    void Values(const std::string& name, const std::string& valueNames, const std::string& help,
                int count, Reader read);

    // Parses the arguments after the program's name. Gives nothing when the program goes on, or
    // the exit code to end with: 0 after printing the help on `out`, 2 after a line on `err`.
    [[nodiscard]] std::optional<int> Parse(const std::vector<std::string>& args, std::ostream& out,
                                           std::ostream& err);
    [[nodiscard]] std::optional<int> Parse(int argc, const char* const* argv, std::ostream& out,
                                           std::ostream& err);
    [[nodiscard]] std::string GetHelp() const;

    // "NAME wants WANTS, not 'TEXT'".
    [[nodiscard]] static std::string Wants(const std::string& name, const std::string& wants,
                                           const std::string& text);

private:
    struct Entry;

    void Add(const std::string& name, const std::string& valueNames, const std::string& help,
             int count, bool lastCounts, Reader read);
    [[nodiscard]] std::optional<std::string> Check(const std::vector<std::string>& args);

    std::string _program;
    std::unique_ptr<CLI::App> _app;
    std::vector<Entry> _entries;
};

}  // namespace Wallsmash
