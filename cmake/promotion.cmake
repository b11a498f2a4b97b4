# The pictures of the built-in list of games are plain files, as a server would send them. They are drawn from the art.
function(farm_promotion_picture name drawing)
  set(picture ${FARM_BAKED_ASSETS}/streaming/crosspromotion/iconsbanners/${name}.png)
  set(source ${PROJECT_SOURCE_DIR}/assets/art/${drawing}.svg)
  cmake_path(GET picture PARENT_PATH folder)
  add_custom_command(OUTPUT ${picture}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND baker picture ${picture} ${source}
    DEPENDS baker ${source}
    COMMENT "Drawing ${name}.png"
    VERBATIM)
  target_sources(promotion PRIVATE ${picture})
endfunction()

add_custom_target(promotion)
add_dependencies(assets promotion)
farm_promotion_picture(farm_icon pictures/app_icon)
farm_promotion_picture(farm_banner pictures/backgrounds/background_1)
farm_promotion_picture(lake_icon goods/customers/customer_7)
farm_promotion_picture(lake_banner pictures/backgrounds/background_4)
farm_promotion_picture(post_icon goods/customers/customer_3)
farm_promotion_picture(post_banner pictures/backgrounds/background_9)
farm_promotion_picture(fair_icon goods/customers/customer_4)
farm_promotion_picture(fair_banner pictures/backgrounds/background_10)
