#pragma once

#include "DevServer/ApiCall.h"
#include "DevServer/DevServerOptions.h"
#include "Engine/Json/JsonValue.h"

#include <map>
#include <optional>

namespace Veltra::Dev {

class CdnFolder;
class PassportServer;

/// The game gateway. Each route answers the `data` of its envelope or throws `Refusal`.
class GatewayServer {
public:
    GatewayServer(UpdatePolicy policy, std::string downloadUrl, const CdnFolder& cdn, PassportServer& passport);

    JsonValue GetAppInfo(const ApiCall& call);
    /// Takes a login id that it issued earlier, or a platform's credential. Only passport tokens can be checked here:
    /// a guest, or the holder of any outside platform's token, is known by the device id.
    JsonValue Login(const ApiCall& call);
    JsonValue SetRealName(const ApiCall& call);
    JsonValue DeleteAccount(const ApiCall& call);
    /// There is no store to ask, so every receipt of a signed-in player passes.
    JsonValue VerifyApplePayment(const ApiCall& call);

private:
    struct Player {
        int32_t Id = 0;
        std::string Platform;
        int64_t RegisteredAt = 0;
        /// Known once the real-name check has passed.
        std::optional<int32_t> Age;
    };

    std::string accountOfCredential(const ApiCall& call);
    std::string accountOfSid(const std::string& sid) const;
    JsonValue describeSession(const std::string& sid, bool isNew) const;

    UpdatePolicy _policy;
    std::string _downloadUrl;
    const CdnFolder& _cdn;
    PassportServer& _passport;

    std::map<std::string, Player> _playersByAccount;
    std::map<std::string, std::string> _accountsBySid;
    int32_t _lastPlayerId = 10000;
    int32_t _lastOrderId = 0;
};

} // namespace Veltra::Dev
