# What `cmake --install` lays out, and the Debian package that `cpack` makes of it.
install(TARGETS vessas-farm RUNTIME DESTINATION bin)
# The baker's stamps only tell it what is up to date, so they stay in the build.
install(DIRECTORY ${FARM_BAKED_ASSETS}/ DESTINATION share/vessas-farm PATTERN "*.stamp" EXCLUDE)
install(FILES packaging/vessas-farm.desktop DESTINATION share/applications)
# The metadata's release is the version of the game's settings.
set(metainfo ${PROJECT_BINARY_DIR}/games.quillmoss.vessas_farm.metainfo.xml)
configure_file(packaging/games.quillmoss.vessas_farm.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION share/metainfo)

# The icon's source leans on shared parts, so the baker draws it.
set(icon ${PROJECT_BINARY_DIR}/vessas-farm.png)
add_custom_command(OUTPUT ${icon}
  COMMAND baker picture ${icon} ${PROJECT_SOURCE_DIR}/assets/art/pictures/app_icon.svg
  DEPENDS baker assets/art/pictures/app_icon.svg
  COMMENT "Drawing the icon")
add_custom_target(icon DEPENDS ${icon})
add_dependencies(vessas-farm icon)
install(FILES ${icon} DESTINATION share/icons/hicolor/256x256/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vessas-farm)
set(CPACK_PACKAGE_CONTACT "Quillmoss Games")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Grow goods and fill orders by winning match-3 levels")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# These are loaded while the game runs, so the linker does not know of them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgles2, libgl1, libgl1-mesa-dri, ca-certificates")
include(CPack)
