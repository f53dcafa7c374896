/*
 * Holds the records into which the gateway's JSON answers are read. `VELTRA_FIELDS` lists the
 * fields under their own names, so renaming one changes the JSON key it is read from. Defaults
 * stand for values that were not given, while the optional records keep "absent" apart from
 * "present but empty".
 */
#pragma once

#include "Service/Gateway/GatewaySession.h"

#include <optional>

namespace Veltra::Service {

struct AppUpdateInfo {
    bool force = false;
    bool gray_hit = false;
    std::string download_url;
    std::string min_app_version;
    std::string latest_app_version;
    std::string latest_game_version;
    std::string latest_patch_version;
    VELTRA_FIELDS(AppUpdateInfo, (), force, gray_hit, download_url, min_app_version, latest_app_version,
                  latest_game_version, latest_patch_version)
};

struct ResUpdateInfo {
    std::string patch_version;
    VELTRA_FIELDS(ResUpdateInfo, (), patch_version)
};

// Its key is in camel case, unlike those of the other records, and has to stay so to match the
// JSON.
struct GetAppInfoPatchInfo {
    std::string catalogVersion;
    VELTRA_FIELDS(GetAppInfoPatchInfo, (), catalogVersion)
};

/// Which of its records are present is part of the answer: it decides the kind of update.
struct GatewayGetAppInfoResponse {
    bool in_review = false;
    // Check for presence before reading; a record that is present may still hold only defaults.
    std::optional<AppUpdateInfo> app_update;
    std::optional<ResUpdateInfo> res_update;
    std::optional<GetAppInfoPatchInfo> patch;
    VELTRA_FIELDS(GatewayGetAppInfoResponse, (), in_review, app_update, res_update, patch)
};

struct GatewaySetRealNameResponse {
    FcmAgeGroup age_grp = FcmAgeGroup::Unknown;
    bool canplay = false;
    int64_t canplay_end_at = 0;
    VELTRA_FIELDS(GatewaySetRealNameResponse, (), age_grp, canplay, canplay_end_at)
};

// Callers get this as an optional and must handle its absence, then look at `success`: an answer
// that arrived is not yet a verified payment.
struct GatewayIosPayVerifyResponse {
    std::string transaction_id;
    std::string bill_no;
    int32_t order_id = 0;
    bool success = false;
    VELTRA_FIELDS(GatewayIosPayVerifyResponse, (), transaction_id, bill_no, order_id, success)
};

} // namespace Veltra::Service
