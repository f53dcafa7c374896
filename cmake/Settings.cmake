# Host names, ids and secrets that come with the build. Each is a cache variable, and an environment variable
# of the same name overrides it when the launcher starts (see Engine/Host/Settings.h).

set(VELTRA_SETTING_ROWS "")
macro(veltra_setting name default description)
    set(${name} "${default}" CACHE STRING "${description}")
    string(APPEND VELTRA_SETTING_ROWS "{\"${name}\", R\"setting(${${name}})setting\"},\n")
endmacro()

veltra_setting(VELTRA_APP_VERSION "${PROJECT_VERSION}" "The version that the app reports")
veltra_setting(VELTRA_GATEWAY_URL "http://127.0.0.1:8780" "The game gateway")
veltra_setting(VELTRA_CDN_URL "http://127.0.0.1:8780" "The root of the resource CDN")
veltra_setting(VELTRA_LOG_URL "http://127.0.0.1:8780/v1.1/" "The statistics log server, with its version folder")
veltra_setting(VELTRA_PASSPORT_URL "http://127.0.0.1:8780" "The passport server")
veltra_setting(VELTRA_ANALYTICS_URL "http://127.0.0.1:8780" "The analytics receiver")
veltra_setting(VELTRA_ATTRIBUTION_URL "http://127.0.0.1:8780" "The attribution receiver")
veltra_setting(VELTRA_CAID_URL "http://127.0.0.1:8780" "The device-id service of iOS builds")
veltra_setting(VELTRA_SIGNING_SECRET "" "Signs the requests to the log server")

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/SettingRows.inc CONTENT "@VELTRA_SETTING_ROWS@" @ONLY)
