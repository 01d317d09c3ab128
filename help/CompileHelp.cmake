# Compiles the help topics into one compressed help file, run at build time:
#   cmake -DSOURCE_DIR=... -DSTAGE_DIR=... -DPICTURE_DIR=... -DPAGES=a;b
#         -DPICTURES=x;y -DOUTPUT=... -DCHMCMD=... -P CompileHelp.cmake
# The pages are copied to a clean staging folder together with the pictures
# they show. A picture that the program folder does not hold (yet) is left
# out, and so is every line of a page that shows it (each picture stands on
# a line of its own, with its caption), so no page shows a broken picture.

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${STAGE_DIR}")
file(MAKE_DIRECTORY "${STAGE_DIR}")

set(present_pictures "")
foreach(picture IN LISTS PICTURES)
    if(EXISTS "${PICTURE_DIR}/${picture}")
        file(COPY "${PICTURE_DIR}/${picture}" DESTINATION "${STAGE_DIR}")
        list(APPEND present_pictures "${picture}")
    endif()
endforeach()

foreach(page IN LISTS PAGES)
    file(READ "${SOURCE_DIR}/${page}" text)
    foreach(picture IN LISTS PICTURES)
        if(NOT picture IN_LIST present_pictures)
            string(REPLACE "." "\\." pattern "${picture}")
            string(REGEX REPLACE "[^\n]*src=\"${pattern}\"[^\n]*\n" "" text "${text}")
        endif()
    endforeach()
    file(WRITE "${STAGE_DIR}/${page}" "${text}")
endforeach()

get_filename_component(HELP_COMPILED_NAME "${OUTPUT}" NAME)
set(files ${PAGES} ${present_pictures})
list(FILTER files EXCLUDE REGEX "\\.(hhc|hhk)$")
list(JOIN files "\n" HELP_FILE_LIST)
configure_file("${SOURCE_DIR}/Quellspan.hhp.in" "${STAGE_DIR}/Quellspan.hhp" @ONLY)

execute_process(COMMAND "${CHMCMD}" --no-html-scan Quellspan.hhp
    WORKING_DIRECTORY "${STAGE_DIR}"
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0 OR NOT EXISTS "${STAGE_DIR}/${HELP_COMPILED_NAME}")
    message(FATAL_ERROR "chmcmd could not compile the help file:\n${log}")
endif()
file(COPY_FILE "${STAGE_DIR}/${HELP_COMPILED_NAME}" "${OUTPUT}")
