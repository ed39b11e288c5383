# The layers of src/ hold: only src/app/ names the windows Form1..Form7 (the others talk through
# signals connected there), and no file of src/core/ includes a header of QtWidgets or QtGui.
# Run as: cmake -DSOURCES=<folder holding src/> -DWIDGETS=<QtWidgets headers> -DGUI=<QtGui
# headers> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)

foreach(variable SOURCES WIDGETS GUI)
    if(NOT IS_DIRECTORY "${${variable}}")
        message(FATAL_ERROR "${variable} is not a folder: '${${variable}}'")
    endif()
endforeach()

set(faults "")

file(GLOB_RECURSE sources "${SOURCES}/src/*.h" "${SOURCES}/src/*.cpp")
foreach(file IN LISTS sources)
    file(RELATIVE_PATH relative "${SOURCES}" "${file}")
    if(relative MATCHES "^src/app/")
        continue()
    endif()
    file(STRINGS "${file}" lines REGEX "(^|[^A-Za-z0-9_])Form[1-7]([^A-Za-z0-9_]|$)")
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        list(APPEND faults "${relative} names a window: ${line}")
    endforeach()
endforeach()

# Every class header of the two libraries by its name (QLabel, QColor ...), and the folders.
set(forbidden "")
foreach(folder WIDGETS GUI)
    file(GLOB names RELATIVE "${${folder}}" "${${folder}}/Q*")
    list(APPEND forbidden ${names})
endforeach()
list(APPEND forbidden QtWidgets QtGui)
file(GLOB_RECURSE core "${SOURCES}/src/core/*.h" "${SOURCES}/src/core/*.cpp")
foreach(file IN LISTS core)
    file(RELATIVE_PATH relative "${SOURCES}" "${file}")
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*<")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*<([^/>]+).*" "\\1" header "${line}")
        if(header IN_LIST forbidden)
            list(APPEND faults "${relative} includes <${header}>, a window library's header")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "The layers are crossed:\n${text}")
endif()
message(STATUS "The layers hold: ${SOURCES}")
