# Sets VELTRA_CONTENT_KEYS and VELTRA_CONTENT_SIGNING_KEY for this configuration, as normal variables that stand in
# front of the cache: the cache keeps what was asked for, so that giving keys later takes effect.

# A public key is the Base64 line of `openssl pkey -pubout`: the fixed prefix of an Ed25519 key and 32 bytes.
set(veltra_public_key_form "^MCowBQYDK2VwAyEA[A-Za-z0-9+/]+=$")

function(veltra_public_key_of private_key result)
    execute_process(COMMAND openssl pkey -in ${private_key} -pubout
        OUTPUT_VARIABLE pem RESULT_VARIABLE failed ERROR_VARIABLE error)
    string(REGEX MATCH "MCowBQYDK2VwAyEA[A-Za-z0-9+/]+=" key "${pem}")
    if(failed OR NOT key)
        message(FATAL_ERROR "No Ed25519 public key could be read from ${private_key}: ${error}")
    endif()
    set(${result} ${key} PARENT_SCOPE)
endfunction()

# The 32 bytes of the point of a public key of that form, as lowercase hex, with the sign bit of x cleared.
function(veltra_public_key_point key result)
    set(digits "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
    set(hex "")
    # The prefix is 16 digits, 12 bytes; the point's 43 digits and "=" follow, 4 digits to 3 bytes.
    foreach(start RANGE 16 56 4)
        set(value 0)
        foreach(offset RANGE 3)
            math(EXPR at "${start} + ${offset}")
            string(SUBSTRING "${key}" ${at} 1 digit)
            string(FIND "${digits}" "${digit}" index)
            if(index LESS 0)
                set(index 0)
            endif()
            math(EXPR value "(${value} << 6) | ${index}")
        endforeach()
        math(EXPR value "${value} | 0x1000000" OUTPUT_FORMAT HEXADECIMAL)
        string(SUBSTRING "${value}" 3 6 bytes)
        string(APPEND hex "${bytes}")
    endforeach()
    string(SUBSTRING "${hex}" 0 62 point)
    string(SUBSTRING "${hex}" 62 2 last)
    math(EXPR last "(0x${last} & 0x7f) | 0x100" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${last}" 3 2 last)
    string(TOLOWER "${point}${last}" point)
    set(${result} ${point} PARENT_SCOPE)
endfunction()

# Anyone can make signatures that a point of small order verifies, without any private key. These are the y of those
# points, either sign of x: the neutral point, 0, -1, and the two of order 8. Each y at or above the field's prime is
# also refused: two of them are 0 and 1 again, and no key is written so.
set(veltra_small_order_points
    0100000000000000000000000000000000000000000000000000000000000000
    0000000000000000000000000000000000000000000000000000000000000000
    ecffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f
    26e8958fc2b227b045c3f489f2ef98f0d5dfac05d3c63339b13802886d53fc05
    c7176a703d4dd84fba3c0b760d10670f2a2053fa2c39ccc64ec7fd7792ac037a)
string(REPEAT "ff" 30 veltra_all_ones)
set(veltra_long_form "^(e[d-f]|f[0-9a-f])${veltra_all_ones}7f$")

# A private key pasted where its file's name belongs would be echoed by the messages below and built into every
# program as a setting; so it is refused without being repeated.
if(VELTRA_CONTENT_SIGNING_KEY MATCHES "-----BEGIN|\n|MC4CAQAwBQYDK2Vw")
    message(FATAL_ERROR "VELTRA_CONTENT_SIGNING_KEY holds a key itself: give the name of the file that holds it, and "
        "remove the key from this build folder's CMakeCache.txt")
endif()
# The messages below repeat a key that is not a public one.
if(VELTRA_CONTENT_KEYS MATCHES "-----BEGIN|\n|MC4CAQAwBQYDK2Vw")
    message(FATAL_ERROR "VELTRA_CONTENT_KEYS holds a private key, or the armour of a PEM file: give the Base64 line "
        "of `openssl pkey -in KEY.pem -pubout` for each key, and remove the private key from this build folder's "
        "CMakeCache.txt")
endif()

if(VELTRA_CONTENT_KEYS STREQUAL "")
    if(VELTRA_CONTENT_SIGNING_KEY STREQUAL "")
        set(VELTRA_CONTENT_SIGNING_KEY ${PROJECT_BINARY_DIR}/signing/development-key.pem)
        if(NOT EXISTS ${VELTRA_CONTENT_SIGNING_KEY})
            file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/signing)
            execute_process(COMMAND openssl genpkey -algorithm ed25519 -out ${VELTRA_CONTENT_SIGNING_KEY}
                RESULT_VARIABLE failed ERROR_VARIABLE error)
            if(failed)
                message(FATAL_ERROR "The development key could not be made: ${error}")
            endif()
            file(CHMOD ${VELTRA_CONTENT_SIGNING_KEY} PERMISSIONS OWNER_READ OWNER_WRITE)
        endif()
        message(STATUS "Content catalogs are signed with the development key in ${PROJECT_BINARY_DIR}/signing")
    endif()
    veltra_public_key_of(${VELTRA_CONTENT_SIGNING_KEY} VELTRA_CONTENT_KEYS)
else()
    # CMake reads a semicolon as a list, which would reach the launcher as one malformed key.
    if(VELTRA_CONTENT_KEYS MATCHES ";")
        message(FATAL_ERROR "VELTRA_CONTENT_KEYS: separate the keys by commas, not semicolons.")
    endif()
    string(REPLACE "," ";" keys "${VELTRA_CONTENT_KEYS}")
    foreach(key IN LISTS keys)
        string(STRIP "${key}" key)
        string(LENGTH "${key}" length)
        if(NOT key MATCHES "${veltra_public_key_form}" OR NOT length EQUAL 60)
            message(FATAL_ERROR "VELTRA_CONTENT_KEYS: '${key}' is not an Ed25519 public key. Give the Base64 line "
                "of `openssl pkey -in KEY.pem -pubout` for each key, separated by commas.")
        endif()
        veltra_public_key_point(${key} point)
        list(FIND veltra_small_order_points "${point}" small)
        if(small GREATER -1 OR point MATCHES "${veltra_long_form}")
            message(FATAL_ERROR "VELTRA_CONTENT_KEYS: '${key}' is a point of small order, which anyone could sign "
                "for without a private key, or is not written in the one form that keys have. Give the Base64 line "
                "of `openssl pkey -in KEY.pem -pubout` of the game's own key.")
        endif()
    endforeach()
endif()
