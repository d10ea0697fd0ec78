// The level checker: loads every scene of the build list, with the templates and configuration
// assets they use, and prints each problem found on a line of its own.
//   wallsmash-check [--assets DIR]
// Exit code: 0 when all is well, 1 when there is a problem, 2 for bad arguments and for a data
// file that cannot be read at all.

#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/RuntimeServices.h"
#include "engine/data/DataLoader.h"
#include "engine/registry/ComponentRegistry.h"
#include "engine/registry/ConfigRegistry.h"
#include "game/GameRegistration.h"

#ifndef WALLSMASH_ASSETS_DIR
#define WALLSMASH_ASSETS_DIR "assets"
#endif

namespace {

constexpr std::string_view kUsage =
    "usage: wallsmash-check [--assets DIR]\n"
    "Checks every scene of the build list, with what it uses, and prints each problem on a\n"
    "line. Data files are read only when they are regular files of at most 16 MB (a picture\n"
    "64 MB). Exit code: 0 when all is well, 1 when there is a problem, 2 for bad arguments\n"
    "and for a data file that cannot be read at all.\n";

}  // namespace

int main(int argc, char** argv) {
    std::string folder = WALLSMASH_ASSETS_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--assets") {
            if (i + 1 >= argc) {
                std::cerr << "wallsmash-check: --assets needs a value\n" << kUsage;
                return 2;
            }
            folder = argv[++i];
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else {
            std::cerr << "wallsmash-check: unexpected argument '" << arg << "'\n" << kUsage;
            return 2;
        }
    }
    try {
        Engine::Log::SetConsoleEnabled(false);
        Engine::RuntimeServices services;
        Project::Scripts::RegisterGame(services);
        Engine::DataLoader loader(folder, services.Get<Engine::ComponentRegistry>(),
                                  services.Get<Engine::ConfigRegistry>());
        const auto result = loader.LoadBuildList();
        for (const Engine::DataProblem& problem : result.problems) {
            std::cout << problem.ToString() << '\n';
        }
        if (!result.IsOk()) {
            std::cerr << result.problems.size() << " problem(s) in " << folder << '\n';
            const bool unreadable =
                std::any_of(result.problems.begin(), result.problems.end(),
                            [](const Engine::DataProblem& p) { return p.unreadable; });
            return unreadable ? 2 : 1;
        }
        std::cout << "ok: " << result.value->size() << " scene(s) in " << folder << '\n';
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "wallsmash-check: " << e.what() << '\n';
        return 1;
    }
}
