/*
 * Checks the two process-wide settings of Application: who opens web addresses and the target
 * frame rate. OpenUrl passes each address to the current UrlOpener, which records it and hands it
 * to Launch, where a platform's own opener takes over. The fixture puts the defaults back around
 * each test, since the settings would otherwise carry over.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/UrlOpener.h"

using namespace Engine;

namespace {

// A platform opener that shows what reached the platform.
class BrowserStandIn final : public UrlOpener {
public:
    explicit BrowserStandIn(std::vector<std::string>& launched) : _launched(&launched) {}

protected:
    void Launch(const std::string& url) override { _launched->push_back(url); }

private:
    // Not owned. Application takes over the opener, so the test keeps the list itself and it has
    // to exist whenever Launch is called.
    std::vector<std::string>* _launched;
};

class ApplicationTest : public ::testing::Test {
protected:
    // Null brings back the default opener, with an empty record.
    ApplicationTest() { Application::SetUrlOpener(nullptr); }
    ~ApplicationTest() override {
        Application::SetUrlOpener(nullptr);
        Application::SetTargetFrameRate(-1);
    }
};

}  // namespace

TEST_F(ApplicationTest, OpenUrlIsRecordedByTheDefaultOpener) {
    Application::OpenUrl("https://example.com/privacy");
    Application::OpenUrl("https://example.com/terms");

    EXPECT_EQ(
        Application::GetUrlOpener().GetRequests(),
        (std::vector<std::string>{"https://example.com/privacy", "https://example.com/terms"}));
    Application::GetUrlOpener().ClearRequests();
    EXPECT_TRUE(Application::GetUrlOpener().GetRequests().empty());
}

TEST_F(ApplicationTest, APlatformOpenerIsHandedTheAddressAndStillRecordsIt) {
    std::vector<std::string> launched;
    Application::SetUrlOpener(std::make_unique<BrowserStandIn>(launched));

    // The address carries a query with ? and &, which must arrive unchanged.
    Application::OpenUrl("https://example.com/store?id=1&ref=game");

    const std::vector<std::string> expected{"https://example.com/store?id=1&ref=game"};
    EXPECT_EQ(launched, expected);
    EXPECT_EQ(Application::GetUrlOpener().GetRequests(), expected);
}

TEST_F(ApplicationTest, TargetFrameRateKeepsPositiveRatesAndReadsAnythingElseAsTheDefault) {
    EXPECT_EQ(Application::GetTargetFrameRate(), -1);
    const struct {
        // The 0 comes straight after 1, so reading back -1 shows that a rate of zero or less
        // replaces the earlier one instead of being ignored.
        int set;
        int read;
    } cases[] = {{60, 60}, {30, 30}, {1, 1}, {0, -1}, {-1, -1}, {-20, -1}};
    for (const auto& c : cases) {
        Application::SetTargetFrameRate(c.set);
        EXPECT_EQ(Application::GetTargetFrameRate(), c.read) << "set " << c.set;
    }
}
