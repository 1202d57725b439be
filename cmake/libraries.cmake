find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Shaping REQUIRED IMPORTED_TARGET harfbuzz fribidi)

find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)

# The main face first, then the faces that a character falls back to, in the order they are tried: Arabic, Hebrew and
# what else the second has, then Thai, Devanagari, Chinese, Japanese and Korean, and emoji.
set(font_folders share/fonts/truetype/quicksand share/fonts/truetype/dejavu share/fonts/truetype/tlwg
    share/fonts/truetype/lohit-devanagari share/fonts/truetype/wqy share/fonts/truetype/ancient-scripts share/fonts/TTF)
set(BRAWNIK_FONTS "")
foreach(face Quicksand-Bold.ttf DejaVuSans-Bold.ttf Loma-Bold.ttf Lohit-Devanagari.ttf wqy-microhei.ttc
             Symbola_hint.ttf)
  string(MAKE_C_IDENTIFIER "BRAWNIK_FONT_${face}" variable)
  find_file(${variable} ${face} PATH_SUFFIXES ${font_folders} REQUIRED)
  list(APPEND BRAWNIK_FONTS "${${variable}}")
endforeach()
