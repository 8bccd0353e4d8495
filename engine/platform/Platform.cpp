/*
 * Keeps one shared slot per platform service and decides which addresses may reach a URL opener. A
 * getter passes its slot to `Get`, which fills an empty one with the desktop class named in that
 * getter, so setters and `Reset` need only store or clear pointers. The slots have no lock of
 * their own. `UrlOpener::Open` runs its check first and calls the virtual `DoOpen` only for
 * addresses that pass.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/DesktopServices.h"

#include "engine/core/Log.h"
#include "engine/net/Url.h"

namespace engine::platform {

namespace {

// A null pointer means no implementation has been set or created yet, which is what `Get` tests
// for.
struct Services {
    std::shared_ptr<IPermissions> permissions;
    std::shared_ptr<IAnalytics> analytics;
    std::shared_ptr<IAttribution> attribution;
    std::shared_ptr<IOfferWall> offerWall;
    std::shared_ptr<ICloudMessaging> cloudMessaging;
    std::shared_ptr<ILocalNotifications> localNotifications;
    std::shared_ptr<IGamesPlatform> gamesPlatform;
    std::shared_ptr<ISocialLogin> socialLogin;
    std::shared_ptr<IWebView> webView;
    std::shared_ptr<IVideoPlayer> videoPlayer;
    std::shared_ptr<UrlOpener> urls;
    std::shared_ptr<IMailComposer> mailComposer;
    std::shared_ptr<IDeviceInfo> deviceInfo;
};

// The function-local static is built on the first call, so services can be reached during another
// file's static initialisation.
Services& Current() {
    static Services services;
    return services;
}

// Returns the service, creating the desktop stand-in on first use.
template <class Desktop, class Interface> Interface& Get(std::shared_ptr<Interface>& slot) {
    if (!slot) slot = std::make_shared<Desktop>();
    return *slot;
}

} // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    for (unsigned char c : url) {
        // `c` is unsigned so that UTF-8 bytes from 0x80 up do not turn negative and fail the `<=
        // 0x20` test. Spaces, control characters and DEL are refused anywhere in the address.
        if (c <= 0x20 || c == 0x7f) return false;
    }
    std::string scheme = net::UrlScheme(url);
    // "mailto:" alone is 7 characters, so something must follow the colon: "mailto:x" has 8 and
    // passes.
    if (scheme == "mailto") return url.size() > 7;
    if (scheme != "http" && scheme != "https") return false;
    // Needs a host after "//".
    auto rest = url.substr(scheme.size() + 1);
    return rest.starts_with("//") && rest.size() > 2 && rest[2] != '/';
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        std::string scheme = net::UrlScheme(url);
        // Logs the scheme alone, since the rest of the address may carry private data.
        Log("platform").Warn("refused to open an address with scheme \"{}\"", scheme.empty() ? "none" : scheme);
        return false;
    }
    return DoOpen(url);
}

IPermissions& Platform::Permissions() { return Get<DesktopPermissions>(Current().permissions); }
IAnalytics& Platform::Analytics() { return Get<DesktopAnalytics>(Current().analytics); }
IAttribution& Platform::Attribution() { return Get<DesktopAttribution>(Current().attribution); }
IOfferWall& Platform::OfferWall() { return Get<DesktopOfferWall>(Current().offerWall); }
ICloudMessaging& Platform::CloudMessaging() { return Get<DesktopCloudMessaging>(Current().cloudMessaging); }
ILocalNotifications& Platform::LocalNotifications() { return Get<DesktopLocalNotifications>(Current().localNotifications); }
IGamesPlatform& Platform::GamesPlatform() { return Get<DesktopGamesPlatform>(Current().gamesPlatform); }
ISocialLogin& Platform::SocialLogin() { return Get<DesktopSocialLogin>(Current().socialLogin); }
IWebView& Platform::WebView() { return Get<DesktopWebView>(Current().webView); }
IVideoPlayer& Platform::VideoPlayer() { return Get<DesktopVideoPlayer>(Current().videoPlayer); }
UrlOpener& Platform::Urls() { return Get<DesktopUrlOpener>(Current().urls); }
IMailComposer& Platform::MailComposer() { return Get<DesktopMailComposer>(Current().mailComposer); }
IDeviceInfo& Platform::DeviceInfo() { return Get<DesktopDeviceInfo>(Current().deviceInfo); }

// Each setter drops the slot's share of the previous service. A reference taken earlier from the
// getter stays valid only while someone else still owns that object.
void Platform::SetPermissions(std::shared_ptr<IPermissions> s) { Current().permissions = std::move(s); }
void Platform::SetAnalytics(std::shared_ptr<IAnalytics> s) { Current().analytics = std::move(s); }
void Platform::SetAttribution(std::shared_ptr<IAttribution> s) { Current().attribution = std::move(s); }
void Platform::SetOfferWall(std::shared_ptr<IOfferWall> s) { Current().offerWall = std::move(s); }
void Platform::SetCloudMessaging(std::shared_ptr<ICloudMessaging> s) { Current().cloudMessaging = std::move(s); }
void Platform::SetLocalNotifications(std::shared_ptr<ILocalNotifications> s) { Current().localNotifications = std::move(s); }
void Platform::SetGamesPlatform(std::shared_ptr<IGamesPlatform> s) { Current().gamesPlatform = std::move(s); }
void Platform::SetSocialLogin(std::shared_ptr<ISocialLogin> s) { Current().socialLogin = std::move(s); }
void Platform::SetWebView(std::shared_ptr<IWebView> s) { Current().webView = std::move(s); }
void Platform::SetVideoPlayer(std::shared_ptr<IVideoPlayer> s) { Current().videoPlayer = std::move(s); }
void Platform::SetUrls(std::shared_ptr<UrlOpener> s) { Current().urls = std::move(s); }
void Platform::SetMailComposer(std::shared_ptr<IMailComposer> s) { Current().mailComposer = std::move(s); }
void Platform::SetDeviceInfo(std::shared_ptr<IDeviceInfo> s) { Current().deviceInfo = std::move(s); }

void Platform::Reset() { Current() = Services{}; }

} // namespace engine::platform
