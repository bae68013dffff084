# Installing ZQCtrls: the static libraries, the headers under include/zqctrls/ (included as
# "controls/ZQControls.h", "platform/vcl/Forms.h", ...), the CMake package (find_package(ZQCtrls)
# gives ZQCtrls::ZQCtrls and the layers ZQCtrls::Win, ::Vcl, ::Base, ::Controls, ...) and the
# pkg-config file zqctrls.pc.
include(CMakePackageConfigHelpers)

get_property(zq_libraries GLOBAL PROPERTY ZQ_LIBRARIES)
install(TARGETS ${zq_libraries} zqctrls EXPORT ZQCtrlsTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})

# The headers of every library folder, in the layout the sources include them by.
set(zq_header_dirs platform/win platform/vcl platform/designintf base resources controls cmmctrls gdictrls
  design)
if(ZQ_PRESENTER)
  list(APPEND zq_header_dirs platform/sdl)
endif()
foreach(d ${zq_header_dirs})
  if(EXISTS ${PROJECT_SOURCE_DIR}/${d})
    get_filename_component(parent ${d} DIRECTORY)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/${d} DESTINATION ${ZQ_INSTALL_INCLUDE_SUBDIR}/${parent}
      FILES_MATCHING PATTERN "*.h")
  endif()
endforeach()

set(zq_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/ZQCtrls)
install(EXPORT ZQCtrlsTargets NAMESPACE ZQCtrls:: DESTINATION ${zq_cmake_dir})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ZQCtrlsConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ZQCtrlsConfig.cmake INSTALL_DESTINATION ${zq_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZQCtrlsConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZQCtrlsConfig.cmake ${PROJECT_BINARY_DIR}/ZQCtrlsConfigVersion.cmake
  ${PROJECT_SOURCE_DIR}/cmake/ZQCtrlsDependencies.cmake DESTINATION ${zq_cmake_dir})

# pkg-config: the libraries in link order (each before the ones it needs). The prefix is found from
# the file's own place, so the tree may be installed anywhere (cmake --install --prefix).
set(zq_pc_libs)
foreach(t zq_sdl zq_ctrlsreg zq_designintf zq_ctrls zq_base zq_vcl zq_win)
  if(TARGET ${t})
    string(APPEND zq_pc_libs " -l${t}")
  endif()
endforeach()
set(zq_pc_requires "cairo pangocairo pango fontconfig")
if(ZQ_PRESENTER)
  string(APPEND zq_pc_requires " sdl2")
endif()
file(RELATIVE_PATH zq_pc_prefix ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" zq_pc_prefix "\${pcfiledir}/${zq_pc_prefix}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/zqctrls.pc.in ${PROJECT_BINARY_DIR}/zqctrls.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zqctrls.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
