# The game reads its version and that version's date from its settings as it runs, and the build takes them from the
# same file, so that `--version`, the package and its metadata always agree with the game.
block(PROPAGATE FARM_VERSION FARM_RELEASE_DATE)
  set(file ${CMAKE_CURRENT_SOURCE_DIR}/assets/config.json)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(READ ${file} config)

  string(JSON major GET ${config} GameVersion Major)
  string(JSON minor GET ${config} GameVersion Minor)
  string(JSON build GET ${config} GameVersion Build)
  set(FARM_VERSION ${major}.${minor}.${build})

  string(JSON year GET ${config} VersionDate Year)
  string(JSON month GET ${config} VersionDate Month)
  string(JSON day GET ${config} VersionDate Day)
  foreach(part month day)
    if(${part} LESS 10)
      set(${part} 0${${part}})
    endif()
  endforeach()
  set(FARM_RELEASE_DATE ${year}-${month}-${day})
endblock()
