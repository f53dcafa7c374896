/*
 * Holds the log server's answer to a registration or an activity report as two optional parts,
 * with the fields of each struct listed in VELTRA_FIELDS.
 */
#pragma once

#include "Engine/Base/Fields.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Veltra::Service {

struct StatRegisterUserData {
    std::string user_id;
    int32_t reg_time = 0;
    int32_t channel_id = 0;
    int32_t user_shield = 0;
    int32_t user_invite_uid = 0;
    // A field added to the struct must be named in this list as well, since the macro knows only
    // the names it is given.
    VELTRA_FIELDS(StatRegisterUserData, (), user_id, reg_time, channel_id, user_shield, user_invite_uid)
};

struct StatRegisterTacticData {
    int32_t integral = 0;
    int32_t share_break = 0;
    int32_t video_break = 0;
    int32_t share_finish = 0;
    int32_t video_finish = 0;
    VELTRA_FIELDS(StatRegisterTacticData, (), integral, share_break, video_break, share_finish, video_finish)
};

struct StatResponseProtocolRegister {
    // Either part can be none, so test it before reading its fields.
    std::optional<StatRegisterUserData> user_data;
    std::optional<StatRegisterTacticData> tactic_data;
    VELTRA_FIELDS(StatResponseProtocolRegister, (), user_data, tactic_data)
};

// An activity report is answered in the same shape as a registration.
using StatActiveUserData = StatRegisterUserData;
using StatActiveTacticData = StatRegisterTacticData;
using StatResponseProtocolActive = StatResponseProtocolRegister;

} // namespace Veltra::Service
