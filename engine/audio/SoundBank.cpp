/*
 * Fills a map from names to shared, immutable clips, from a folder's WAV files or singly through
 * Add, and looks them up by name. A bad file only adds to the error list, and loading goes on.
 */
#include "engine/audio/SoundBank.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/audio/WavFile.h"

namespace Engine {

void SoundBank::LoadFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) {
        _errors.push_back(folder.string() + ": the sound folder cannot be read: " + ec.message());
        return;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : it) {
        if (entry.path().extension() == ".wav") {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order; sorting keeps the order of loading and of error
    // texts stable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        WavRead read = WavFile::Read(file);
        if (!read.error.empty()) {
            _errors.push_back(std::move(read.error));
            continue;
        }
        Add(file.stem().string(), std::move(read.clip));
    }
}

void SoundBank::Add(std::string name, SoundClip clip) {
    // A name already held gets the new clip; holders of the old pointer keep the old samples.
    _clips[std::move(name)] = std::make_shared<const SoundClip>(std::move(clip));
}

std::shared_ptr<const SoundClip> SoundBank::Find(std::string_view name) const {
    const auto it = _clips.find(name);
    return it == _clips.end() ? nullptr : it->second;
}

}  // namespace Engine
