# Run by the build as a script. Works out the interface version of each framework library, a digest of its headers,
# and writes it in two forms: the metadata images that ship in the app, and the source file that stamps a module.
#
#   LIBRARIES      the libraries' names, joined by commas
#   SOURCE_DIR     holds a folder of headers for each
#   METADATA_DIR   where the images go
#   STAMP          the source file to write

string(REPLACE "," ";" LIBRARIES "${LIBRARIES}")
foreach(library ${LIBRARIES})
    file(GLOB_RECURSE headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${library}/*.h ${SOURCE_DIR}/${library}/*.inl)
    set(digests "")
    foreach(header ${headers})
        file(SHA256 ${SOURCE_DIR}/${header} digest)
        string(APPEND digests "${header} ${digest}\n")
    endforeach()
    string(SHA256 version "${digests}")
    string(SUBSTRING ${version} 0 16 version)

    file(WRITE ${METADATA_DIR}/${library}.dll.bytes "${library} ${version}\n")
    list(APPEND images "\"${library}.dll.bytes\"")
    string(APPEND stamp_lines "\n    \"${library} ${version}\\n\"")
endforeach()

list(JOIN images ", " images)
file(WRITE ${METADATA_DIR}/metadata_manifest.json "{\"files\": [${images}]}\n")
file(WRITE ${STAMP}
    "// Generated. The launcher reads this section before it loads the module.\n"
    "[[gnu::used, gnu::retain, gnu::section(\".veltra.interfaces\")]]\n"
    "static const char interfaceVersions[] =${stamp_lines};\n")
