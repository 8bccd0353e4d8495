#pragma once
// Holds the current implementation of each platform service. Starts with the desktop stand-ins; the app
// sets device implementations, tests set recording fakes and call `Reset` afterwards. Set on the main
// thread before the services are used; the getters never return null.
#include "engine/platform/PlatformServices.h"

#include <memory>

namespace engine::platform {

class Platform {
public:
    static IPermissions& Permissions();
    static IAnalytics& Analytics();
    static IAttribution& Attribution();
    static IOfferWall& OfferWall();
    static ICloudMessaging& CloudMessaging();
    static ILocalNotifications& LocalNotifications();
    static IGamesPlatform& GamesPlatform();
    static ISocialLogin& SocialLogin();
    static IWebView& WebView();
    static IVideoPlayer& VideoPlayer();
    static UrlOpener& Urls();
    static IMailComposer& MailComposer();
    static IDeviceInfo& DeviceInfo();

    // Passing null puts the desktop stand-in back.
    static void SetPermissions(std::shared_ptr<IPermissions> service);
    static void SetAnalytics(std::shared_ptr<IAnalytics> service);
    static void SetAttribution(std::shared_ptr<IAttribution> service);
    static void SetOfferWall(std::shared_ptr<IOfferWall> service);
    static void SetCloudMessaging(std::shared_ptr<ICloudMessaging> service);
    static void SetLocalNotifications(std::shared_ptr<ILocalNotifications> service);
    static void SetGamesPlatform(std::shared_ptr<IGamesPlatform> service);
    static void SetSocialLogin(std::shared_ptr<ISocialLogin> service);
    static void SetWebView(std::shared_ptr<IWebView> service);
    static void SetVideoPlayer(std::shared_ptr<IVideoPlayer> service);
    static void SetUrls(std::shared_ptr<UrlOpener> service);
    static void SetMailComposer(std::shared_ptr<IMailComposer> service);
    static void SetDeviceInfo(std::shared_ptr<IDeviceInfo> service);

    // Every service back to its desktop stand-in (fresh, with default answers).
    static void Reset();
};

} // namespace engine::platform
