# Installs the build tree into a fresh prefix and checks that the program runs
# from there: the link in bin/, the application folder beside the program, the
# desktop entry and its icon.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P InstallLayout.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(path
    bin/pictavo
    lib/pictavo/pictavo
    lib/pictavo/config.ini
    lib/pictavo/help.html
    lib/pictavo/rc/html_template.html
    lib/pictavo/rc/standard_swf_template.swf
    lib/pictavo/rc/new_album.jpg
    "lib/pictavo/themes/Other (1).xml"
    lib/pictavo/themes/Standard_bg.jpg
    lib/pictavo/thumbs/Standard.jpg
    lib/pictavo/projects
    share/applications/pictavo.desktop
    share/icons/hicolor/256x256/apps/pictavo.png)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "missing after installation: ${path}")
  endif()
endforeach()
if(NOT IS_SYMLINK "${PREFIX}/bin/pictavo")
  message(FATAL_ERROR "bin/pictavo is not a link to the program")
endif()

file(READ "${PREFIX}/share/applications/pictavo.desktop" entry)
foreach(line "Exec=pictavo" "Icon=pictavo" "Name=Pictavo Vovevar")
  string(FIND "${entry}" "${line}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()

# Started through the link from another working folder, the program finds its
# application folder beside the real executable.
file(REAL_PATH "${PREFIX}/lib/pictavo" expected)
execute_process(COMMAND "${PREFIX}/bin/pictavo" about
  WORKING_DIRECTORY "${PREFIX}/share"
  RESULT_VARIABLE result OUTPUT_VARIABLE about)
string(FIND "${about}" "Application folder: ${expected}/" found)
if(NOT result EQUAL 0 OR found EQUAL -1)
  message(FATAL_ERROR "the installed program does not find its folder:\n${about}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
