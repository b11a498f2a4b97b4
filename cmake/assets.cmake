# The target `assets` fills the folder that the game reads. Plain data is copied here; the bakers add the rest.
set(FARM_BAKED_ASSETS ${PROJECT_BINARY_DIR}/assets)

block()
  set(source ${PROJECT_SOURCE_DIR}/assets)
  file(GLOB data CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*.json)
  foreach(folder levels text streaming)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${source} ${source}/${folder}/*)
    list(APPEND data ${files})

    # A copy does not outlive its source.
    file(GLOB_RECURSE copies RELATIVE ${FARM_BAKED_ASSETS} ${FARM_BAKED_ASSETS}/${folder}/*)
    list(FILTER copies EXCLUDE REGEX "/iconsbanners/") # These are drawn, not copied.
    foreach(copy IN LISTS copies)
      if(NOT EXISTS ${source}/${copy})
        file(REMOVE ${FARM_BAKED_ASSETS}/${copy})
      endif()
    endforeach()
  endforeach()

  set(outputs)
  foreach(file IN LISTS data)
    add_custom_command(OUTPUT ${FARM_BAKED_ASSETS}/${file}
      COMMAND ${CMAKE_COMMAND} -E copy ${source}/${file} ${FARM_BAKED_ASSETS}/${file}
      DEPENDS ${source}/${file}
      COMMENT "Copying ${file}"
      VERBATIM)
    list(APPEND outputs ${FARM_BAKED_ASSETS}/${file})
  endforeach()
  add_custom_target(assets ALL DEPENDS ${outputs})
endblock()
