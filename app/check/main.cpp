// The level checker: loads every scene of the build list, with the templates and configuration
// assets they use, and prints each problem found on a line of its own.

#include <algorithm>
#include <exception>
#include <iostream>
#include <string>

#include "app/common/CommandLine.h"
#include "app/common/ExitCode.h"
#include "engine/core/Log.h"
#include "engine/core/RuntimeServices.h"
#include "engine/data/DataLoader.h"
#include "engine/registry/ComponentRegistry.h"
#include "engine/registry/ConfigRegistry.h"
#include "game/GameRegistration.h"

#ifndef WALLSMASH_ASSETS_DIR
// Used only when the build defines no folder of its own. Being relative, it is looked up from the
// directory the program is started in.
#define WALLSMASH_ASSETS_DIR "assets"
#endif

namespace {

using Wallsmash::ExitCode;
using Wallsmash::ToStatus;

constexpr const char* kAbout =
    "Checks every scene of the build list, with what it uses, and prints each problem on a\n"
    "line.";

constexpr const char* kFooter =
    "Data files are read only when they are regular files of at most 16 MB (a picture\n"
    "64 MB).\n";

// The first text explains exit code 1 and the second exit code 2, in the order of the fields of
// ExitMeanings.
const Wallsmash::ExitMeanings kExits = {"a problem was found in the data",
                                        "an option, or a data file that cannot be read at all"};

int Check(const std::string& folder) {
    // Turned off before anything loads, so that engine log lines do not mix with the problem
    // lines.
    Engine::Log::SetConsoleEnabled(false);
    Engine::RuntimeServices services;
    // The loader below is handed these same registries, so the game's types have to be in them
    // before it reads a scene.
    Project::Scripts::RegisterGame(services);
    Engine::DataLoader loader(folder, services.Get<Engine::ComponentRegistry>(),
                              services.Get<Engine::ConfigRegistry>());
    const auto result = loader.LoadBuildList();
    for (const Engine::DataProblem& problem : result.problems) {
        std::cout << problem.ToString() << '\n';
    }
    if (!result.IsOk()) {
        std::cerr << result.problems.size() << " problem(s) in " << folder << '\n';
        // One unreadable file decides the status: three problems of which one is unreadable end
        // with 2, three readable ones with 1.
        const bool unreadable =
            std::any_of(result.problems.begin(), result.problems.end(),
                        [](const Engine::DataProblem& p) { return p.unreadable; });
        return ToStatus(unreadable ? ExitCode::BadInput : ExitCode::Failed);
    }
    std::cout << "ok: " << result.value->size() << " scene(s) in " << folder << '\n';
    return ToStatus(ExitCode::Done);
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder = WALLSMASH_ASSETS_DIR;
    Wallsmash::CommandLine line("wallsmash-check", kAbout, kFooter, kExits);
    // The folder keeps its default unless the option is given, because Parse writes to it only
    // then.
    line.Text("--assets", "DIR", "the game's data (default: the project's assets)", folder);
    // A value here is not always an error: help also ends the program, with status 0.
    if (const auto exit = line.Parse(argc, argv, std::cout, std::cerr)) {
        return *exit;
    }
    try {
        return Check(folder);
    } catch (const std::exception& e) {
        std::cerr << "wallsmash-check: " << e.what() << '\n';
        return ToStatus(ExitCode::Failed);
    }
}
