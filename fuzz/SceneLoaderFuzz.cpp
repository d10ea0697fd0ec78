// libFuzzer target: the input is the text of one scene file. It is loaded through the data loader
// from a temporary assets folder and, when it loads cleanly, built, woken and stepped two frames.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "app/common/GameRuntime.h"
#include "engine/EngineRegistration.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "game/GameRegistration.h"

namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// This process's assets folder: the game's and the data tests' templates and configuration
// assets, a build list naming only the scene "Fuzz", and scenes/Fuzz.json written per input.
class FuzzAssets {
public:
    FuzzAssets() {
        folder_ = fs::temp_directory_path() /
                  ("wallsmash-fuzz-scene-" + std::to_string(static_cast<long>(::getpid())));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "scenes");
        const fs::path source = WALLSMASH_SOURCE_DIR;
        for (const fs::path& from : {source / "assets", source / "tests/engine/data/fixtures/good",
                                     source / "tests/app/check/fixtures/check-good"}) {
            for (const char* kind : {"templates", "configs"}) {
                if (fs::is_directory(from / kind)) {
                    fs::copy(from / kind, folder_ / kind,
                             fs::copy_options::recursive | fs::copy_options::skip_existing);
                }
            }
        }
        WriteFile(folder_ / "build.json", R"({"scenes": ["Fuzz"]})");
    }
    ~FuzzAssets() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    FuzzAssets(const FuzzAssets&) = delete;
    FuzzAssets& operator=(const FuzzAssets&) = delete;

    [[nodiscard]] const fs::path& GetFolder() const noexcept { return folder_; }
    void WriteScene(std::string_view text) const { WriteFile(folder_ / "scenes/Fuzz.json", text); }

private:
    fs::path folder_;
};

FuzzAssets* assets = nullptr;
// The registries every input is read with.
Engine::RuntimeServices* types = nullptr;

void RemoveAssets() {
    delete assets;
    assets = nullptr;
    delete types;
    types = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleEnabled(false);
    types = new Engine::RuntimeServices();
    Project::Scripts::RegisterGame(*types);  // the engine's, the framework's and the game's
    assets = new FuzzAssets();
    std::atexit(RemoveAssets);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    assets->WriteScene(std::string_view(reinterpret_cast<const char*>(data), size));
    Engine::DataLoader loader(assets->GetFolder(), *types);
    auto scene = loader.LoadScene("Fuzz");
    if (!scene.IsOk()) {
        return 0;
    }
    // The same file through the build list, on the same loader (templates already cached), must
    // load as cleanly.
    auto list = loader.LoadBuildList();
    if (!list.IsOk()) {
        std::abort();
    }
    Engine::Runtime rt;
    Wallsmash::AddGameSubsystems(rt, nullptr);
    rt.SetBuildList(std::move(*list.value));
    rt.OpenScene(0);
    rt.Step(1.0f / 60.0f);
    rt.Step(1.0f / 60.0f);  // by now a fixed update has run too (every 0.02 s)
    return 0;
}
