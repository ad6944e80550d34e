#include "platform/web/install_web.h"

#include "platform/stand_ins/online_stand_ins.h"
#include "platform/web/curl_http_client.h"
#include "platform/web/local_http_clients.h"

namespace Platform {

void InstallWeb(const std::filesystem::path& dataFolder, const std::string& host, bool offline) {
    using Engine::HttpClient;
    if (offline) {
        HttpClient::Install<OfflineHttpClient>();
    } else if (host.empty()) {
        HttpClient::Install<StandInHttpClient>(dataFolder);
    } else {
        HttpClient::Install<CurlHttpClient>(host);
    }
    Engine::Social::Install<SocialStandIn>();
    Engine::ConsentDialog::Install<ConsentDialogStandIn>();
}

} // namespace Platform
