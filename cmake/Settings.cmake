# Host names, ids and secrets that come with the build. Each is a cache variable, and an environment variable
# of the same name overrides it when the launcher starts (see Engine/Host/Settings.h), unless it is built in FIXED.

set(VELTRA_SETTING_ROWS "")
# veltra_setting(<name> <default> <description> [FIXED])
macro(veltra_setting name default description)
    set(${name} "${default}" CACHE STRING "${description}")
    if("${ARGN}" STREQUAL "FIXED")
        set(veltra_overridable false)
    else()
        set(veltra_overridable true)
    endif()
    string(APPEND VELTRA_SETTING_ROWS "{\"${name}\", R\"setting(${${name}})setting\", ${veltra_overridable}},\n")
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
veltra_setting(VELTRA_ANALYTICS_APP_ID "" "The app's id at the analytics receiver")
veltra_setting(VELTRA_ATTRIBUTION_TOKEN "" "The access token of the attribution receiver")
veltra_setting(VELTRA_PHONE_AUTH_SECRET "" "The key secret of the one-tap phone sign-in")
veltra_setting(VELTRA_WECHAT_APP_ID "" "The app's id at WeChat")
veltra_setting(VELTRA_WECHAT_UNIVERSAL_LINK "http://127.0.0.1:8780/lanternvale/" "Where WeChat sends the player back to")
veltra_setting(VELTRA_DEVELOPER_TEAM_ID "" "The developer team of iOS builds")
veltra_setting(VELTRA_CLIENT_TYPE "android" "What the build runs on: the name of a ClientType")
veltra_setting(VELTRA_DEBUG_ACCOUNT "1001" "The account of debug logins")
veltra_setting(VELTRA_DEBUG_CONSOLE "0" "1 adds a Log button that opens the log on the screen")
veltra_setting(VELTRA_LOCAL_CATALOG_ONLY "0" "1 keeps the app's own catalog, whichever one the gateway names")

# Content catalogs are signed. A release build is given its public keys, and pack reads the private key from the file
# that VELTRA_CONTENT_SIGNING_KEY names when it runs, which the game's CI keeps secret. With no keys given, the
# build makes a development key pair of its own in the build folder and trusts only that.
set(VELTRA_CONTENT_KEYS "" CACHE STRING
    "The public keys that content catalogs may be signed with, separated by commas; empty: a development key")
set(VELTRA_CONTENT_SIGNING_KEY "" CACHE FILEPATH "The private key that pack signs content catalogs with")
# Set by the preset "ship", so that a build to be shipped never falls back to a development key unnoticed.
option(VELTRA_REQUIRE_CONTENT_KEYS "Refuse to configure without VELTRA_CONTENT_KEYS" OFF)
# Whoever can set a player's environment must not be able to add a key to those that a release trusts; a
# development build takes them from there, so that tests can try other keys.
# Read whether or not keys are given, so that configuring the preset with them warns of no unused variable.
if(VELTRA_REQUIRE_CONTENT_KEYS AND "$CACHE{VELTRA_CONTENT_KEYS}" STREQUAL "")
    message(FATAL_ERROR "This build is to be shipped: give it the public keys that it trusts, as "
        "-DVELTRA_CONTENT_KEYS=KEY[,KEY]... (\"Keys\" in the README says how to make them).")
endif()
if("$CACHE{VELTRA_CONTENT_KEYS}" STREQUAL "")
    set(veltra_keys_fixed "")
else()
    set(veltra_keys_fixed FIXED)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/ContentKeys.cmake)
veltra_setting(VELTRA_CONTENT_KEYS "" "" ${veltra_keys_fixed})
veltra_setting(VELTRA_CONTENT_SIGNING_KEY "" "")

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/SettingRows.inc CONTENT "@VELTRA_SETTING_ROWS@" @ONLY)
