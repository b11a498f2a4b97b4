# Third-party libraries. Only fmt and glm show in the platform's headers; the others stay behind it.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET
  sdl2 epoxy harfbuzz libunibreak stb libpng openal vorbisfile liblzf libcurl libsecret-1 libcrypto)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE
  PkgConfig::SYSTEM_LIBRARIES PkgConfig::HTTPLIB nlohmann_json::nlohmann_json spdlog::spdlog Threads::Threads)
