# What `cmake --install` lays down: the programs, the libraries with their headers, the app's files, and the package
# that `find_package(Veltra)` finds. The prefix may be moved afterwards.

get_property(layers GLOBAL PROPERTY VELTRA_LAYERS)
install(TARGETS ${layers} pack EXPORT Veltra LIBRARY DESTINATION lib RUNTIME DESTINATION bin)
install(TARGETS launcher devserver RUNTIME DESTINATION bin)
foreach(layer ${layers})
    install(DIRECTORY src/${layer} DESTINATION include/veltra FILES_MATCHING PATTERN *.h PATTERN *.inl)
endforeach()
install(DIRECTORY ${VELTRA_RESOURCES_DIR} ${VELTRA_STREAMING_DIR} DESTINATION share/veltra)

configure_file(cmake/VeltraConfig.cmake.in generated/VeltraConfig.cmake @ONLY)
install(EXPORT Veltra NAMESPACE Veltra:: FILE VeltraTargets.cmake DESTINATION lib/cmake/Veltra)
install(FILES ${PROJECT_BINARY_DIR}/generated/VeltraConfig.cmake cmake/GameModule.cmake ${VELTRA_MODULE_STAMP}
    DESTINATION lib/cmake/Veltra)
