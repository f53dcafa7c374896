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

# A private key pasted where its file's name belongs would be echoed by the messages below and built into every
# program as a setting; so it is refused without being repeated.
if(VELTRA_CONTENT_SIGNING_KEY MATCHES "-----BEGIN|\n|MC4CAQAwBQYDK2Vw")
    message(FATAL_ERROR "VELTRA_CONTENT_SIGNING_KEY holds a key itself: give the name of the file that holds it, and "
        "remove the key from this build folder's CMakeCache.txt")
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
    endforeach()
endif()
