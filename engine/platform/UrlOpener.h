#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Opens web addresses for the game, and records each request so that tests can watch. This base
// only records, which is all a desktop does; a platform that has a browser to hand the address to
// overrides Launch. The address never reaches a shell.
class UrlOpener {
public:
    UrlOpener() = default;
    virtual ~UrlOpener() = default;
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    void Open(std::string_view url);

    [[nodiscard]] const std::vector<std::string>& GetRequests() const noexcept { return _requests; }
    void ClearRequests() noexcept { _requests.clear(); }

protected:
    virtual void Launch(const std::string& /*url*/) {}

private:
    std::vector<std::string> _requests;
};

}  // namespace Engine
