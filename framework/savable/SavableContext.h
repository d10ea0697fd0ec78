#pragma once

#include <string>

namespace Template::Scripts::Savable {

struct SavableContext {
    std::string SourceFilePath;  // the store's file; its owner chooses name and folder
};

}  // namespace Template::Scripts::Savable
