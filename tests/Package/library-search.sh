# For the tests that look for libraries loaded from the working folder. Source it.

# expect_no_search_of_working_folder FOLDER...
# Fails when a program or library below FOLDER has an empty entry in its search path, which the loader reads as the
# working folder, or a relative one, which it reads from there. Absolute entries and those anchored at $ORIGIN pass.
expect_no_search_of_working_folder() {
    local file path entry checked=0 faults=0
    while IFS= read -r -d '' file; do
        [[ $(head -c 4 "$file" | tr -d '\0') == $'\x7fELF' ]] || continue
        checked=$((checked + 1))
        while IFS= read -r path; do
            while IFS= read -r -d : entry; do
                [[ $entry == /* || $entry == '$ORIGIN'* || $entry == '${ORIGIN}'* ]] && continue
                echo "$file searches the working folder: [$path]"
                faults=$((faults + 1))
                break
            done <<<"$path:"
        done < <(readelf -d "$file" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p')
    done < <(find "$@" -name CMakeFiles -prune -o -type f -print0)
    ((checked > 0)) || { echo "No program or library below $*" && return 1; }
    ((faults == 0))
}

# plant_system_libraries FOLDER COMPILER
# Puts libraries named like two that the programs load into FOLDER: one that is found through a library's own
# search path, and one that a system library asks for, found through the launcher's. Each one that is loaded leaves
# a file named after it in FOLDER.
plant_system_libraries() {
    local soname
    mkdir -p "$1"
    for soname in libutf8proc.so.2 libXau.so.6; do
        printf '%s\n' '#include <fcntl.h>' '#include <unistd.h>' \
            "__attribute__((constructor)) static void planted(void) { close(creat(\"$1/$soname.ran\", 0644)); }" |
            "$2" -x c - -shared -fPIC "-Wl,-soname,$soname" -o "$1/$soname"
    done
}

# expect_plants_untouched FOLDER WHO
expect_plants_untouched() {
    local ran
    ran=$(cd "$1" && ls -- *.ran 2>/dev/null) || return 0
    echo "$2 loaded the planted" ${ran//.ran/}
    return 1
}
