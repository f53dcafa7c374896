/*
 * Gives each launch stage one constant that ties its name to the events for its start and its
 * outcomes, so reporting code passes a group instead of spelling event names. Most groups fill
 * their fields by position: stage, start, success, then failure where there is one. Groups with a
 * fallback or no-update event name their fields instead, because those fields are not among the
 * first four. `AOTAssetBootstrapTracker` picks the groups of the single asset steps and hands them
 * to `StageTrackSystem`. Being inline constants, they are one object across the program, so a
 * pointer to one stays valid for the whole run.
 */
#pragma once

#include "Service/StageTrack/StageTrackGroup.h"

/// The stages that `StageTrackSystem` reports.
namespace Veltra::AOT::LaunchTrackStages {

using Group = Service::StageTrackGroup;

/// The launcher starts it; ending it is up to the game.
inline constexpr Group Loading{"loading", "loading_start", "loading_done"};

// The asset system
inline constexpr Group AotAddressable{"aot_addressable", "aot_addressable_start", "aot_addressable_success",
                                      "aot_addressable_fail"};
// The first of the five steps that `groupOf` maps from the bootstrap's stages. The group above has
// no mapping there.
inline constexpr Group AotAddressableInitialize{"aot_addressable_initialize", "aot_addressable_initialize_start",
                                                "aot_addressable_initialize_success",
                                                "aot_addressable_initialize_fail"};
// `Track` sends the fallback event for `Status::Fallback`, so a fallback is reported apart from
// success and from failure. No other group here names one.
inline constexpr Group AotAddressableFetchManifest{.Stage = "aot_addressable_fetch_manifest",
                                                   .StartEvent = "aot_addressable_fetch_manifest_start",
                                                   .SuccessEvent = "aot_addressable_fetch_manifest_success",
                                                   .FailureEvent = "aot_addressable_fetch_manifest_fail",
                                                   .FallbackEvent = "aot_addressable_fetch_manifest_fallback"};
// `Status::NoUpdate` has its own event here, so it is not counted as a success.
inline constexpr Group AotAddressableCheckCatalog{.Stage = "aot_addressable_check_catalog",
                                                  .StartEvent = "aot_addressable_check_catalog_start",
                                                  .SuccessEvent = "aot_addressable_check_catalog_success",
                                                  .FailureEvent = "aot_addressable_check_catalog_fail",
                                                  .NoUpdateEvent = "aot_addressable_check_catalog_no_update"};
// Has names for start, success and failure alone. A bootstrap that is to report another status for
// this step needs a name for it here first.
inline constexpr Group AotAddressableUpdateCatalog{
    "aot_addressable_update_catalog", "aot_addressable_update_catalog_start", "aot_addressable_update_catalog_success",
    "aot_addressable_update_catalog_fail"};
inline constexpr Group AotAddressableDownloadHotUpdate{.Stage = "aot_addressable_download_hotupdate",
                                                       .StartEvent = "aot_addressable_download_hotupdate_start",
                                                       .SuccessEvent = "aot_addressable_download_hotupdate_success",
                                                       .FailureEvent = "aot_addressable_download_hotupdate_fail",
                                                       .NoUpdateEvent = "aot_addressable_download_hotupdate_no_update"};

// The mini-game flow
inline constexpr Group MiniGetLoginCode{"mini_get_login_code", "mini_get_login_code_start",
                                        "mini_get_login_code_success", "mini_get_login_code_fail"};
inline constexpr Group MiniSdkLogin{"mini_sdk_login", "mini_sdk_login_start", "mini_sdk_login_success",
                                    "mini_sdk_login_fail"};
inline constexpr Group MiniGetAppInfo{"mini_get_app_info", "mini_get_app_info_start", "mini_get_app_info_success",
                                      "mini_get_app_info_fail"};

// For the game's code
inline constexpr Group StartEnterGame{"start_enter_game", "enter_game_start", "enter_game_success"};
// Here the events are the stage's name plus a suffix. The stage above differs: "start_enter_game"
// sends "enter_game_start", so a search for the stage's name does not find its events.
inline constexpr Group HotFontLoad{"hot_font_load", "hot_font_load_start", "hot_font_load_success",
                                   "hot_font_load_fail"};
inline constexpr Group HotConfigLoad{"hot_config_load", "hot_config_load_start", "hot_config_load_success",
                                     "hot_config_load_fail"};
inline constexpr Group SocketConnect{"socket_connect", "socket_connect_start", "socket_connect_success",
                                     "socket_connect_fail"};
inline constexpr Group WaitLoginReady{"wait_login_ready", "wait_login_ready_start", "wait_login_ready_success",
                                      "wait_login_ready_fail"};

} // namespace Veltra::AOT::LaunchTrackStages
