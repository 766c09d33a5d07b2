# tesouraria_adapter(target SOURCES src... [LINKS dep...]): the part of a
# subsystem on top of its plain core (dialogs, the database store, the host
# adapters, the exports): an object library over every platform layer; the
# plug-in links them all, tests link the ones they guard.
function(tesouraria_adapter target)
  cmake_parse_arguments(A "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${target} OBJECT ${A_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${target} PUBLIC ${A_LINKS} tesouraria_platform)
endfunction()

# The fence of a plain core. A core compiles with QtCore and platform/text
# alone; the fence is a folder first on the core's include path where every
# header it may not use (the other platform layers, the bridge, the server,
# the host, the subsystem's own adapters, and Qt's Gui, Widgets,
# PrintSupport, Sql and Network) stands as a header that stops the build with
# the reason, so a widget or database include in a core file never compiles.
set(TES_FENCED_QT Gui Widgets PrintSupport Sql Network)
set(TES_FENCED_DIRS platform/db platform/ui platform/report platform/textprint platform/pix_toolkit bridge server host)

function(tes_fence_header path reason)
  set(text "#error \"${reason}\"\n")
  if(EXISTS ${path})
    file(READ ${path} old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE ${path} "${text}")
endfunction()

# The Qt part of the fences, once for every core: each header of the fenced
# modules, under its own name and under the module's folder.
function(tes_qt_fence out)
  set(dir ${PROJECT_BINARY_DIR}/fence/qt)
  set(${out} ${dir} PARENT_SCOPE)
  if(EXISTS ${dir}/.done)
    return()
  endif()
  get_target_property(core_incs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  list(FILTER core_incs INCLUDE REGEX "/QtCore$")
  file(GLOB core_names RELATIVE ${core_incs} ${core_incs}/*)
  foreach(mod ${TES_FENCED_QT})
    get_target_property(incs Qt6::${mod} INTERFACE_INCLUDE_DIRECTORIES)
    list(FILTER incs INCLUDE REGEX "/Qt${mod}$")
    foreach(inc ${incs})
      file(GLOB names RELATIVE ${inc} ${inc}/*)
      foreach(n ${names})
        if(IS_DIRECTORY ${inc}/${n} OR n IN_LIST core_names)
          continue()
        endif()
        set(reason "a plain core compiles with QtCore and platform/text alone: Qt ${mod} (${n}) is not for it")
        # <QtGui> itself is the module's folder here, so it never compiles.
        if(NOT n STREQUAL "Qt${mod}")
          tes_fence_header(${dir}/${n} "${reason}")
        endif()
        tes_fence_header(${dir}/Qt${mod}/${n} "${reason}")
      endforeach()
    endforeach()
  endforeach()
  file(WRITE ${dir}/.done "")
endfunction()

# tesouraria_core(target [STATIC] SOURCES src... [LINKS dep...] [ALLOW dir...] [FORBID dir...]):
# a library of plain core code (an object library unless STATIC). It links
# platform_text and LINKS, nothing else; its files may include the fenced
# folders only where ALLOW lets them (a layer whose users need QtCore alone,
# such as platform/textprint), and never the FORBID folders (the subsystem's
# own adapters). Whoever links an object core links it directly (its objects
# go only to the targets that name it).
function(tesouraria_core target)
  cmake_parse_arguments(C "STATIC" "" "SOURCES;LINKS;ALLOW;FORBID" ${ARGN})
  if(C_STATIC)
    add_library(${target} STATIC ${C_SOURCES})
  else()
    add_library(${target} OBJECT ${C_SOURCES})
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${target} PUBLIC platform_text ${C_LINKS})
  set(dirs ${TES_FENCED_DIRS} ${C_FORBID})
  if(C_ALLOW)
    list(REMOVE_ITEM dirs ${C_ALLOW})
  endif()
  set(fence ${PROJECT_BINARY_DIR}/fence/${target})
  set(wanted "")
  foreach(d ${dirs})
    # A folder, with its subfolders; or a pattern of headers ("printing/cheque/*.h").
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${d})
      file(GLOB_RECURSE hs RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${d}/*.h)
    else()
      file(GLOB hs RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${d})
    endif()
    foreach(h ${hs})
      tes_fence_header(${fence}/${h} "${target} is a plain core (QtCore and platform/text): it may not include ${h}")
      list(APPEND wanted ${h})
    endforeach()
  endforeach()
  # A header gone, or let in since, no longer stands in the fence.
  file(GLOB_RECURSE present RELATIVE ${fence} ${fence}/*)
  foreach(h ${present})
    if(NOT h IN_LIST wanted)
      file(REMOVE ${fence}/${h})
    endif()
  endforeach()
  tes_qt_fence(qt_fence)
  target_include_directories(${target} BEFORE PRIVATE ${fence} ${qt_fence})
  set_target_properties(${target} PROPERTIES TES_FENCE "${fence};${qt_fence}" TES_CORE_LINKS "platform_text;${C_LINKS}")
endfunction()
