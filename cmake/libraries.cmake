find_package(PkgConfig REQUIRED)

pkg_check_modules(Engine REQUIRED IMPORTED_TARGET
  fmt sdl2 SDL2_image SDL2_mixer glesv2 freetype2 harfbuzz icu-uc icu-i18n libcurl libcrypto libzip)
pkg_check_modules(Lua REQUIRED IMPORTED_TARGET lua5.4-c++)
pkg_check_modules(Protobuf REQUIRED IMPORTED_TARGET protobuf)
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(Re2 REQUIRED IMPORTED_TARGET re2)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
# Only their headers are needed to build: the libraries are loaded when a movie plays.
pkg_check_modules(Movie REQUIRED libavformat libavcodec libavutil libswscale libswresample)

# RE2's package file asks for an older language standard than ours.
set_property(TARGET PkgConfig::Re2 PROPERTY INTERFACE_COMPILE_OPTIONS "")

find_program(PROTOC protoc REQUIRED)
