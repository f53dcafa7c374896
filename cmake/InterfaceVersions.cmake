# The metadata images in the streaming assets, and the stamp that veltra_add_module compiles into every module.
# A change to any header of the framework changes both, so a module runs only on the framework it was built against.

set(VELTRA_MODULE_STAMP ${PROJECT_BINARY_DIR}/generated/InterfaceVersions.cpp)

block()
    get_property(layers GLOBAL PROPERTY VELTRA_LAYERS)
    list(JOIN layers "," layers)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.inl)
    set(script ${CMAKE_CURRENT_LIST_DIR}/WriteInterfaceVersions.cmake)

    add_custom_command(OUTPUT ${VELTRA_MODULE_STAMP}
        COMMAND ${CMAKE_COMMAND} -DLIBRARIES=${layers} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/src
            -DMETADATA_DIR=${VELTRA_STREAMING_DIR}/hotasm/metadata -DSTAMP=${VELTRA_MODULE_STAMP} -P ${script}
        DEPENDS ${headers} ${script}
        COMMENT "Writing the interface versions"
        VERBATIM)
    add_custom_target(interface_versions DEPENDS ${VELTRA_MODULE_STAMP})
endblock()
