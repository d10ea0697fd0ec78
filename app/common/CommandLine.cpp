/*
 * Collects a program's options, parses the arguments with CLI11 and hands the values to a reader
 * for each option. The public option methods all end in Add, which registers the option with CLI11
 * and keeps an Entry beside it. CLI11 only splits the arguments and stores the texts; Check then
 * walks the entries and calls the readers, and Parse turns its answer into help, an error line or
 * permission to go on. Options must therefore be added before Parse, and the targets given to Flag
 * and Text must still exist when it runs, since their readers hold references.
 */
#include "app/common/CommandLine.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include <CLI/CLI.hpp>

#include "app/common/ExitCode.h"

namespace Wallsmash {

// Ties a CLI11 option to the reader of its values. The option belongs to the App, so the pointer
// is good for as long as _app lives.
struct CommandLine::Entry {
    std::string name;
    CLI::Option* option = nullptr;
    int count = 0;  // values of one use; 0 for a flag
    // True when only the last use is read; false when each use is read in turn.
    bool lastCounts = false;
    Reader read;
};

namespace {

// The usage line first, then what the program does, its options and the footer.
class HelpFormatter final : public CLI::Formatter {
public:
    HelpFormatter() {
        column_width(24);
        label("Usage", "usage");
        label("OPTIONS", "options");
    }
    std::string make_help(const CLI::App* app, std::string name,
                          CLI::AppFormatMode mode) const override {
        return make_usage(app, std::move(name)) + make_description(app) + make_groups(app, mode) +
               "\n" + make_footer(app);
    }
};

}  // namespace

// _program is declared before _app and so is initialised first. That is why the App can take its
// name from _program after the parameter has been moved away.
CommandLine::CommandLine(std::string program, const std::string& about, const std::string& footer,
                         const ExitMeanings& exits)
    : _program(std::move(program)), _app(std::make_unique<CLI::App>(about, _program)) {
    _app->set_help_flag("-h,--help", "this text");
    _app->footer(footer + GetExitCodeTable(exits));
    // What the options do not know is refused here, with the words of every other refusal.
    _app->allow_extras();
    _app->formatter(std::make_shared<HelpFormatter>());
}

// Defined here because the header only declares CLI::App and Entry, and the destructors of
// unique_ptr and vector need the complete types.
CommandLine::~CommandLine() = default;

void CommandLine::Add(const std::string& name, const std::string& valueNames,
                      const std::string& help, int count, bool lastCounts, Reader read) {
    // The empty callback means CLI11 converts nothing and only stores the texts, which Check picks
    // up from the option later.
    CLI::Option* option =
        count == 0 ? _app->add_flag(name, help) : _app->add_option(name, CLI::callback_t{}, help);
    // Every use is kept and read here, so that a repeated option is no error of its own.
    option->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    if (count > 0) {
        option->type_name(valueNames);
        // Sets how many arguments one use takes: with a count of 2, the option consumes the next
        // two.
        option->type_size(count);
    }
    _entries.push_back({name, option, count, lastCounts, std::move(read)});
}

void CommandLine::Flag(const std::string& name, const std::string& help, bool& target) {
    Add(name, "", help, 0, true, [&target](const std::vector<std::string>&) {
        target = true;
        return std::optional<std::string>();
    });
}

void CommandLine::Text(const std::string& name, const std::string& valueName,
                       const std::string& help, std::string& target) {
    Add(name, valueName, help, 1, true, [&target](const std::vector<std::string>& values) {
        target = values.front();
        return std::optional<std::string>();
    });
}

void CommandLine::Value(const std::string& name, const std::string& valueName,
                        const std::string& help, const std::string& wants,
                        std::function<bool(const std::string&)> read) {
    Add(name, valueName, help, 1, true,
        [name, wants, read = std::move(read)](const std::vector<std::string>& values) {
            // A false from the caller's function becomes the refusal text, so that function only
            // has to judge the value and store it.
            return read(values.front()) ? std::nullopt
                                        : std::optional(Wants(name, wants, values.front()));
        });
}

void CommandLine::OptionalValue(const std::string& name, const std::string& valueName,
                                const std::string& help, const std::string& wants,
                                std::function<bool(const std::string&)> read) {
    Value(name, "[" + valueName + "]", help, wants, std::move(read));
    // Works on the entry that Value has just appended, so nothing may be added between the two
    // statements. A use without a value still yields one result, an empty text, and so gets past
    // the empty check in Check.
    _entries.back().option->expected(0, 1);
}

void CommandLine::Values(const std::string& name, const std::string& valueNames,
                         const std::string& help, int count, Reader read) {
    Add(name, valueNames, help, count, false, std::move(read));
}

std::string CommandLine::Wants(const std::string& name, const std::string& wants,
                               const std::string& text) {
    return name + " wants " + wants + ", not '" + text + "'";
}

// The answer has three forms: nothing when all is accepted, an empty text when help was asked for,
// and otherwise the message of the refusal.
std::optional<std::string> CommandLine::Check(const std::vector<std::string>& args) {
    // CLI11 takes the arguments of this overload from the back of the vector, so they go in
    // reversed: --assets data is passed as data, --assets.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        _app->parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return std::string();
    } catch (const CLI::ArgumentMismatch& error) {
        // Raised when the arguments run out before an option has its values.
        const std::string what = error.what();
        for (const Entry& entry : _entries) {
            // The colon is part of the match so that one name cannot be taken for a longer one
            // that starts the same, as --dt for --dt-max.
            if (what.rfind(entry.name + ":", 0) == 0) {
                return entry.name + " needs a value";
            }
        }
        return what;
    } catch (const CLI::ParseError& error) {
        // This handler has to come last: the two exceptions above derive from ParseError and would
        // otherwise end up here, help included.
        return std::string(error.what());
    }
    // Leftovers are refused before any reader runs, so an unknown argument leaves all targets as
    // they were.
    if (const std::vector<std::string> extras = _app->remaining(); !extras.empty()) {
        const std::string& first = extras.front();
        // A dash alone counts as an argument, not as an option.
        return first.size() > 1 && first[0] == '-' ? "unknown option '" + first + "'"
                                                   : "unexpected argument '" + first + "'";
    }
    for (const Entry& entry : _entries) {
        const std::vector<std::string>& results = entry.option->results();
        // An option that was not used is skipped, and its target keeps the value the caller gave
        // it.
        if (entry.option->count() == 0 || results.empty()) {
            continue;
        }
        if (entry.count == 0 || entry.lastCounts) {
            // Takes the values of the last use only. For one value given twice, as a then b, from
            // is 2 - 1 = 1 and the reader sees b; a is never checked. A flag has count 0, which
            // max raises to 1 so that the range stays inside the results.
            const std::size_t from =
                results.size() - static_cast<std::size_t>(std::max(entry.count, 1));
            // Readers run in the order the options were added, not the order typed. The first
            // refusal stops the walk, but targets already written stay written.
            if (auto refused = entry.read(
                    {results.begin() + static_cast<std::ptrdiff_t>(from), results.end()})) {
                return refused;
            }
            continue;
        }
        const auto size = static_cast<std::size_t>(entry.count);
        // Cuts the flat list back into uses: a, b, c, d with a count of 2 is read as a, b and then
        // c, d. The bound keeps an incomplete group from being read.
        for (std::size_t at = 0; at + size <= results.size(); at += size) {
            const auto first = results.begin() + static_cast<std::ptrdiff_t>(at);
            if (auto refused = entry.read({first, first + static_cast<std::ptrdiff_t>(size)})) {
                return refused;
            }
        }
    }
    return std::nullopt;
}

std::optional<int> CommandLine::Parse(const std::vector<std::string>& args, std::ostream& out,
                                      std::ostream& err) {
    const std::optional<std::string> refused = Check(args);
    if (!refused) {
        return std::nullopt;
    }
    if (refused->empty()) {
        out << GetHelp();
        return ToStatus(ExitCode::Done);
    }
    err << _program << ": " << *refused << " (see --help)\n";
    return ToStatus(ExitCode::BadInput);
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv, std::ostream& out,
                                      std::ostream& err) {
    // Skips the program's name. With argc 0 both ends of the range are argv, which gives an empty
    // list instead of a range that runs backwards.
    return Parse(std::vector<std::string>(argv + std::min(argc, 1), argv + argc), out, err);
}

std::string CommandLine::GetHelp() const {
    return _app->help();
}

}  // namespace Wallsmash
