/*
 * Declares one record for each kind of JSON body, with the fields listed in `VELTRA_FIELDS` under
 * the names they have in the JSON. Every field is optional, so a caller can leave a value unset
 * rather than send an empty text. The records check nothing themselves; whoever fills them has to
 * supply what the call needs.
 */
#pragma once

#include "Engine/Base/Fields.h"

#include <optional>
#include <string>

// The JSON bodies that `PassportService` sends.
namespace Veltra::Service {

struct PassportAliyunRequest {
    std::optional<std::string> access_token;
    VELTRA_FIELDS(PassportAliyunRequest, (), access_token)
};

// Holds an identity card number and a real name, so it should not be logged.
struct PassportBindIDCardRequest {
    std::optional<std::string> id_card;
    std::optional<std::string> real_name;
    std::optional<std::string> localization;
    VELTRA_FIELDS(PassportBindIDCardRequest, (), id_card, real_name, localization)
};

struct PassportLoginByPasswordRequest {
    std::optional<std::string> mobile_phone;
    std::optional<std::string> password;
    VELTRA_FIELDS(PassportLoginByPasswordRequest, (), mobile_phone, password)
};

// Has no field for the old password; the code sent with the phone number takes its place.
struct PassportResetPasswordRequest {
    std::optional<std::string> mobile_phone;
    std::optional<std::string> code;
    std::optional<std::string> password_new;
    VELTRA_FIELDS(PassportResetPasswordRequest, (), mobile_phone, code, password_new)
};

struct PassportLoginByCodeRequest {
    std::optional<std::string> mobile_phone;
    std::optional<std::string> code;
    VELTRA_FIELDS(PassportLoginByCodeRequest, (), mobile_phone, code)
};

// Asks for a code for a phone number. The records that later carry a `code` repeat `mobile_phone`
// beside it.
struct PassportCodeRequest {
    std::optional<std::string> mobile_phone;
    std::optional<std::string> usage;
    std::optional<std::string> lang;
    VELTRA_FIELDS(PassportCodeRequest, (), mobile_phone, usage, lang)
};

struct PassportSetNicknameRequest {
    std::optional<std::string> nickname;
    std::optional<std::string> avatar;
    VELTRA_FIELDS(PassportSetNicknameRequest, (), nickname, avatar)
};

} // namespace Veltra::Service
