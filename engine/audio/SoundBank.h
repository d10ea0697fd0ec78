#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundClip.h"

namespace Engine {

// The clips of a folder, each named by its file name without ".wav".
class SoundBank {
public:
    // Reads every .wav file of the folder; a file that cannot be read is left out, and its error
    // (naming the file and what is wrong) is kept in GetErrors.
    void LoadFolder(const std::filesystem::path& folder);
    void Add(std::string name, SoundClip clip);

    [[nodiscard]] std::shared_ptr<const SoundClip> Find(std::string_view name) const;
    [[nodiscard]] std::size_t GetCount() const noexcept { return _clips.size(); }
    [[nodiscard]] const std::vector<std::string>& GetErrors() const noexcept { return _errors; }

private:
    std::map<std::string, std::shared_ptr<const SoundClip>, std::less<>> _clips;
    std::vector<std::string> _errors;
};

}  // namespace Engine
