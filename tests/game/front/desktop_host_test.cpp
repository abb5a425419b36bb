#include <cstdlib>
#include <filesystem>

#include "../GameFixture.h"
#include "app/host/DesktopHost.h"
#include "app/host/HostCalls.h"

namespace {

class DesktopHostTest : public test::GameFixture {
protected:
    DesktopHostTest() {
        engine::setLogSink([this](const std::string& l) { logged.push_back(l); });
        setHost(std::make_unique<DesktopHost>("file:///game/privacy.html",
                                              [this](const std::string& url) { opened.push_back(url); }));
    }
    ~DesktopHostTest() override { setHost(nullptr); }
    std::vector<std::string> logged, opened;
};

TEST_F(DesktopHostTest, PolicyLinkOpensThePageAndEveryRequestIsLogged) {
    launch();
    tap(100, 198);  // the link of the notice
    EXPECT_EQ(opened, std::vector<std::string>{"file:///game/privacy.html"});
    for (auto call : {my_Show_AdMod, my_Show_Dialog_Download, my_Load_Interstitial, my_Show_Interstitial}) call();
    EXPECT_EQ(opened.size(), 1u);  // the other requests only reach the log
    EXPECT_EQ(logged, (std::vector<std::string>{
                          "host request org/android/gamehost/AndroidAction.hideAdMod",
                          "host request org/gamehost/cpp/AppActivity.openWeb",
                          "host request org/android/gamehost/AndroidAction.showAdMod",
                          "host request org/android/gamehost/AndroidAction.showDialogDownload",
                          "host request org/android/gamehost/AndroidAction.loadInterstitial",
                          "host request org/android/gamehost/AndroidAction.showInterstitial",
                      }));
}

TEST_F(DesktopHostTest, DefaultPageIsTheOneShippedUnlessTheEnvironmentNamesAnother) {
    ::unsetenv("TOVALUNE_POLICY_URL");
    std::string url = DesktopHost::defaultPolicyUrl();
    ASSERT_EQ(url.rfind("file:///", 0), 0u) << url;
    EXPECT_TRUE(std::filesystem::is_regular_file(url.substr(7))) << url;
    ::setenv("TOVALUNE_POLICY_URL", "https://example.org/privacy", 1);
    EXPECT_EQ(DesktopHost::defaultPolicyUrl(), "https://example.org/privacy");
    ::unsetenv("TOVALUNE_POLICY_URL");
}

}  // namespace
