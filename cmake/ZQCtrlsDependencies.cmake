# The system libraries ZQCtrls' public targets stand on, as imported targets: cairo, pango with
# fontconfig, and SDL2 for the presenter when ZQCtrls_PRESENTER is set. Used by the build and by
# the installed package's config file. Sets ZQCtrls_DEPENDENCIES_FOUND, and the missing ones in
# ZQCtrls_DEPENDENCIES_MISSING, instead of failing, so that find_package can answer "not found".
set(ZQCtrls_DEPENDENCIES_FOUND TRUE)
set(ZQCtrls_DEPENDENCIES_MISSING)
find_package(PkgConfig QUIET)
if(NOT PKG_CONFIG_FOUND)
  set(ZQCtrls_DEPENDENCIES_FOUND FALSE)
  set(ZQCtrls_DEPENDENCIES_MISSING pkg-config)
  return()
endif()

macro(zq_find_pkg prefix)
  if(NOT TARGET PkgConfig::${prefix})
    pkg_check_modules(${prefix} QUIET IMPORTED_TARGET ${ARGN})
    if(NOT ${prefix}_FOUND)
      set(ZQCtrls_DEPENDENCIES_FOUND FALSE)
      list(APPEND ZQCtrls_DEPENDENCIES_MISSING ${ARGN})
    endif()
  endif()
endmacro()

zq_find_pkg(ZQ_CAIRO cairo)
zq_find_pkg(ZQ_PANGO pangocairo pango fontconfig)
if(ZQCtrls_PRESENTER)
  zq_find_pkg(ZQ_SDL2 sdl2)
endif()
