# A subsystem is an object library of every .cpp under its folder; the plug-in
# links all of them, tests link the one they guard.
function(tesouraria_subsystem name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT srcs)
    # A subsystem not yet written still links (the bridge's stand-ins answer for it).
    set(srcs ${CMAKE_CURRENT_BINARY_DIR}/empty_${name}.cpp)
    file(WRITE ${srcs} "// no sources yet\n")
  endif()
  add_library(tes_${name} OBJECT ${srcs} ${hdrs})
  target_include_directories(tes_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  set_target_properties(tes_${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(tes_${name} PUBLIC tesouraria_platform ${ARGN})
endfunction()
